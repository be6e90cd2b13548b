#pragma once

#include <memory>

#include "server/Routes.h"

/// An HTTP server for testers and tests, on threads of its own. It listens on the loopback address only, from its
/// construction to its destruction.
class LocalServer {
public:
    /// Port 0 takes a free one. Throws `std::runtime_error` when the port cannot be had.
    explicit LocalServer(Routes routes = AllRoutes(), int port = 0);
    ~LocalServer();

    /// "http://127.0.0.1:PORT", and then `path`.
    std::string Url(std::string_view path = {}) const;
    /// The latest thousand requests, oldest first.
    std::vector<ServerRequest> Requests() const;
    /// Those of them whose path starts with `pathPrefix`, oldest first.
    std::vector<ServerRequest> RequestsTo(std::string_view pathPrefix) const;

private:
    struct State;

    std::unique_ptr<State> state;
};
