// Routes for trying a client out: what arrives, and how it bears a server in trouble.

#include "engine/base/NumberText.h"
#include "server/Routes.h"

namespace {

ServerReply Echo(const ServerRequest& request) {
    Json parameters = Json::Object();
    for (const auto& [name, value] : request.parameters) parameters.Set(name, value);
    return ServerReply::OfJson(
        Json::Object({{"method", request.method}, {"parameters", parameters}, {"body", request.body}}));
}

ServerReply Status(const ServerRequest& request) {
    const int code = NumberText::ParseInt(request.Parameter("code")).value_or(0);
    if (code < 200 || code > 599) return {400, "Expected a code from 200 to 599"};
    return {code, "As you asked"};
}

}  // namespace

void AddDiagnosticRoutes(Routes& routes) {
    routes.Add("/echo", Echo);
    routes.Add("/status", Status);
    routes.Add("/stall", [](const ServerRequest&) { return ServerReply{.stalls = true}; });
}
