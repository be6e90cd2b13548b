/*
 * Decides when to ask the player for a rating, shows the popup and handles its answers. All timing
 * lives in the preferences: a wait in hours, the time it counts from, a launch count and two
 * flags, so it survives restarts. OnCreate counts the launch. After the first frame and at each
 * return to the app, AskOnItsOwn checks the wait. CanAskForReview restarts the wait whenever it
 * says yes, and ShowDialog then wires and pushes the popup.
 */
#include "promo/rating/RateMeManager.h"

#include "core/hub/Marrow.h"
#include "core/privacy/CCPA.h"
#include "core/tutorial/FirstRun.h"
#include "core/utils/GameVersion.h"
#include "device/Links.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "engine/Time.h"
#include "engine/base/DateTime.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "promo/links/OutAppMessage.h"
#include "promo/rating/RateMeUI.h"
#include "ui/popups/PopupNavigationController.h"

#include <cctype>

namespace {

// These names are the keys under which players' values are already saved. Changing one, even its
// spelling, would make the stored value unreachable and start that part of the record afresh.
constexpr std::string_view kShowPromptAfterKey = "RateManager_ShowPrompAfter";
constexpr std::string_view kPromptLastShownKey = "RateManager_PromptLastShown";
constexpr std::string_view kIsFirstTimeLaunchKey = "RateManager_IsFirstTimeLaunch";
constexpr std::string_view kAppUsageCountKey = "RateManager_AppUsageCount";
constexpr std::string_view kDontShowKey = "RateManager_DontShow";
constexpr std::string_view kVersionLastRatedKey = "RateManager_VersionLastRated";
// StampText and ParseStamp must share this pattern, or a stored stamp could not be read back. It
// keeps whole seconds on a 24-hour clock.
constexpr std::string_view kStampPattern = "MM/dd/yyyy HH:mm:ss";
constexpr std::string_view kStoreLink = "market://details?id=";
// A negative marker leaves 0 free as a real wait, meaning no hours at all.
constexpr int kTimingNotStarted = -1;

/// Flushes the preferences when it goes out of scope, however the check ends.
struct FlushOnExit {
    FlushOnExit() = default;
    // A copy would flush once more when it was destroyed, so copying is ruled out.
    FlushOnExit(const FlushOnExit&) = delete;
    FlushOnExit& operator=(const FlushOnExit&) = delete;
    ~FlushOnExit() { Prefs().Flush(); }
};

/// Moves past the digits from `at`, then past one dot. Empty when no dot follows the digits.
std::optional<std::size_t> PastDigitsAndDot(std::string_view text, std::size_t at) {
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    // Running out of text counts as having no dot, so "12" gives nothing while "12.3" gives the
    // position of the 3.
    if (at >= text.size() || text[at] != '.') return std::nullopt;
    return at + 1;
}

}  // namespace

void RateMeManager::Settings::Describe(Schema<Settings>& s) {
    s.Field("showFirstPromptAfterHours", &Settings::showFirstPromptAfterHours);
    s.Field("successivePromptAfterHours", &Settings::successivePromptAfterHours);
    s.Field("successivePromptAfterLaunches", &Settings::successivePromptAfterLaunches);
}

void RateMeManager::Describe(Schema<RateMeManager>& s) {
    s.Field("settings", &RateMeManager::rateSettings);
    s.Field("hasCustomProjectBehaviour", &RateMeManager::hasCustomProjectBehaviour);
    s.Field("rateMePopupName", &RateMeManager::rateMePopupName).Names("popup");
    s.Field("outAppPopupRoute", &RateMeManager::outAppPopupRoute).Names("asset");
    s.Field("outAppMessage", &RateMeManager::outAppMessage).Names("string");
    s.Action("AskForNextReview", &RateMeManager::AskForNextReview);
    s.Action("AskForReviewNow", &RateMeManager::AskForReviewNow);
    s.Action("AskForReview", &RateMeManager::AskForReview);
}

// Finds the first place where two dotted numbers are followed by another dot, and returns them
// without that dot. "1.24.3" gives "1.24", and "v2.0.1" fails at the "v" and then gives "2.0".
// "1.24" gives empty text, because the second dot is required.
std::string RateMeManager::MajorVersion(std::string_view version) {
    for (std::size_t start = 0; start < version.size(); ++start) {
        const std::optional<std::size_t> first = PastDigitsAndDot(version, start);
        if (!first) continue;
        if (const std::optional<std::size_t> second = PastDigitsAndDot(version, *first))
            return std::string(version.substr(start, *second - 1 - start));
    }
    return {};
}

std::string RateMeManager::StampText(DateTime moment) {
    return moment.ToString(kStampPattern);
}

std::optional<DateTime> RateMeManager::ParseStamp(std::string_view text) {
    return DateTime::ParseExact(text, kStampPattern);
}

