/*
 * Sends one request from a fresh IPv4 UDP socket and waits for a single reply. Exchange looks up
 * the host and owns the socket, which it closes whatever ExchangeOn returns. A failed step comes
 * back as error text without bytes; nothing is sent again.
 */
#include "device/Datagrams.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

namespace {

constexpr std::size_t kLargestReply = 1500;

Datagrams::Reply Failure(int code) {
    return {{}, std::generic_category().message(code)};
}

Datagrams::Reply ExchangeOn(int descriptor, const addrinfo& address, std::span<const std::uint8_t> request,
                            int timeoutMs) {
    // On a UDP socket this sends nothing. It fixes the peer, so that send needs no address and
    // datagrams from elsewhere are not received.
    if (connect(descriptor, address.ai_addr, address.ai_addrlen) != 0) return Failure(errno);
    if (send(descriptor, request.data(), request.size(), 0) < 0) return Failure(errno);
    pollfd waiting{descriptor, POLLIN, 0};
    if (poll(&waiting, 1, timeoutMs) <= 0) return Failure(ETIMEDOUT);

    std::vector<std::uint8_t> bytes(kLargestReply);
    // Linux may report a datagram as ready and then drop it for a bad checksum. A plain recv would
    // then block past the time limit. A datagram longer than the buffer is cut to its size.
    const ssize_t received = recv(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (received < 0) return Failure(errno);
    bytes.resize(static_cast<std::size_t>(received));
    // A datagram may be empty, so callers should tell success by the empty error and not by the
    // bytes.
    return {std::move(bytes), {}};
}

}  // namespace

Datagrams::Reply Datagrams::Exchange(const std::string& host, std::uint16_t port, std::span<const std::uint8_t> request,
                                     int timeoutMs) {
    if (host.empty()) return Failure(EDESTADDRREQ);
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int code = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        return {{}, gai_strerror(code)};
    }
    // Takes over the list, so that it is freed on every return below.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);

    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return Failure(errno);
    Reply reply = ExchangeOn(descriptor, *addresses, request, timeoutMs);
    close(descriptor);
    return reply;
}
