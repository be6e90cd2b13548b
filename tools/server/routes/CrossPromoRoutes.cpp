// Stand-ins for the studio's two ways of promoting its games. The cross-promotion service tells which of its other
// games an app promotes, serves the games' pictures and counts the impressions reported; the older games API lists
// the studio's games with their pictures and store pages. The games are invented; their pictures are the SVG files
// under assets/art/crosspromo and assets/art/gameslist.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <regex>

#include "engine/base/Files.h"
#include "server/Routes.h"

namespace {

// Answers two promotion APIs from fixed tables of games, each through a service object that its
// route handlers share. The replies carry links built from the request's Host header, so they lead
// back to the address the client used. Picture requests are checked against the tables before a
// file is read from a folder located once, when the service is created. Apart from the impression
// counts, which a mutex guards, nothing changes after start-up.
constexpr const char* kPrefix = "/crosspromo";
constexpr const char* kLandscape = "INTERSTITIAL_LANDSCAPE_2048x1536";
constexpr const char* kPortrait = "INTERSTITIAL_PORTRAIT_1536x2048";
constexpr const char* kIcon = "ICON_128x128";

struct Game {
    // Also begins the names of the game's pictures and stands as a folder in their URLs, so a
    // change here means renaming the files.
    const char* id;
    const char* name;
    const char* androidStoreId;
    int weight;
    /// Promoted to players under the age of consent too.
    bool forKids;
};

/// The studio's other games, in the order the service lists them.
constexpr Game kGames[] = {
    {"puffin-post", "Puffin Post", "com.marrowick.puffinpost", 3, true},
    {"lantern-reef", "Lantern Reef", "com.marrowick.lanternreef", 2, true},
    {"otter-orchard", "Otter Orchard", "com.marrowick.otterorchard", 1, false},
};

/// The app that promotes them.
constexpr const char* kPromotingApp = "com.marrowick.kelpnook";
constexpr int kSpacingSeconds = 60;

// Climbs from the program's folder towards the root and returns the first match, leaving the root
// itself out. The error code keeps a missing folder from throwing. An empty path means nothing was
// found, and the Media methods then answer 404.
std::filesystem::path FindMediaFolder(const std::string& art = "assets/art/crosspromo") {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    for (std::filesystem::path folder = program.parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / art, error)) return folder / art;
    }
    std::cerr << "kelpnook-server: no " << art << " above " << program << "; no promotion pictures are served\n";
    return {};
}

