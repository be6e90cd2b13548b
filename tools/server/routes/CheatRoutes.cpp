// The testers' cheats server: devices enrol and are verified, and cheat codes are redeemed for the server cheats of a
// data file. A server cheat may hold placeholders %%0%% to %%9%%, which the redeem's "params" fill, in order.
// Testers also share save snapshots and input macros through it; those last while the server runs.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "server/Routes.h"

namespace {

// Serves a small HTTP API in which one CheatServer, shared by its handlers, holds the cheat codes
// and what testers send. Enrolling stores a device record; verifying needs that record, and
// uploads copy it into what they keep. Uploaded snapshots and macros get a number, returned as
// "insertId", which later ends the path that downloads them. Outcomes are told by the "success"
// and "code" fields in the JSON body. The codes come from the caller of AddCheatRoutes, and
// DefaultCheatCodes can find them in a file near the program.
constexpr std::string_view kBase = "/api/v2/cheats";

// The code goes into the body and is not passed on as the reply's own status. A null bundle leaves
// the "bundle" field out altogether, and insertId stays 0 unless something was stored or updated.
ServerReply Answer(int success, int code, std::string_view message, Json bundle = nullptr, int insertId = 0) {
    Json reply =
        Json::Object({{"success", success}, {"code", code}, {"message", std::string(message)}, {"insertId", insertId}});
    if (!bundle.IsNull()) reply.Set("bundle", std::move(bundle));
    return ServerReply::OfJson(reply);
}

/// A whole number that a path ends with, after `prefix`.
std::optional<int> IdAfter(const std::string& path, const std::string& prefix) {
    const std::string id = path.substr(prefix.size());
    // Nine digits at most keep the number within a 32-bit int, so std::stoi cannot overflow:
    // 999999999 still fits. Signs, spaces and an empty rest are refused, while leading zeros pass,
    // so "007" is 7.
    if (id.empty() || id.size() > 9 || !std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(id);
}

/// The text inside a JSON string that stands for `value`.
std::string Escaped(std::string_view value) {
    std::string quoted;
    Json::AppendQuoted(quoted, value);
    // Drops the quotes at both ends, because the value lands inside a string that already has its
    // own: a"b is quoted as "a\"b" and comes back as a\"b.
    return quoted.substr(1, quoted.size() - 2);
}

std::string FillPlaceholders(std::string cheat, const std::string& params) {
    if (params.empty()) return cheat;
    const std::vector<std::string> values = Strings::Split(params, ',');
    // The position in the list picks the placeholder: with "5,gold", %%0%% becomes 5 and %%1%%
    // becomes gold. Values after the tenth are ignored, and a placeholder without a value stays in
    // the text.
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
        // Enrolling a device again replaces its whole record.
        devices[device] = Json::Object({{"email", request.Parameter("mailAddress")},
                                        {"description", request.Parameter("deviceDescription")},
                                        {"OS", request.Parameter("OS")},
                                        {"resH", request.Parameter("resH")},
                                        {"resW", request.Parameter("resW")},
                                        {"framerate", 0}});
        return Answer(1, 200, "Device enrolled for " + request.Parameter("mailAddress"));
    }

    ServerReply Verify(const ServerRequest& request) {
        if (!devices.contains(request.Parameter("deviceUniqueIdentifier"))) return Answer(0, 404, "Unknown device");
        const std::string& key = codes["verifyKey"].AsString();
        // Codes with an empty verifyKey verify no device, whatever key is sent. A success is not
        // recorded, so the other calls do not depend on it.
        if (key.empty() || request.Parameter("key") != key) return Answer(0, 403, "Wrong key");
        return Answer(1, 200, "Verified");
    }

    ServerReply Redeem(const ServerRequest& request) {
        const std::string code = request.path.substr(redeemPath.size());
        const Json* cheat = codes["codes"].Find(code);
        if (!cheat) return Answer(0, 404, "Unknown code");
        // The cheat is turned into text first so that placeholders can be filled wherever they
        // stand in it. It travels as a string in "json", which the receiver has to parse a second
        // time.
        return Answer(1, 200, "OK",
                      Json::Object({{"json", FillPlaceholders(cheat->Dump(), request.Parameter("params"))}}));
    }

    /// The same device uploading a snapshot of the same moment again updates it.
    ServerReply UploadSnapshot(const ServerRequest& request) {
        if (request.method != "POST") return Answer(0, 405, "Snapshots are sent by POST");
        const std::string device = request.Parameter("deviceUniqueIdentifier");
        const std::string json = request.Parameter("json");
        if (device.empty() || json.empty()) return Answer(0, 400, "A device and a snapshot are needed");
        for (auto& [id, kept] : snapshots) {
            // Device and creation time together identify a snapshot. An update keeps its number,
            // and also the version and device record of the first upload.
            if (kept.device == device && kept.record["creationTime"].AsString() == request.Parameter("creationTime")) {
                kept.record.Set("json", json);
                kept.record.Set("name", request.Parameter("name"));
                kept.record.Set("description", request.Parameter("description"));
                return Answer(1, 200, "Updated snapshot " + std::to_string(id), nullptr, id);
            }
        }
        // Numbers start at 1 and stay unique because snapshots are never removed; erasing one
        // would let the next upload overwrite another.
        const int id = static_cast<int>(snapshots.size()) + 1;
        snapshots[id] = {device, Json::Object({{"idSnapshot", id},
                                               {"name", request.Parameter("name")},
                                               {"description", request.Parameter("description")},
                                               {"device", DeviceOf(device)},
                                               {"version", request.Parameter("version")},
                                               {"creationTime", request.Parameter("creationTime")},
                                               {"json", json}})};
        return Answer(1, 200, "Inserted", nullptr, id);
    }

    ServerReply DownloadSnapshot(const ServerRequest& request) {
        const std::optional<int> id = IdAfter(request.path, snapshotPath);
        // A path that does not end in a number is treated like an unknown number, so both get the
        // same 404 answer.
        const auto found = id ? snapshots.find(*id) : snapshots.end();
        if (found == snapshots.end()) return Answer(0, 404, "Unknown snapshot");
        return Answer(1, 200, "OK", found->second.record);
    }

    ServerReply UploadMacro(const ServerRequest& request) {
        if (request.method != "POST") return Answer(0, 405, "Macros are sent by POST");
        const std::string macro = request.Parameter("macro");
        if (macro.empty()) return Answer(0, 400, "A macro is needed");
        // Unlike a snapshot, a macro sent twice is kept twice, under two numbers.
        const int id = static_cast<int>(macros.size()) + 1;
        macros[id] = Json::Object({{"idMacro", id},
                                   {"name", request.Parameter("name")},
                                   {"description", request.Parameter("description")},
                                   {"device", DeviceOf(request.Parameter("deviceUniqueIdentifier"))},
                                   {"version", request.Parameter("version")},
                                   {"creationTime", request.Parameter("creationTime")},
                                   {"macro", macro}});
        return Answer(1, 200, "Inserted", nullptr, id);
    }

    /// The macro travels in "message".
    ServerReply DownloadMacro(const ServerRequest& request) {
        const std::optional<int> id = IdAfter(request.path, macroPath);
        const auto found = id ? macros.find(*id) : macros.end();
        const bool known = found != macros.end();
        // Built by hand because Answer takes its message as text, while here it is an object,
        // empty when the macro is unknown.
        return ServerReply::OfJson(Json::Object({{"success", known ? 1 : 0},
                                                 {"code", known ? 200 : 404},
                                                 {"message", known ? found->second : Json::Object()},
                                                 {"insertId", 0}}));
    }

    Json DeviceOf(const std::string& device) const {
        const auto found = devices.find(device);
        if (found != devices.end()) return found->second;
        // Has the same fields as an enrolled record, so readers of a snapshot or macro need no
        // special case for a device that never enrolled.
        return Json::Object({{"email", ""},
                             {"description", "unenrolled device"},
                             {"OS", ""},
                             {"resH", ""},
                             {"resW", ""},
                             {"framerate", 0}});
    }

    struct KeptSnapshot {
        // Kept beside the record because the record describes the device without its identifier,
        // which UploadSnapshot needs to recognise a repeat.
        std::string device;
        Json record;
    };

    Json codes;
    // These three paths are both registered as prefixes and cut off by length in the handlers, so
    // the two uses must stay the same string. The closing slash sets a download apart from the
    // upload path without it.
    std::string redeemPath = std::string(kBase) + "/game/redeem/";
    std::string snapshotPath = std::string(kBase) + "/game/snapshots/";
    std::string macroPath = std::string(kBase) + "/game/macros/";
    std::map<std::string, Json> devices;
    std::map<int, KeptSnapshot> snapshots;
    std::map<int, Json> macros;
};

}  // namespace

