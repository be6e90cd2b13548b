// The testers' cheats server: devices enrol and are verified, and cheat codes are redeemed for the server cheats of a
// data file. A server cheat may hold placeholders %%0%% to %%9%%, which the redeem's "params" fill, in order.

#include <filesystem>
#include <iostream>
#include <memory>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "server/Routes.h"

namespace {

constexpr std::string_view kBase = "/api/v2/cheats";

ServerReply Answer(int success, int code, std::string_view message, Json bundle = nullptr) {
    Json reply =
        Json::Object({{"success", success}, {"code", code}, {"message", std::string(message)}, {"insertId", 0}});
    if (!bundle.IsNull()) reply.Set("bundle", std::move(bundle));
    return ServerReply::OfJson(reply);
}

/// The text inside a JSON string that stands for `value`.
std::string Escaped(std::string_view value) {
    std::string quoted;
    Json::AppendQuoted(quoted, value);
    return quoted.substr(1, quoted.size() - 2);
}

std::string FillPlaceholders(std::string cheat, const std::string& params) {
    if (params.empty()) return cheat;
    const std::vector<std::string> values = Strings::Split(params, ',');
    for (std::size_t index = 0; index < values.size() && index < 10; ++index) {
        cheat = Strings::Replace(cheat, "%%" + std::to_string(index) + "%%", Escaped(values[index]));
    }
    return cheat;
}

struct CheatServer {
    ServerReply Enrol(const ServerRequest& request) {
        const std::string device = request.Parameter("deviceUniqueIdentifier");
        if (device.empty() || request.Parameter("mailAddress").empty()) {
            return Answer(0, 400, "A device and a mail address are needed");
        }
        devices.insert(device);
        return Answer(1, 200, "Device enrolled for " + request.Parameter("mailAddress"));
    }

    ServerReply Verify(const ServerRequest& request) {
        if (!devices.contains(request.Parameter("deviceUniqueIdentifier"))) return Answer(0, 404, "Unknown device");
        const std::string& key = codes["verifyKey"].AsString();
        if (key.empty() || request.Parameter("key") != key) return Answer(0, 403, "Wrong key");
        return Answer(1, 200, "Verified");
    }

    ServerReply Redeem(const ServerRequest& request) {
        const std::string code = request.path.substr(redeemPath.size());
        const Json* cheat = codes["codes"].Find(code);
        if (!cheat) return Answer(0, 404, "Unknown code");
        return Answer(1, 200, "OK",
                      Json::Object({{"json", FillPlaceholders(cheat->Dump(), request.Parameter("params"))}}));
    }

    Json codes;
    std::string redeemPath = std::string(kBase) + "/game/redeem/";
    std::set<std::string> devices;
};

}  // namespace

void AddCheatRoutes(Routes& routes, const Json& codes) {
    const auto server = std::make_shared<CheatServer>();
    server->codes = codes;
    const std::string base(kBase);
    routes.Add(base + "/game/devices", [server](const ServerRequest& request) { return server->Enrol(request); });
    routes.Add(base + "/game/verifyDevice", [server](const ServerRequest& request) { return server->Verify(request); });
    routes.AddPrefix(server->redeemPath, [server](const ServerRequest& request) { return server->Redeem(request); });
}

Json DefaultCheatCodes() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    for (std::filesystem::path folder = program.parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path()) {
        const std::filesystem::path file = folder / "tools/server/cheats.json";
        if (const std::optional<std::string> text = ReadFile(file)) {
            const Json codes = Json::ParseOrNull(*text);
            if (codes.IsObject()) return codes;
            std::cerr << "kelpnook-server: " << file << " is no JSON object\n";
            return nullptr;
        }
    }
    std::cerr << "kelpnook-server: no tools/server/cheats.json above " << program << "; no cheat codes are served\n";
    return nullptr;
}
