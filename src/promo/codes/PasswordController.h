#pragma once

#include "engine/assets/ContentName.h"
#include "promo/codes/HttpPasswordRequest.h"

/// A promo-code field with local codes for testers: a typed code in `cheats` runs at once, without any request.
class PasswordsControllerBase : public HttpPasswordRequest {
public:
    static void Describe(Schema<PasswordsControllerBase>& s);

    virtual void OnRewardSuccess(const RewardResponse& reward) = 0;
    virtual void OnRewardFail(const RewardResponse* reward) = 0;
    /// Whether `cheats` holds exactly `code`.
    virtual bool IsCheat(const std::string& code) const;
    virtual void OnRewardFailed(const std::string& data) = 0;

protected:
    std::vector<std::string> cheats;
};

/// The promo-code field of a game: debounced presses, a busy flag, the codes used on this device ("CodesUsed") and
/// the bundles a code grants. A code pays once on a device, however it is retyped.
class PasswordController : public PasswordsControllerBase {
public:
    static void Describe(Schema<PasswordController>& s);

    static constexpr std::string_view kCodesUsedKey = "CodesUsed";
    /// Shown for a code of another game or one used before, in every language.
    static constexpr std::string_view kAlreadyUsed = "u.u";
    static inline const ContentName kWrongCode{"string", "PromoCode_Wrong"};
    /// Presses closer than this to the last accepted one are ignored.
    static constexpr double kDebounceSeconds = 0.5;
    /// The busy flag clears itself this long after a press at the latest.
    static constexpr double kBusySeconds = 2;

    /// Whether `CodesUsed` holds that code (lower case) as a whole entry.
    static bool IsCodeUsed(const std::string& code);
    /// Same check as the cheats server's client makes of a tester's address.
    static bool IsValidEmail(std::string_view email);

    void OnCreate() override;
    void SendReward();
    void TimeoutCheat();
    bool IsBusy() const { return isCheatBeingProcessed; }

    void OnRewardSuccess(const RewardResponse& reward) override;
    void OnRewardFail(const RewardResponse* reward) override;
    void OnRewardFailed(const std::string& data) override;

    virtual void CheckExistingRewardBundlesAndDo(const RewardResponse& reward);
    virtual void CheckLocalCheats(const std::string& code, const std::optional<std::string>& parameter);
    // The framework gives nothing for these three; a game's controller overrides those that it rewards.
    virtual void HandOverEverythingCheat() {}
    virtual void GiveGems(const RewardResponseData&) {}
    virtual void GiveCoins(const RewardResponseData&) {}

    /// Shared by every field, in real seconds, which a scene load does not reset; -1 before the first press.
    static inline PerApp<double> waitToClick{-1.0};

protected:
    bool isCheatBeingProcessed = false;

private:
    RoutineHandle timeout;
};
