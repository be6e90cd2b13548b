#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Schema.h"

/// One thing that a promo code grants.
struct RewardResponseData {
    static void Describe(Schema<RewardResponseData>& s);

    std::string reply;
    int quantity = 0;
    /// "GEMS", "COINS", "AGEGATE" or "SEASON", in any case.
    std::string reward_type;
    std::string reward_name;
};

/// The reward service's answer to a claim.
struct RewardResponse {
    static void Describe(Schema<RewardResponse>& s);

    int success = 0;
    /// Shown to the player when the claim is accepted.
    std::string reply;
    std::string message;
    /// The game that the code belongs to.
    std::string game;
    /// Absent or empty: the service does not know the code, which then goes to the cheats server.
    std::vector<RewardResponseData> bundles;

    /// Not part of the reply: the code that was claimed, in lower case, as the game keeps it among the used codes.
    std::string claimed;
};

using OnRewardResponse = Event<const RewardResponse&>;

struct RewardResponseParser {
    /// Nothing when the text is JSON but no object. Throws `JsonError` on text that is no JSON at all, or on a member
    /// of the wrong kind.
    static std::optional<RewardResponse> ParseData(std::string_view data);
};
