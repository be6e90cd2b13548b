/*
 * Chooses the handler for a request: an exact path first, then a matching prefix, and otherwise a
 * 404 reply.
 */
#include "server/Routes.h"

#include <ranges>

std::string ServerRequest::Parameter(const std::string& name) const {
    const auto [first, last] = parameters.equal_range(name);
    return first != last ? first->second : "";
}

ServerReply Routes::Answer(const ServerRequest& request) const {
    if (const auto found = handlers.find(request.path); found != handlers.end()) return found->second(request);
    // The map sorts a longer prefix after the shorter one it begins with, so going backwards tries
    // "/api/game/media/" before "/api/game/".
    for (const auto& [prefix, handler] : std::views::reverse(prefixHandlers)) {
        if (request.path.starts_with(prefix)) return handler(request);
    }
    return {404, "No such route"};
}

Routes AllRoutes() {
    Routes routes;
    AddDiagnosticRoutes(routes);
    AddCheatRoutes(routes, DefaultCheatCodes());
    AddAccountRoutes(routes);
    AddCrossPromoRoutes(routes);
    AddRewardRoutes(routes);
    AddGamesListRoutes(routes);
    return routes;
}
