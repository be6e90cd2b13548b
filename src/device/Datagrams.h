#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// One question and one answer over UDP: `Service<Datagrams>()`.
class Datagrams {
public:
    struct Reply {
        std::vector<std::uint8_t> bytes;
        /// Empty when an answer came.
        std::string error;
    };

    virtual ~Datagrams() = default;

    /// Blocks for the look-up and up to `timeoutMs` for the answer. With an empty `host` it sends nothing and fails.
    virtual Reply Exchange(const std::string& host, std::uint16_t port, std::span<const std::uint8_t> request,
                           int timeoutMs);
};
