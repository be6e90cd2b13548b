/*
 * Takes a promo code from the press of a button to its payout. A press must pass a debounce shared
 * by all fields and then this field's busy flag; after that the text is split, and a code listed
 * in `cheats` runs here while any other goes on to `OnButtonClick`. Answers arrive through the two
 * events that `OnCreate` subscribes to, and `TakeClaim` decides whether this field handles them.
 * An accepted code is stored in the preferences before its bundles pay.
 */
#include "promo/codes/PasswordController.h"

#include <algorithm>
#include <regex>

#include "cheats/server/CheatsManager.h"
#include "core/hub/Marrow.h"
#include "core/keys/KeysFile.h"
#include "core/privacy/CCPA.h"
#include "device/NativeDialogs.h"
#include "device/Preferences.h"
#include "engine/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "qa/debug/PointerInput.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/MWAnalyticsAdapter.h"
#include "services/cloud/CloudManager.h"

namespace {

constexpr int kYoungestAge = 1;
constexpr int kOldestAge = 65;

}  // namespace

void PasswordsControllerBase::Describe(Schema<PasswordsControllerBase>& s) {
    s.Extends<HttpPasswordRequest>();
    s.Field("cheats", &PasswordsControllerBase::cheats);
}

bool PasswordsControllerBase::IsCheat(const std::string& code) const {
    return std::ranges::find(cheats, code) != cheats.end();
}

void PasswordController::Describe(Schema<PasswordController>& s) {
    s.Extends<PasswordsControllerBase>();
    s.Action("SendReward", &PasswordController::SendReward);
}

// Compares whole entries, so with "abcd," stored the code "abc" still counts as new. Case matters
// here: callers pass the lower-case form.
bool PasswordController::IsCodeUsed(const std::string& code) {
    const std::vector<std::string> used = Strings::Split(Prefs().GetString(kCodesUsedKey), ',');
    return std::ranges::find(used, code) != used.end();
}

bool PasswordController::IsValidEmail(std::string_view email) {
    // The local part's dots are checked by hand, since the standard expressions cannot look behind.
    static const std::regex shape(
        R"(^("([^"\r\\]|\\["\r\\])*"|[-a-z0-9!#$%&'*+/=?^_`{|}~.]*)@[a-z0-9][\w.-]*[a-z0-9]\.[a-z][a-z.]*[a-z]$)",
        std::regex::icase);
    const std::string address(email);
    if (!std::regex_match(address, shape)) return false;
    // The last "@" is the separator, because a quoted local part may hold one itself while the
    // domain pattern allows none.
    const std::string local = address.substr(0, address.rfind('@'));
    // Quoting lifts the dot rules: "a..b" is refused as a bare local part but accepted inside
    // quotes.
    if (local.starts_with('"')) return true;
    return !local.starts_with('.') && !local.ends_with('.') && !Strings::Contains(local, "..");
}

void PasswordController::OnCreate() {
    ListenWhileAlive(*OnSuccessCheat, &PasswordController::OnRewardSuccess);
    ListenWhileAlive(*OnFailCheat, &PasswordController::OnRewardFail);
    if (acceptButton) acceptButton->onClick.Add(this, &PasswordController::SendReward);
}

void PasswordController::SendReward() {
    // Real time, so that a scene load neither blocks the button nor lets a double press through.
    const double now = Time::Real();
    // The initial -1 lets a first press through even at time 0. After a press at 10.0, one at 10.3
    // is dropped and one at 10.5 passes. The stamp is written before the busy check, so a press
    // refused as busy also starts a new half second.
    if (now - *waitToClick < kDebounceSeconds) return;
    *waitToClick = now;
    if (isCheatBeingProcessed) return;
    isCheatBeingProcessed = true;
    // Neither the local codes below nor the already-used answer clears the flag, so they rely on
    // this timer to free the field.
    timeout = CallAfter(kBusySeconds, &PasswordController::TimeoutCheat);
    const std::string text = inputText();
    if (text.empty()) return;
    const Split split = SplitCode(text);
    if (IsCheat(split.code)) return CheckLocalCheats(split.code, split.parameter);
    OnButtonClick();
}

