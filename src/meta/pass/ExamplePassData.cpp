/*
 * Gives a pass one reward per level, found by the level's index. A claim is tested, paid and then
 * recorded, and the base class keeps that record.
 */
#include "meta/pass/ExamplePassData.h"

#include "engine/assets/ContentCheck.h"

void ExamplePassReward::Describe(Schema<ExamplePassReward>& s) {
    s.Field("SoftCurrency", &ExamplePassReward::SoftCurrency);
    s.Field("HardCurrency", &ExamplePassReward::HardCurrency);
}

void ExamplePassReward::Claim() const {
    Log::Debug("Pass reward claimed: {} coins, {} cash", SoftCurrency, HardCurrency);
}

void ExamplePassData::Describe(Schema<ExamplePassData>& s) {
    s.Extends<PassData>();
    s.Field("BaseRewards", &ExamplePassData::BaseRewards);
}

void ExamplePassData::CheckContent(ContentCheck& check) {
    PassData::CheckContent(check);
    // Ten levels need exactly ten rewards; with fewer, `at` below would throw for the last levels.
    if (std::ssize(BaseRewards) != LevelCount()) check.Problem(*this, "a pass needs one reward for each level");
}

bool ExamplePassData::TryClaimBaseReward(int index) {
    if (!CanClaimBaseReward(index)) return false;
    BaseRewards.at(index).Claim();
    MarkBaseRewardAsClaimed(index);
    return true;
}
