/*
 * Runs an httplib server on a background thread, answers its requests from the routes and
 * remembers them for tests to inspect. One mutex guards the remembered requests, the stop flag and
 * the calls to handlers, which is why handlers run one at a time. Construction returns once the
 * server is running; destruction first frees the stalled replies, then stops the server and joins
 * its thread.
 */
#include "server/LocalServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr char kLoopback[] = "127.0.0.1";
// 8 << 20 is 8,388,608 bytes, or 8 MiB.
constexpr std::size_t kMaxRequestBytes = 8 << 20;
constexpr std::size_t kMaxRememberedRequests = 1000;

ServerRequest Convert(const httplib::Request& request) {
    ServerRequest converted{request.method, request.path, request.target, request.params, request.body};
    // A multimap puts equal names in order of insertion, so a parameter from the query stays ahead
    // of a form section of the same name.
    for (const auto& [name, section] : request.files) converted.parameters.emplace(name, section.content);
    for (const auto& [name, value] : request.headers) {
        std::string lower = name;
        // Takes unsigned char because std::tolower is undefined for negative values.
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        converted.headers.emplace(std::move(lower), value);
    }
    return converted;
}

/// The library's own options would let a second server share the port unnoticed.
void AllowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct LocalServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        if (requests.size() == kMaxRememberedRequests) requests.erase(requests.begin());
        // The reference to the stored request is used only under the lock, as a later request may
        // move the elements.
        const ServerReply reply = routes.Answer(requests.emplace_back(Convert(request)));
        // Waiting releases the mutex, so other requests are still answered. The condition also
        // lets a request through that stalls after the stop was announced.
        if (reply.stalls) stopped.wait(lock, [this] { return stopping; });
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    }

    Routes routes;
    httplib::Server http;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<ServerRequest> requests;
};

LocalServer::LocalServer(Routes routes, int port) : state(std::make_unique<State>()) {
    state->routes = std::move(routes);
    httplib::Server& http = state->http;
    // Binds a plain pointer: State is on the heap and outlives the handlers, because the
    // destructor joins the listener first.
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
    http.Get(".*", serve).Post(".*", serve).Patch(".*", serve);
    http.set_socket_options(AllowQuickRestart);
    http.set_payload_max_length(kMaxRequestBytes);
    // Stopping would wait for a connection that is kept open.
    http.set_keep_alive_max_count(1);

    // A failed bind to a given port becomes -1, so one check covers both ways of binding. It
    // throws before the thread exists, leaving nothing to join.
    state->port = port == 0 ? http.bind_to_any_port(kLoopback) : (http.bind_to_port(kLoopback, port) ? port : -1);
    if (state->port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    state->listener = std::thread([&http] { http.listen_after_bind(); });
    // A stop before this point would be lost.
    while (!http.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    {
        const std::lock_guard lock(state->mutex);
        // Set under the mutex, or a handler between testing the flag and going to sleep could miss
        // the notification.
        state->stopping = true;
    }
    state->stopped.notify_all();
    // Must come after the notification, since the server's shutdown waits for handlers still
    // running.
    state->http.stop();
    state->listener.join();
}

std::string LocalServer::Url(std::string_view path) const {
    return std::string("http://") + kLoopback + ":" + std::to_string(state->port) + std::string(path);
}

std::vector<ServerRequest> LocalServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

std::vector<ServerRequest> LocalServer::RequestsTo(std::string_view pathPrefix) const {
    std::vector<ServerRequest> found;
    // Loops over a copy, so the lock is not held while filtering.
    for (const ServerRequest& request : Requests()) {
        if (request.path.starts_with(pathPrefix)) found.push_back(request);
    }
    return found;
}
