#pragma once

#include <memory>

#include "engine/net/Http.h"

/// The app's HTTP client: `Service<HttpClient>()`. It moves its transfers on at the start of each frame, on the main
/// thread and without waiting. It checks certificates, and follows a few redirects, though never from https to http.
///
///     const auto request = Service<HttpClient>().Send({.url = address});
///     co_await Until{[&] { return request->IsDone(); }};
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    /// The result is done on a later frame at the soonest. Letting go of it cancels the request.
    std::shared_ptr<const WebRequest> Send(const HttpRequest& request);

    /// For a host on virtual time, whose frames would outrun any server: the frame after a request waits up to this
    /// long for the reply, so that a run does not depend on the machine's speed. It is 0 in the real game.
    double patienceSeconds = 0;

private:
    class Transfer;
    struct Session;

    void Update();
    void Pump();
    void WaitForNewTransfers();

    /// Made for the first request.
    std::unique_ptr<Session> session;
    std::vector<std::unique_ptr<Transfer>> transfers;
};