void PasswordController::TimeoutCheat() {
    isCheatBeingProcessed = false;
}

void PasswordController::OnRewardSuccess(const RewardResponse& reward) {
    // Only the field that claimed the code answers, so that it pays once.
    if (!TakeClaim(reward.claimed)) return;
    const std::string project = MarrowFramework::KeysFile::ProjectName;
    // The code that was claimed is the one kept, whatever the field holds by now.
    if (reward.game == project && !reward.claimed.empty() && !IsCodeUsed(reward.claimed)) {
        // Recording comes before paying, so a repeated answer for the same code finds it used.
        // Each entry ends in a comma: "abc," becomes "abc,def,".
        Prefs().SetString(kCodesUsedKey, Prefs().GetString(kCodesUsedKey) + reward.claimed + ",");
        SetInputText(reward.reply);
        CheckExistingRewardBundlesAndDo(reward);
        isCheatBeingProcessed = false;
        return;
    }
    SetInputText(std::string(kAlreadyUsed));
}

void PasswordController::OnRewardFail(const RewardResponse*) {
    if (!TakeClaim({})) return;
    OnRewardFailed({});
}

void PasswordController::OnRewardFailed(const std::string&) {
    // Clearing the flag here lets the player correct a typo without waiting for the timer.
    SetInputText(Localized(kWrongCode));
    isCheatBeingProcessed = false;
}

// Bundles apply in order, and two of the same type both pay. A type without a branch here is
// passed over silently; a game that needs it overrides this method.
void PasswordController::CheckExistingRewardBundlesAndDo(const RewardResponse& reward) {
    for (const RewardResponseData& bundle : reward.bundles) {
        const std::string type = Strings::ToUpper(bundle.reward_type);
        if (type == "GEMS") {
            GiveGems(bundle);
        } else if (type == "COINS") {
            GiveCoins(bundle);
        } else if (type == "AGEGATE") {
            // The quantity is the age itself, kept within 1 to 65: 0 is stored as 1 and 80 as 65.
            Prefs().SetInt(CCPA::kPlayerAgeKey, std::clamp(bundle.quantity, kYoungestAge, kOldestAge));
        }
    }
}

// The tests are independent, not a chain, so one code can set off several actions. `SendReward`
// calls this only for a code that `cheats` lists exactly, so the looser `Contains` tests below
// choose among listed codes.
void PasswordController::CheckLocalCheats(const std::string& code, const std::optional<std::string>& parameter) {
    Log::Info("CheckLocalCheats");
    std::string cleaned;
    if (parameter) CheatsManager::CleanParameters(*parameter, cleaned);
    MWAnalyticsAdapter::SendEvent("Cheater", {{"Code", code}});
    if (code == "HandMeEVERY") HandOverEverythingCheat();
    // Entering the same code again turns the display off, since the new state is the opposite of
    // the current one.
    if (code == "ñTraceFingers") PointerInput::SetActive(!PointerInput::IsShown(), false);
    if (code == "ñTraceReticleMarks") PointerInput::SetActive(!PointerInput::IsShown(), true);
    if (Strings::Contains(code, "ShowAd")) {
        if (const Ref<ToolAdsManager> ads = Marrow::Ads()) {
            ads->ShowVideoAd({}, "");
        } else {
            Log::Error("There is no ads manager to show a video");
        }
    }
    if (Strings::Contains(code, "DeleteCloudGameData")) {
        CloudManager::Instance()->DeleteSaves(
            [] { Service<NativeDialogs>().ShowToast("Cloud Game Data Deleted Successfully"); },
            [] { Service<NativeDialogs>().ShowToast("Failed to Delete Cloud Game Data"); });
    }
}
