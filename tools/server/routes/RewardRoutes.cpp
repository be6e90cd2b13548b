// Stand-ins for the studio's reward service, which pays promo codes, and for its older version under "/older". The
// codes are invented. A claim names the device and the code, which the game percent-encodes once more inside the form.
// This service pays a code as often as it is claimed: keeping each device to one payment is the game's work.

#include <memory>
#include <set>

#include "engine/base/Strings.h"
#include "server/Routes.h"

namespace {

constexpr const char* kClaimPath = "/rewards/api/claimV2/";
constexpr const char* kOlderClaimPath = "/older/api/claim-reward";

struct Bundle {
    const char* type;
    int quantity;
};

struct Code {
    const char* code;
    const char* game;
    const char* reply;
    std::vector<Bundle> bundles;
};

const std::vector<Code>& Codes() {
    static const std::vector<Code> codes = {
        {"kelpgift", "Kelpnook", "Coins washed ashore!", {{"COINS", 500}}},
        {"pearlbox", "Kelpnook", "Pearls for you!", {{"GEMS", 25}}},
        {"tidebonus", "Kelpnook", "A tide bonus!", {{"SEASON", 30}, {"coins", 200}}},
        {"xmas", "Kelpnook", "Happy holidays!", {{"COINS", 120}}},
        {"mas", "Kelpnook", "More, more!", {{"COINS", 80}}},
        {"grownup", "Kelpnook", "Age noted.", {{"AGEGATE", 80}}},
        {"puffinpal", "Puffin Post", "A gift for Puffin Post", {{"COINS", 1000}}},
        {"nothingyet", "Kelpnook", "Nothing in it", {}},
    };
    return codes;
}

Json Reply(const Code& code) {
    Json::Array bundles;
    for (const Bundle& bundle : code.bundles) {
        bundles.push_back(Json::Object({{"reply", code.reply},
                                        {"quantity", bundle.quantity},
                                        {"reward_type", bundle.type},
                                        {"reward_name", Strings::ToLower(bundle.type)}}));
    }
    return Json::Object({{"success", 1},
                         {"reply", code.reply},
                         {"message", "Reward granted"},
                         {"game", code.game},
                         {"bundles", Json(std::move(bundles))}});
}

ServerReply Claim(const ServerRequest& request) {
    if (request.method != "POST") return {405, "Claims are posted"};
    if (request.Parameter("uuid").empty()) return {400, "A device is needed"};
    const std::string code = Strings::PercentDecode(request.Parameter("reward"));
    for (const Code& known : Codes()) {
        if (code == known.code) return ServerReply::OfJson(Reply(known));
    }
    // An unknown code grants nothing; the reply has no bundles at all.
    return ServerReply::OfJson(Json::Object({{"success", 0}, {"reply", ""}, {"message", "Unknown code"}}));
}

/// The older service answers a code it knows with its reward, and any other with a refusal.
ServerReply OlderClaim(const ServerRequest& request) {
    if (request.method != "POST") return {405, "Claims are posted"};
    if (request.Parameter("uuid").empty() || request.Parameter("gameName").empty()) {
        return {400, "A device and a game are needed"};
    }
    const std::string code = request.Parameter("reward");
    const auto reward = [&](const char* game, const char* reply) {
        return ServerReply::OfJson(Json::Object({{"slug", Strings::ToLower(code)},
                                                 {"game", game},
                                                 {"token", "t-" + code},
                                                 {"status", "claimed"},
                                                 {"created", "2025-06-11T12:00:00Z"},
                                                 {"reply", reply},
                                                 {"bundles", Json(Json::Array{})}}));
    };
    if (code == "oldpearl") return reward("Skulkpaw", "A pearl for your den!");
    if (code == "tidemark") return reward("Kelpnook", "Not for this game");
    return {404, "Unknown code"};
}

}  // namespace

void AddRewardRoutes(Routes& routes) {
    routes.Add(kClaimPath, Claim);
    routes.Add(kOlderClaimPath, OlderClaim);
}
