/*
 * Computes SHA-256 digests as text and supplies strong random bytes, both through OpenSSL, turning
 * a failed library call into an exception.
 */
#include "engine/base/Digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available");
    }
    std::string hex;
    hex.reserve(std::size_t{length} * 2);
    // Each byte gives two digits, with a leading zero where needed, so the length is fixed.
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

void FillWithSecureRandomBytes(std::span<std::uint8_t> bytes) {
    // `RAND_bytes` counts in int, so a larger span is refused before the cast.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system gave no secure random bytes");
    }
}
