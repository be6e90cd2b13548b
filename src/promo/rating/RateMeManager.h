#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

class CanvasGroup;
class DateTime;
class RateMeUI;

/// Asks the player to rate the game in the store: `Marrow::RateMe()`. It asks on its own at start and on every return
/// to the app when the schedule allows it, and other features ask it directly after a moment of success.
///
/// The schedule lives in preferences only: hours since the last showing, launches since then, and the player's
/// don't-show-again choice. Rating does not stop the prompt; only that choice does, and a check clears it again while
/// the last rated major version is the running one. A minor confirms leaving the game before the store opens.
class RateMeManager : public Component {
public:
    struct Settings {
        static void Describe(Schema<Settings>& s);

        int showFirstPromptAfterHours = 2;
        int successivePromptAfterHours = 6;
        int successivePromptAfterLaunches = 5;
    };

    static void Describe(Schema<RateMeManager>& s);

    /// "1.4" of "1.4.2": the leftmost digits, dot, digits before a second dot. Empty when there are fewer than two
    /// dots.
    static std::string MajorVersion(std::string_view version);
    /// The stored form of a showing's time: "MM/dd/yyyy HH:mm:ss".
    static std::string StampText(DateTime moment);
    static std::optional<DateTime> ParseStamp(std::string_view text);

    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool pause) override;

    /// Shows the popup unless the player chose never to see it again. The schedule is neither consulted nor changed.
    void AskForNextReview();
    void AskForReviewNow();
    void AskForReview();
    /// Whether the schedule allows a showing now. A yes restarts the schedule from now.
    bool CanAskForReview();
    bool IsFirstTimeLaunch() const;
    int GetAppUsageCount() const;
    bool AreCurrentAndPreviousMayorVersionEquals() const;

    void OnRemindMeLaterButtonPress();
    void OnRateItButtonPress();
    /// Confirms leaving the game first, where the confirmation can be shown.
    void RateWithWarning();
    void DontShowAgainButtonPress();

    const Settings& settings() const { return rateSettings; }
    int ShowFirstPromptAfterHours() const { return rateSettings.showFirstPromptAfterHours; }
    void ShowFirstPromptAfterHours(int hours) { rateSettings.showFirstPromptAfterHours = hours; }
    int SuccessivePromptAfterHours() const { return rateSettings.successivePromptAfterHours; }
    void SuccessivePromptAfterHours(int hours) { rateSettings.successivePromptAfterHours = hours; }
    int SuccessivePromptAfterLaunches() const { return rateSettings.successivePromptAfterLaunches; }
    void SuccessivePromptAfterLaunches(int launches) { rateSettings.successivePromptAfterLaunches = launches; }
    Ref<::RateMeUI> RateMeUI() const { return rateMeUI; }
    bool HasCustomProjectBehaviour() const { return hasCustomProjectBehaviour; }
    void HasCustomProjectBehaviour(bool custom) { hasCustomProjectBehaviour = custom; }

private:
    Routine AskAtEndOfFirstFrame();
    void AskOnItsOwn();
    void ShowDialog();
    /// Rating, for the rate-it and the leave-feedback buttons alike: a minor confirms first.
    void OnRateChosen();
    void OnPopupClosed();
    void ClosePopup();
    void MarkIfLaunchIsFirstTime();
    void RecordAppLaunch();
    /// The first check's part of the schedule: the first wait and its stamp, written once.
    void StartTimingIfNeverStarted(DateTime now);

    Settings rateSettings;
    Ref<::RateMeUI> rateMeUI;
    bool hasCustomProjectBehaviour = false;
    std::string rateMePopupName = "RateUsPopup";
    std::string outAppPopupRoute;
    std::string outAppMessage;
    Ref<CanvasGroup> canvasGroup;
};