std::string Argument(const std::string& query, const std::string& name) {
    // Finds the first name: "value" pair in the query text, so androidStoreId: "abc" gives abc;
    // values sent as GraphQL variables are not seen. The name becomes part of the pattern, so it
    // must hold no regex signs. The backslash before the last quote keeps the raw string from
    // ending there.
    const std::regex pattern(name + R"(\s*:\s*"([^"]*)\")");
    std::smatch found;
    return std::regex_search(query, found, pattern) ? found[1].str() : "";
}

std::string Host(const ServerRequest& request) {
    const auto found = request.headers.find("host");
    // The header normally includes the port, which the links need; the fallback has none.
    return found != request.headers.end() ? found->second : "127.0.0.1";
}

class CrossPromoService {
public:
    ServerReply Query(const ServerRequest& request) const {
        if (request.method != "POST") return {405, "GraphQL takes POST"};
        const Json body = Json::ParseOrNull(request.body);
        if (!body["query"].IsString()) return {400, "Expected a JSON object with a query"};
        const std::string& query = body["query"].AsString();
        const std::string store = Argument(query, "androidStoreId");
        const std::string age = Argument(query, "ageCategory");
        const std::string base = "http://" + Host(request) + kPrefix;
        Json application;
        // For any other app the application stays empty, yet the reply is still a normal one with
        // its cdnUrl.
        if (store == kPromotingApp) application = Application(age, base);
        return ServerReply::OfJson(
            Json::Object({{"data", Json::Object({{"application", application}, {"cdnUrl", base + "/media/"}})}}));
    }

    ServerReply Media(const ServerRequest& request) const {
        // "/crosspromo/media/<game>/<file>": only the files of the listed games, by their plain names.
        const std::string rest = request.path.substr(std::string(kPrefix).size() + std::string("/media/").size());
        const std::size_t slash = rest.find('/');
        if (slash == std::string::npos) return {404, "No such picture"};
        // For "/crosspromo/media/puffin-post/puffin-post_icon.svg" the game is "puffin-post" and
        // the file "puffin-post_icon.svg". The game's folder exists in the URL alone; the file is
        // read straight from the media folder.
        const std::string game = rest.substr(0, slash);
        const std::string file = rest.substr(slash + 1);
        const bool known =
            std::any_of(std::begin(kGames), std::end(kGames), [&](const Game& g) { return game == g.id; });
        // A second slash or a backslash could lead out of the media folder, so such names are
        // refused. The file must also begin with its own game's id, so one game's path cannot
        // fetch another's picture.
        if (!known || file.find_first_of("/\\") != std::string::npos || !file.starts_with(game + "_")) {
            return {404, "No such picture"};
        }
        const std::optional<std::string> svg = mediaFolder.empty() ? std::nullopt : ReadFile(mediaFolder / file);
        if (!svg) return {404, "No such picture"};
        return {200, *svg, "image/svg+xml"};
    }

    ServerReply Impression(const ServerRequest& request) {
        // Requests may arrive on several threads, and the lookup, the insertion and the increment
        // must happen as one step. A game's first report creates its entry at 0 and answers 1.
        const std::lock_guard lock(mutex);
        const int count = ++impressions[request.Parameter("game")];
        return ServerReply::OfJson(Json::Object({{"game", request.Parameter("game")}, {"impressions", count}}));
    }

private:
    static Json Application(const std::string& age, const std::string& base) {
        Json::Array crossSale;
        for (const Game& game : kGames) {
            // For "kid" this drops Otter Orchard and leaves two games; any other age, even a
            // missing one, gets all three.
            if (age == "kid" && !game.forKids) continue;
            const auto media = [&](const char* suffix, const char* size) {
                return Json::Object({{"filename", std::string(game.id) + "_" + suffix + ".svg"},
                                     {"imageSize", size},
                                     {"enabled", true}});
            };
            crossSale.push_back(Json::Object({
                {"id", game.id},
                {"name", game.name},
                {"androidStoreId", game.androidStoreId},
                {"media",
                 Json::Array{media("landscape", kLandscape), media("portrait", kPortrait), media("icon", kIcon)}},
                {"weight", game.weight},
                {"clickUrl", ""},
                {"impressionUrl", base + "/impression?game=" + game.id},
            }));
        }
        return Json::Object({{"id", "kelpnook"},
                             {"name", "Kelpnook"},
                             {"androidStoreId", kPromotingApp},
                             {"spacingLength", kSpacingSeconds},
                             {"crossSale", std::move(crossSale)}});
    }

    std::filesystem::path mediaFolder = FindMediaFolder();
    // Guards the impressions alone; the media folder is set once and then only read, so Query and
    // Media take no lock.
    std::mutex mutex;
    std::map<std::string, int> impressions;
};

constexpr const char* kGamesApi = "/api/game/";
// Media cuts this off by its length, so the path must be the one registered as the prefix.
constexpr const char* kGamesMedia = "/api/game/media/";

/// One game of the older list: its slug names its pictures, "<slug>_icon.svg" and so on.
struct ListedGame {
    const char* slug;
    const char* name;
    // Passed on to the client as it stands; the server does not act on it.
    int crossPromotion;
    const char* colorBG;
    const char* colorFG;
    const char* description;
};

/// The studio's games as the older API lists them, this game first.
constexpr ListedGame kListedGames[] = {
    {"kelpnook", "Kelpnook", 1, "#2f9c95", "#fff6e3", "Cook for the whole harbour town."},
    {"fernwhistle", "Fernwhistle", 2, "#5fae5a", "#fff6e3", "A frog's garden train, one stop at a time."},
    {"glimmerhut", "Glimmerhut", 2, "#8a6bb8", "#ffc640", "Light the lamps of a crab's seaside hut."},
    {"wendlecroft", "Wendlecroft", 1, "#d99a5b", "#3d2c35", "A turtle's farm on the cliffs."},
};

class GamesListService {
public:
    ServerReply List(const ServerRequest& request) const {
        if (request.method != "POST") return {405, "The games list takes POST"};
        const std::string media = "http://" + Host(request) + kGamesMedia;
        Json::Array games;
        // Gives both the position and the key, so the four games get pk 100 to 103; moving a row
        // in the table changes both.
        int order = 0;
        for (const ListedGame& game : kListedGames) {
            const std::string slug = game.slug;
            games.push_back(Json::Object({
                {"pk", 100 + order},
                {"order", order},
                {"cross_promotion", game.crossPromotion},
                {"name", game.name},
                {"slug", slug},
                {"colorBG", game.colorBG},
                {"colorFG", game.colorFG},
                {"logo", media + slug + "_icon.svg"},
                {"storeIcon", media + slug + "_icon.svg"},
                {"socialImage", media + slug + "_banner.svg"},
                {"crossPromo", media + slug + "_banner.svg"},
                {"intersitial", media + slug + "_interstitial.svg"},
                {"description", game.description},
                {"androidLink", "https://marrowick.example/games/details?id=com.marrowick." + slug},
                {"iOSLink", "https://marrowick.example/games/ios/" + slug},
            }));
            ++order;
        }
        return ServerReply::OfJson(Json::Object({{"games", std::move(games)}}));
    }

    ServerReply Media(const ServerRequest& request) const {
        const std::string file = request.path.substr(std::string(kGamesMedia).size());
        const bool known = std::any_of(std::begin(kListedGames), std::end(kListedGames), [&](const ListedGame& g) {
            // The underscore makes the whole slug match, so "kelpnook_icon.svg" passes and
            // "kelpnooks.svg" does not. Unlike the cross-promotion paths, these have no folder for
            // the game.
            return file.starts_with(std::string(g.slug) + "_");
        });
        if (!known || file.find_first_of("/\\") != std::string::npos) return {404, "No such picture"};
        const std::optional<std::string> svg = mediaFolder.empty() ? std::nullopt : ReadFile(mediaFolder / file);
        if (!svg) return {404, "No such picture"};
        return {200, *svg, "image/svg+xml"};
    }

private:
    std::filesystem::path mediaFolder = FindMediaFolder("assets/art/gameslist");
};

}  // namespace

void AddGamesListRoutes(Routes& routes) {
    const auto service = std::make_shared<GamesListService>();
    routes.Add(kGamesApi, [service](const ServerRequest& request) { return service->List(request); });
    routes.AddPrefix(kGamesMedia, [service](const ServerRequest& request) { return service->Media(request); });
}

void AddCrossPromoRoutes(Routes& routes) {
    // One service for all three routes, so the counts outlast a single request. The paths below
    // are written out in full and must agree with kPrefix, which Query puts into its links and
    // Media measures to cut the path.
    const auto service = std::make_shared<CrossPromoService>();
    routes.Add("/crosspromo/graphql", [service](const ServerRequest& request) { return service->Query(request); });
    routes.Add("/crosspromo/impression",
               [service](const ServerRequest& request) { return service->Impression(request); });
    routes.AddPrefix("/crosspromo/media/", [service](const ServerRequest& request) { return service->Media(request); });
}
