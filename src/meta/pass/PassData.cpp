/*
 * Turns the saved experience of a pass into levels, progress and claim flags. The record is not
 * cached: getters parse it through `SavedData`, and changes run through `Change`, which reads,
 * edits and stores it. Both rest on `Read`, whose empty result makes a getter fall back on a new
 * record but makes `Change` stop. Level searches use `ExpForRewards`, which must ascend.
 */
#include "meta/pass/PassData.h"

#include "engine/assets/ContentCheck.h"
#include "engine/text/localization/Localization.h"

void PassSaveData::Describe(Schema<PassSaveData>& s) {
    s.Field("Exp", &PassSaveData::Exp);
    s.Field("SeenByPlayer", &PassSaveData::SeenByPlayer);
    s.Field("Finished", &PassSaveData::Finished);
    s.Field("BaseRewardsClaimed", &PassSaveData::BaseRewardsClaimed);
}

void PassData::Describe(Schema<PassData>& s) {
    s.Field("nameKey", &PassData::nameKey).Names("string");
    s.Field("passSavedDataSMVariable", &PassData::passSavedDataSMVariable).Required();
    s.Field("datesAvailable", &PassData::datesAvailable);
    s.Field("expForRewards", &PassData::expForRewards).Required();
}

void PassData::CheckContent(ContentCheck& check) {
    // `NextLevel` does a binary search that relies on this order. Equal neighbours pass the check;
    // both levels are then reached at once.
    if (!std::ranges::is_sorted(expForRewards)) check.Problem(*this, "the thresholds of a pass must ascend");
}

std::string PassData::LocalizedName() const {
    return Localized(nameKey);
}

std::string PassData::EnglishName() const {
    return Localization::Get().GetText(nameKey, {}, true);
}

const std::vector<int>& PassData::ExpForRewards() const {
    // The scaled copy is empty until `AdjustExpByFactor` runs. The size check also keeps each
    // index below `LevelCount()` valid in the list returned.
    return adjustedExp.size() == expForRewards.size() ? adjustedExp : expForRewards;
}

void PassData::AdjustExpByFactor(float multiplier) {
    // Starts from the base thresholds, so factors do not pile up: 2 and then 3 turn 100 into 300,
    // not 600.
    adjustedExp = expForRewards;
    for (int& threshold : adjustedExp) threshold = RoundToInt(static_cast<float>(threshold) * multiplier);
}

std::optional<PassSaveData> PassData::Read() const {
    std::optional<PassSaveData> data;
    RunGuarded(AssetPath(), [&] {
        const std::string text = SavedDataJson();
        // Empty text means a pass without progress, not a fault.
        data = text.empty() ? PassSaveData() : FromJson<PassSaveData>(Json::Parse(text));
        // Grows the flags but never cuts them: 3 saved flags become 5 for 5 thresholds, while 5
        // saved flags stay 5 for 3 thresholds.
        data->BaseRewardsClaimed.resize(std::max(data->BaseRewardsClaimed.size(), expForRewards.size()));
    });
    return data;
}

PassSaveData PassData::SavedData() const {
    return Read().value_or(PassSaveData{.BaseRewardsClaimed = std::vector<bool>(expForRewards.size())});
}

void PassData::SetSavedData(const PassSaveData& data) {
    passSavedDataSMVariable.SetValue(ToJson(data).Dump());
}

void PassData::Change(const std::function<void(PassSaveData&)>& change) {
    std::optional<PassSaveData> data = Read();
    if (!data) return;
    change(*data);
    SetSavedData(*data);
}

int PassData::NextLevel() const {
    // A threshold counts as reached when it is met exactly: with 100, 250 and 500, experience 99
    // gives 0, 100 gives 1 and 500 gives 3.
    return static_cast<int>(std::ranges::upper_bound(ExpForRewards(), Exp()) - ExpForRewards().begin());
}

float PassData::NextLevelProgress() const {
    const int next = NextLevel();
    if (!HasLevel(next)) return 1;
    // Progress is measured within the current level: between 100 and 250, experience 175 gives
    // 0.5.
    const int from = next > 0 ? ExpForRewards()[next - 1] : 0;
    return InverseLerp(static_cast<float>(from), static_cast<float>(ExpForRewards()[next]), static_cast<float>(Exp()));
}

float PassData::TotalProgress() const {
    return InverseLerp(0, static_cast<float>(TotalExp()), static_cast<float>(Exp()));
}

bool PassData::AddProgress(int amount) {
    const int levelBefore = NextLevel();
    Change([&](PassSaveData& data) {
        // The sum is made in 64 bits, so a large amount cannot overflow before the clamp. A
        // negative amount stops at 0, and experience past the last threshold is dropped.
        data.Exp = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{data.Exp} + amount, 0, TotalExp()));
    });
    return NextLevel() > levelBefore;
}

void PassData::SkipLevel() {
    const int next = NextLevel();
    // Moves to the threshold itself, without carrying over progress: with 100 and 250, experience
    // 175 becomes 250.
    if (HasLevel(next)) Change([&](PassSaveData& data) { data.Exp = ExpForRewards()[next]; });
}

bool PassData::HasUnclaimedRewards() const {
    for (int level = 0; level < LevelCount(); ++level) {
        if (CanClaimBaseReward(level)) return true;
    }
    return false;
}

bool PassData::HasClaimedBaseReward(int index) const {
    // The range test must come first, as the flags are indexed unchecked.
    return HasLevel(index) && SavedData().BaseRewardsClaimed[index];
}

bool PassData::CanClaimBaseReward(int index) const {
    return HasLevel(index) && Exp() >= ExpForRewards()[index] && !HasClaimedBaseReward(index);
}

void PassData::MarkAsSeen() {
    Change([](PassSaveData& data) { data.SeenByPlayer = true; });
}

void PassData::MarkAsFinished() {
    Change([](PassSaveData& data) { data.Finished = true; });
}

void PassData::MarkBaseRewardAsClaimed(int index) {
    if (HasLevel(index)) Change([&](PassSaveData& data) { data.BaseRewardsClaimed[index] = true; });
}
