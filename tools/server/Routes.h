#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Json.h"

struct ServerRequest {
    /// The first value of that name; empty when there is none.
    std::string Parameter(const std::string& name) const;

    std::string method;
    /// Decoded; `target` is the path and query as they came, still encoded.
    std::string path;
    std::string target;
    /// Decoded, from the query and from a form of either kind.
    std::multimap<std::string, std::string> parameters;
    std::string body;
    /// By lower-case name.
    std::multimap<std::string, std::string> headers;
};

struct ServerReply {
    static ServerReply OfJson(const Json& json) { return {200, json.Dump(), "application/json"}; }

    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    /// Holds the reply back until the server stops.
    bool stalls = false;
};

/// What the local server answers. Handlers run on the server's threads, but one at a time, so they may share state.
class Routes {
public:
    using Handler = std::function<ServerReply(const ServerRequest&)>;

    /// Serves GET, POST and PATCH. It replaces an earlier handler of the same path.
    void Add(const std::string& path, Handler handler) { handlers[path] = std::move(handler); }
    /// Serves every path that starts with `prefix` and has no handler of its own; the longest prefix wins.
    void AddPrefix(const std::string& prefix, Handler handler) { prefixHandlers[prefix] = std::move(handler); }
    /// 404 for a path that has no handler.
    ServerReply Answer(const ServerRequest& request) const;

private:
    std::map<std::string, Handler> handlers;
    std::map<std::string, Handler> prefixHandlers;
};

/// Every route of `kelpnook-server`.
Routes AllRoutes();

// One function for each file of routes/.

void AddDiagnosticRoutes(Routes& routes);
/// The testers' cheats server under "/api/v2/cheats", with its codes from a file like tools/server/cheats.json.
void AddCheatRoutes(Routes& routes, const Json& codes);
/// The account service's GraphQL endpoint "/graphql", with invented accounts (routes/AccountRoutes.cpp).
void AddAccountRoutes(Routes& routes);
/// The cross-promotion service under "/crosspromo": its GraphQL endpoint, pictures and impressions, with invented
/// games.
void AddCrossPromoRoutes(Routes& routes);
/// The studio's older games list, "/api/game/", and its pictures under "/api/game/media/", with invented games.
void AddGamesListRoutes(Routes& routes);
/// tools/server/cheats.json, found above the running program; null, after a line on the error stream, without it.
Json DefaultCheatCodes();
