/*
 * Ties the reward service's reply to its records: the quoted names are the JSON keys, and the
 * bundles are read through their own schema.
 */
#include "promo/codes/RewardResponse.h"

#include "engine/base/Json.h"
#include "engine/object/Codec.h"

void RewardResponseData::Describe(Schema<RewardResponseData>& s) {
    s.Field("reply", &RewardResponseData::reply);
    s.Field("quantity", &RewardResponseData::quantity);
    s.Field("reward_type", &RewardResponseData::reward_type);
    s.Field("reward_name", &RewardResponseData::reward_name);
}

// `claimed` has no entry, so it is not filled from the reply; `OnRewardSuccess` depends on it to
// record the code.
void RewardResponse::Describe(Schema<RewardResponse>& s) {
    s.Field("success", &RewardResponse::success);
    s.Field("reply", &RewardResponse::reply);
    s.Field("message", &RewardResponse::message);
    s.Field("game", &RewardResponse::game);
    s.Field("bundles", &RewardResponse::bundles);
}

std::optional<RewardResponse> RewardResponseParser::ParseData(std::string_view data) {
    const Json json = Json::Parse(data);
    if (!json.IsObject()) return std::nullopt;
    return FromJson<RewardResponse>(json);
}