void RateMeManager::OnCreate() {
    // Inactive objects are searched too, since a popup that is not showing would otherwise be
    // missed. When none is found canvasGroup stays empty, which the later code checks for.
    rateMeUI = FindObjectOfType<::RateMeUI>(Include::Inactive);
    if (!rateMeUI) {
        Log::Error("There's no RateMeUI popup in the main canvas.");
    } else {
        canvasGroup = rateMeUI->GetComponent<CanvasGroup>();
    }
    // The flag is set before the launch is counted, so the flush in RecordAppLaunch covers both.
    // It must also come before the first check, which replaces the marker that this step looks
    // for.
    MarkIfLaunchIsFirstTime();
    RecordAppLaunch();
}

void RateMeManager::OnStart() {
    StartRoutine(AskAtEndOfFirstFrame());
}

Routine RateMeManager::AskAtEndOfFirstFrame() {
    co_await EndOfFrame{};
    AskOnItsOwn();
}

void RateMeManager::OnAppPause(bool pause) {
    if (!pause) AskOnItsOwn();
}

void RateMeManager::AskOnItsOwn() {
    if (hasCustomProjectBehaviour) return;
    // Not over the first run's lessons and dialogue: a player back after hours asks to be taught, not to rate. The
    // first check still starts the wait, so a wait set by a showing on request always has a stamp to count from.
    if (!FirstRun::IsFinished()) {
        // The guard is destroyed after the call in the return statement has finished, so the stamp
        // written there is included in the flush.
        const FlushOnExit flush;
        return StartTimingIfNeverStarted(Time::DeviceUtcNow());
    }
    if (CanAskForReview()) ShowDialog();
}

void RateMeManager::MarkIfLaunchIsFirstTime() {
    Preferences& prefs = Prefs();
    const bool neverTimed = prefs.GetInt(kShowPromptAfterKey, kTimingNotStarted) == kTimingNotStarted;
    // Until a wait has been stored, each launch is marked as the first. After that the earlier
    // value is written back unchanged, and CanAskForReview sets it to 0 when it first says yes.
    prefs.SetInt(kIsFirstTimeLaunchKey, neverTimed ? 1 : prefs.GetInt(kIsFirstTimeLaunchKey));
}

void RateMeManager::RecordAppLaunch() {
    Prefs().SetInt(kAppUsageCountKey, GetAppUsageCount() + 1);
    Prefs().Flush();
}

// Skips the wait and the launch count but respects a player who chose not to be asked. It leaves
// the stored time and count alone, as does AskForReviewNow.
void RateMeManager::AskForNextReview() {
    if (Prefs().GetInt(kDontShowKey) != 1) ShowDialog();
}

// Checks neither the wait nor the player's wish not to be asked.
void RateMeManager::AskForReviewNow() {
    ShowDialog();
}

void RateMeManager::AskForReview() {
    if (CanAskForReview()) ShowDialog();
}

// A true answer is also a commitment: it restarts the wait and the launch count, so the caller
// should show the popup straight away. The guard flushes on all the return paths below.
bool RateMeManager::CanAskForReview() {
    const FlushOnExit flush;
    Preferences& prefs = Prefs();
    if (AreCurrentAndPreviousMayorVersionEquals()) prefs.SetInt(kDontShowKey, 0);
    if (prefs.GetInt(kDontShowKey) == 1) return false;

    const DateTime now = Time::DeviceUtcNow();
    // This must precede the read of the hours, which would otherwise return no real wait on the
    // very first check. That check then sees 0 elapsed hours and says no, unless the first wait is
    // set to 0.
    StartTimingIfNeverStarted(now);
    const int hours = prefs.GetInt(kShowPromptAfterKey);
    const std::optional<DateTime> lastShown = ParseStamp(prefs.GetString(kPromptLastShownKey));
    if (!lastShown) {
        // A stamp that cannot be read would hold the prompt off at every launch, so the wait starts again from now.
        Log::Warning("RateMeManager: the time of the last showing cannot be read; the wait starts again");
        prefs.SetString(kPromptLastShownKey, StampText(now));
        return false;
    }
    // Division drops the started hour: 23 hours and 59 minutes count as 23 and do not satisfy a
    // wait of 24. If the device clock was set back, the count shrinks or turns negative and the
    // prompt waits longer.
    const std::int64_t elapsed = (now - *lastShown).Ticks() / TimeSpan::kTicksPerHour;
    // The first prompt depends on time alone. Later ones need more launches than the setting, not
    // just as many: with 5, the count must reach 6.
    const bool launchedEnough = IsFirstTimeLaunch() || GetAppUsageCount() > rateSettings.successivePromptAfterLaunches;
    if (elapsed < hours || !launchedEnough) return false;

    prefs.SetInt(kIsFirstTimeLaunchKey, 0);
    prefs.SetInt(kAppUsageCountKey, 0);
    // The next wait counts from this moment, whatever the player then answers.
    prefs.SetString(kPromptLastShownKey, StampText(now));
    return true;
}