void AddCheatRoutes(Routes& routes, const Json& codes) {
    const auto server = std::make_shared<CheatServer>();
    server->codes = codes;
    const std::string base(kBase);
    routes.Add(base + "/game/devices", [server](const ServerRequest& request) { return server->Enrol(request); });
    routes.Add(base + "/game/verifyDevice", [server](const ServerRequest& request) { return server->Verify(request); });
    routes.AddPrefix(server->redeemPath, [server](const ServerRequest& request) { return server->Redeem(request); });
    routes.Add(base + "/game/snapshots",
               [server](const ServerRequest& request) { return server->UploadSnapshot(request); });
    routes.AddPrefix(server->snapshotPath,
                     [server](const ServerRequest& request) { return server->DownloadSnapshot(request); });
    routes.Add(base + "/game/macros", [server](const ServerRequest& request) { return server->UploadMacro(request); });
    routes.AddPrefix(server->macroPath,
                     [server](const ServerRequest& request) { return server->DownloadMacro(request); });
}

Json DefaultCheatCodes() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Tries the program's own folder and then each one above it, stopping before the root: a
    // program in /work/build/bin looks there, in /work/build and in /work. If the link cannot be
    // read, the path is empty and the loop does not run.
    for (std::filesystem::path folder = program.parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path()) {
        const std::filesystem::path file = folder / "tools/server/cheats.json";
        if (const std::optional<std::string> text = ReadFile(file)) {
            Json codes = Json::ParseOrNull(*text);
            // The first file that can be read settles the search. If it holds no JSON object, the
            // result is null and folders further up are not tried.
            if (codes.IsObject()) return codes;
            std::cerr << "kelpnook-server: " << file << " is no JSON object\n";
            return nullptr;
        }
    }
    std::cerr << "kelpnook-server: no tools/server/cheats.json above " << program << "; no cheat codes are served\n";
    return nullptr;
}
