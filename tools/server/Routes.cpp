#include "server/Routes.h"

std::string ServerRequest::Parameter(const std::string& name) const {
    const auto [first, last] = parameters.equal_range(name);
    return first != last ? first->second : "";
}

ServerReply Routes::Answer(const ServerRequest& request) const {
    const auto found = handlers.find(request.path);
    return found != handlers.end() ? found->second(request) : ServerReply{404, "No such route"};
}

Routes AllRoutes() {
    Routes routes;
    AddDiagnosticRoutes(routes);
    return routes;
}
