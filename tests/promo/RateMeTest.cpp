#include "core/hub/Marrow.h"
#include "core/utils/GameVersion.h"
#include "device/Preferences.h"
#include "device/StandIns.h"
#include "promo/rating/RateMeManager.h"
#include "save/SaveManager.h"
#include "support/PlayTest.h"
#include "ui/popups/NavigationItem.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

using namespace std::chrono_literals;

TEST(RateMeVersions, TheMajorVersionIsTheLeftmostTwoNumbersBeforeASecondDot) {
    // Without a second dot there is no major version, so "1.4" gives an empty text. The numbers
    // themselves may be missing, which is why two bare dots give one dot.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1.4.2", "1.4"}, {"10.2.3.4", "10.2"}, {"v1.4.2-beta", "1.4"}, {"1.4", ""}, {"2", ""}, {"", ""}, {"..", "."},
    };
    for (const auto& [version, major] : cases) EXPECT_EQ(RateMeManager::MajorVersion(version), major) << version;
}

/// The popup stack and the rate-me manager, and nothing else of the game.
class RatePrompt : public PlayTest {
protected:
    static constexpr std::string_view kStoreLink = "market://details?id=com.marrowick.kelpnook";

    void LaunchHarbour() {
        AddAsset("scenes/Rating.json", R"({"children": [
            {"name": "Events", "components": {"EventSystem": {}}},
            {"name": "Camera", "components": {"Camera": {}}},
            {"name": "Hub", "extends": "Game/Hub"}]})");
        // The hook reads firstRunDone when it runs, so a test can change the flag and have the
        // next start see the new value.
        BeforeStart([this] { SaveManager::SetPersistentVariable("Tutorial", "Finished_4070", firstRunDone); });
        Launch("Rating");
        game.Wait(0.1);
    }
    void Relaunch(Driver::Duration away) {
        // The clock moves on by the given time while the game is closed; the short wait afterwards
        // lets the check at the start run.
        game.Relaunch(away);
        game.Wait(0.1);
    }
    static bool PromptShows() { return Marrow::PopUp()->IsPopupEnabled("RateUsPopup"); }
    /// Waits for the popup to finish opening, so that its buttons answer.
    void UntilPrompt() {
        game.Until(
            [] {
                const Ref<NavigationItem> top = Marrow::PopUp()->GetPopupIfIsOnTop("RateUsPopup");
                return top && !top->Animating();
            },
            3s);
    }
    void UntilNoPrompt() {
        game.Until([] { return !Marrow::PopUp()->IsAnyPopupOpen(); }, 3s);
    }
    static std::vector<std::string> StoreVisits() { return Service<StandIns>().Calls("Links.Open"); }

    bool firstRunDone = true;
};

TEST_F(RatePrompt, TheFirstShowingWaitsTwoHoursAndLaterOnesAlsoWaitForLaunches) {
    LaunchHarbour();
    EXPECT_EQ(game.Pref("RateManager_ShowPrompAfter"), Json(2)) << "the first check starts the timing";
    EXPECT_FALSE(PromptShows());

    // One minute short of the two hours; the next relaunch reaches them exactly, and that is
    // enough.
    Relaunch(1h + 59min);
    EXPECT_FALSE(PromptShows());
    Relaunch(1min);
    UntilPrompt();
    EXPECT_EQ(game.Pref("RateManager_AppUsageCount"), Json(0));
    EXPECT_EQ(game.Pref("RateManager_IsFirstTimeLaunch"), Json(0));

    game.Tap("RateUsPopup/Panel/Body/RemindMeLater");
    UntilNoPrompt();
    EXPECT_EQ(game.Pref("RateManager_ShowPrompAfter"), Json(6));

    // After remind-me-later: six hours and more than five launches since the last showing.
    for (int launch = 1; launch <= 5; ++launch) {
        Relaunch(7h);
        // Seven hours pass before the first of these launches alone, so only the launch count
        // holds the popup back. The sixth launch goes past five and shows it after just one more
        // minute.
        EXPECT_FALSE(PromptShows()) << "launch " << launch;
    }
    Relaunch(1min);
    UntilPrompt();

    // A return to the app is a check of its own, which the fresh showing holds off.
    game.Tap("RateUsPopup/Panel/Close");
    UntilNoPrompt();
    game.SetPaused(true);
    // The hours have passed again, but the showing set the count to zero and a return to the app
    // adds no launch.
    game.MoveClock(7h);
    game.SetPaused(false);
    game.Wait(0.1);
    EXPECT_FALSE(PromptShows()) << "no launches since the last showing";
}

TEST_F(RatePrompt, HoldsOffWhileTheFirstRunLastsYetItsFirstStartStartsTheWait) {
    firstRunDone = false;
    LaunchHarbour();
    EXPECT_EQ(game.Pref("RateManager_ShowPrompAfter"), Json(2));
    EXPECT_TRUE(RateMeManager::ParseStamp(game.Pref("RateManager_PromptLastShown").AsString()));
    Relaunch(3h);
    game.SetPaused(true);
    game.MoveClock(3h);
    game.SetPaused(false);
    game.Wait(0.1);
    // Six hours lie behind the first start by now, well past the two needed, so only the
    // unfinished first run is in the way.
    EXPECT_FALSE(PromptShows()) << "not over the first run's lessons, after a start or a return";
    EXPECT_EQ(game.Pref("RateManager_IsFirstTimeLaunch"), Json(1)) << "the first showing is still to come";

    firstRunDone = true;
    // One minute is enough because the wait has been running since the first start, and the first
    // showing asks for no number of launches.
    Relaunch(1min);
    UntilPrompt();
}

