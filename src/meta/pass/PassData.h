#pragma once

#include "economy/modifiers/NTimeModifier.h"
#include "engine/assets/Asset.h"
#include "save/PersistentVariable.h"

/// The saved progress of one pass.
struct PassSaveData {
    static void Describe(Schema<PassSaveData>& s);

    int Exp = 0;
    bool SeenByPlayer = false;
    bool Finished = false;
    /// By level.
    std::vector<bool> BaseRewardsClaimed;
};

/// What a level of a pass gives.
class PassReward {
public:
    virtual ~PassReward() = default;
    virtual void Claim() const = 0;
};

/// A seasonal pass: it runs within its time windows, collects experience, and unlocks a reward at each threshold.
///
/// Levels count from 0. A saved record that cannot be read is a fault: it then counts as new, and is not written over.
class PassData : public Asset {
public:
    static void Describe(Schema<PassData>& s);

    void CheckContent(ContentCheck& check) override;

    std::string LocalizedName() const;
    std::string EnglishName() const;
    const NTimeModifier& Availability() const { return datesAvailable; }

    /// The experience at which each level is reached, as adjusted.
    const std::vector<int>& ExpForRewards() const;
    const std::vector<int>& BaseExpForRewards() const { return expForRewards; }
    void SetBaseExpForRewards(std::vector<int> thresholds) { expForRewards = std::move(thresholds); }
    /// Scales the thresholds until the app quits.
    void AdjustExpByFactor(float multiplier);
    int LevelCount() const { return static_cast<int>(expForRewards.size()); }
    int TotalExp() const { return expForRewards.empty() ? 0 : ExpForRewards().back(); }

    std::string SavedDataJson() const { return passSavedDataSMVariable.Value(); }
    /// It has a claim flag for every level, however few were saved.
    PassSaveData SavedData() const;
    void SetSavedData(const PassSaveData& data);

    int Exp() const { return SavedData().Exp; }
    bool SeenByPlayer() const { return SavedData().SeenByPlayer; }
    bool Finished() const { return SavedData().Finished; }
    /// The first level not yet reached; `LevelCount()` at the top.
    int NextLevel() const;
    /// Both run from 0 to 1.
    float NextLevelProgress() const;
    float TotalProgress() const;

    /// Whether a level was reached.
    virtual bool AddProgress(int amount);
    virtual void SkipLevel();
    virtual bool HasUnclaimedRewards() const;
    /// Both are false for a level that the pass lacks.
    virtual bool HasClaimedBaseReward(int index) const;
    virtual bool CanClaimBaseReward(int index) const;
    virtual void MarkAsSeen();
    virtual void MarkAsFinished();
    virtual bool TryClaimBaseReward(int index) = 0;
    void MarkBaseRewardAsClaimed(int index);

private:
    std::optional<PassSaveData> Read() const;
    void Change(const std::function<void(PassSaveData&)>& change);
    bool HasLevel(int index) const { return index >= 0 && index < LevelCount(); }

    std::string nameKey;
    PersistentVariable<std::string> passSavedDataSMVariable;
    NTimeModifier datesAvailable;
    std::vector<int> expForRewards;
    std::vector<int> adjustedExp;
};
