#include "server/Routes.h"

std::string ServerRequest::Parameter(const std::string& name) const {
    const auto [first, last] = parameters.equal_range(name);
    return first != last ? first->second : "";
}

ServerReply Routes::Answer(const ServerRequest& request) const {
    if (const auto found = handlers.find(request.path); found != handlers.end()) return found->second(request);
    for (auto prefix = prefixHandlers.rbegin(); prefix != prefixHandlers.rend(); ++prefix) {
        if (request.path.starts_with(prefix->first)) return prefix->second(request);
    }
    return {404, "No such route"};
}

Routes AllRoutes() {
    Routes routes;
    AddDiagnosticRoutes(routes);
    AddCheatRoutes(routes, DefaultCheatCodes());
    AddAccountRoutes(routes);
    AddCrossPromoRoutes(routes);
    AddGamesListRoutes(routes);
    return routes;
}