TEST_F(RatePrompt, AnUnreadableStampOrAClockSetBackOnlyRestartsTheWait) {
    LaunchHarbour();
    Prefs().SetString("RateManager_PromptLastShown", "not a date");
    // The three hours do not count: the check cannot read the stamp, writes a new one and begins
    // the two hours from there.
    Relaunch(3h);
    EXPECT_FALSE(PromptShows());
    ASSERT_TRUE(RateMeManager::ParseStamp(game.Pref("RateManager_PromptLastShown").AsString()))
        << "the stamp is written afresh";
    Relaunch(2h);
    UntilPrompt();
    game.Tap("RateUsPopup/Panel/Close");
    UntilNoPrompt();

    // Set back by a day, the clock must pass the stored time by the needed hours again.
    Prefs().SetInt("RateManager_AppUsageCount", 10);
    game.MoveClock(-24h);
    // A day back and 25 hours forward leave the clock one hour past the stored time, short of two.
    // The relaunch after it makes up the second hour.
    Relaunch(25h);
    EXPECT_FALSE(PromptShows());
    Relaunch(1h);
    EXPECT_TRUE(PromptShows());
}

TEST_F(RatePrompt, EachButtonAnswersOnceHoweverOftenThePopupIsAskedFor) {
    LaunchHarbour();
    const Ref<RateMeManager> rateMe = Marrow::RateMe();
    ASSERT_TRUE(rateMe);
    for (int showing = 0; showing < 3; ++showing) {
        rateMe->AskForNextReview();
        UntilPrompt();
        // Asking again while the popup is open, over three showings, would pile up button handlers
        // if each request added its own. The single store visit at the end shows that it does not.
        rateMe->AskForNextReview();
        game.Step();
        game.Tap("RateUsPopup/Panel/Close");
        UntilNoPrompt();
    }
    rateMe->AskForNextReview();
    UntilPrompt();
    game.Tap("RateUsPopup/Panel/Body/RateIt");
    UntilNoPrompt();
    EXPECT_THAT(StoreVisits(), testing::ElementsAre(kStoreLink));
    EXPECT_EQ(game.Pref("RateManager_VersionLastRated"), Json(GameVersion()));
    EXPECT_EQ(game.Pref("RateManager_ShowPrompAfter"), Json(2)) << "a showing on request leaves the schedule";
}

TEST_F(RatePrompt, AMinorConfirmsBeforeEitherButtonOpensTheStore) {
    LaunchHarbour();
    Prefs().SetInt("PlayerAge", 10);
    const Ref<RateMeManager> rateMe = Marrow::RateMe();
    std::size_t visits = 0;
    for (const char* button : {"RateIt", "LeaveFeedback"}) {
        SCOPED_TRACE(button);
        rateMe->AskForNextReview();
        UntilPrompt();
        game.Tap(fmt::format("RateUsPopup/Panel/Body/{}", button));
        game.Wait(0.5);
        EXPECT_EQ(StoreVisits().size(), visits) << "nothing opens before the confirmation";
        ASSERT_TRUE(game.SeesText("opens the store"));
        game.Tap("OutAppMessage(Clone)/Panel/Body/Accept");
        UntilNoPrompt();
        // Raises the expected count in the same step, so the second button starts from one visit
        // and must add exactly one more.
        ASSERT_EQ(StoreVisits().size(), ++visits);
        EXPECT_EQ(StoreVisits().back(), kStoreLink);
    }
}

TEST_F(RatePrompt, DontShowAgainHoldsUntilTheRunningMajorVersionIsTheRatedOne) {
    LaunchHarbour();
    const Ref<RateMeManager> rateMe = Marrow::RateMe();
    // A direct request shows the popup whatever the schedule says, and further down even after the
    // player has refused it; AskForNextReview respects the refusal.
    rateMe->AskForReviewNow();
    UntilPrompt();
    rateMe->DontShowAgainButtonPress();
    UntilNoPrompt();

    rateMe->AskForNextReview();
    game.Wait(0.5);
    EXPECT_FALSE(PromptShows());
    // With launches and hours both satisfied, the refusal is the only reason left for the check to
    // say no.
    Prefs().SetInt("RateManager_AppUsageCount", 10);
    game.MoveClock(3h);
    EXPECT_FALSE(rateMe->CanAskForReview());
    rateMe->AskForReviewNow();
    UntilPrompt();
    game.Tap("RateUsPopup/Panel/Close");
    UntilNoPrompt();

    const std::string major = RateMeManager::MajorVersion(GameVersion());
    Prefs().SetString("RateManager_VersionLastRated", "99.0.0");
    EXPECT_FALSE(rateMe->CanAskForReview()) << "another major version keeps the choice";
    Prefs().SetString("RateManager_VersionLastRated", major + ".99");
    // The check is more than a question: when the rated and the running version share their first
    // two numbers, it also resets the stored refusal. A rated 1.4.99 would do so for a running
    // 1.4.2.
    EXPECT_TRUE(rateMe->CanAskForReview()) << "the rated major version clears it at every check";
    EXPECT_EQ(game.Pref("RateManager_DontShow"), Json(0));
}

}  // namespace