void RateMeManager::StartTimingIfNeverStarted(DateTime now) {
    Preferences& prefs = Prefs();
    // A wait that has begun is left alone, so repeated checks do not push the first prompt further
    // away.
    if (prefs.GetInt(kShowPromptAfterKey, kTimingNotStarted) != kTimingNotStarted) return;
    prefs.SetInt(kShowPromptAfterKey, rateSettings.showFirstPromptAfterHours);
    prefs.SetString(kPromptLastShownKey, StampText(now));
}

bool RateMeManager::IsFirstTimeLaunch() const {
    return Prefs().GetInt(kIsFirstTimeLaunchKey) == 1;
}

int RateMeManager::GetAppUsageCount() const {
    return Prefs().GetInt(kAppUsageCountKey);
}

bool RateMeManager::AreCurrentAndPreviousMayorVersionEquals() const {
    const std::string rated = Prefs().GetString(kVersionLastRatedKey);
    // Nothing is stored until the player first chooses to rate, and an empty record must not count
    // as a match.
    if (rated.empty()) return false;
    // Only the first two numbers matter: 1.24.3 matches 1.24.9 but not 1.25.0.
    return MajorVersion(rated) == MajorVersion(GameVersion());
}

void RateMeManager::ShowDialog() {
    const Ref<PopupNavigationController> stack = Marrow::PopUp();
    // Two askers in a row, such as a return to the app and a daily reward, show the popup once.
    if (stack && stack->IsPopupEnabled(rateMePopupName)) return;
    const Ref<::RateMeUI> popup = stack ? stack->GetPopup<::RateMeUI>(rateMePopupName) : nullptr;
    // With no popup stack or no popup of that name, nothing is shown and the canvas is left as it
    // was.
    if (!popup) return;
    // From here on the member refers to the popup of the stack and no longer to the one found in
    // the scene by OnCreate.
    rateMeUI = popup;

    // A cached popup comes back with the listeners of its last showing, so each button gets exactly one of ours.
    const auto listen = [this](const Ref<Button>& button, void (RateMeManager::*handler)()) {
        // A layout may leave out any of the four buttons.
        if (!button) return;
        button->onClick.RemoveAll(this);
        button->onClick.Add(this, handler);
    };
    listen(popup->RemindMeLaterButton(), &RateMeManager::OnRemindMeLaterButtonPress);
    listen(popup->RateItButton(), &RateMeManager::OnRateChosen);
    listen(popup->DontShowAgainButton(), &RateMeManager::DontShowAgainButtonPress);
    // Leaving feedback takes the same path as rating, including the warning for minors.
    listen(popup->LeaveFeedback(), &RateMeManager::OnRateChosen);

    if (canvasGroup) canvasGroup->interactable = false;
    popup->SetOnAccept({this, &RateMeManager::OnPopupClosed});
    popup->SetonClose({this, &RateMeManager::OnPopupClosed});
    // The push comes last, so the popup appears with its listeners and closing callbacks in place.
    stack->PushNavigationItem(popup);
}

void RateMeManager::OnRateChosen() {
    // The warning needs a minor, a template route and a message key. If one is missing, the store
    // opens directly.
    if (CCPA::isMinor() && !outAppPopupRoute.empty() && !outAppMessage.empty()) return RateWithWarning();
    OnRateItButtonPress();
}

void RateMeManager::OnPopupClosed() {
    if (canvasGroup) canvasGroup->interactable = true;
    ClosePopup();
}

void RateMeManager::ClosePopup() {
    if (const Ref<PopupNavigationController> stack = Marrow::PopUp()) stack->PopNavigationItem();
}

void RateMeManager::OnRemindMeLaterButtonPress() {
    // Only the length of the wait changes. It still counts from the stored time of the last
    // automatic prompt, not from this tap.
    Prefs().SetInt(kShowPromptAfterKey, rateSettings.successivePromptAfterHours);
    ClosePopup();
}

void RateMeManager::OnRateItButtonPress() {
    // The version is recorded when the player sets out for the store; whether a rating follows is
    // not known here.
    Prefs().SetString(kVersionLastRatedKey, GameVersion());
    ClosePopup();
    // The leading colons reach the app's settings service, since the plain name means this class's
    // own nested Settings.
    Service<Links>().Open(std::string(kStoreLink) + Service<::Settings>().Text("bundleIdentifier"));
}

void RateMeManager::RateWithWarning() {
    const Ref<OutAppMessage> confirmation = OutAppMessage::Create(outAppPopupRoute);
    // A missing template does not block rating: the store then opens without a warning.
    if (!confirmation) return OnRateItButtonPress();
    // The rating popup stays on the stack behind the confirmation. Accepting runs
    // OnRateItButtonPress, which closes it and opens the store.
    confirmation->SetMessageSimple(Localized(outAppMessage), {this, &RateMeManager::OnRateItButtonPress});
    // The copy is activated last, so it is shown with its message and callback already set.
    confirmation->Owner().SetActive(true);
}

void RateMeManager::DontShowAgainButtonPress() {
    Prefs().SetInt(kDontShowKey, 1);
    if (rateMeUI) ClosePopup();
}
