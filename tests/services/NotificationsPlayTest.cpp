/*
 * Checks which local notifications are pending while the game is paused and after it resumes. The
 * tests prepare saved dates, preferences or the settings switch, pause the game and then read the
 * notification service. Resuming empties the schedule, so it has to be read during the pause. The
 * last test calls NotificationManager directly, without pausing.
 */
#include "core/hub/Marrow.h"
#include "device/notifications/LocalNotifications.h"
#include "save/SaveManager.h"
#include "services/ServicesPlay.h"
#include "services/notifications/NotificationManager.h"
#include "ui/popups/NavigationItem.h"
#include "ui/popups/PopupNavigationController.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

namespace {

constexpr std::string_view kNextWave = "5fc931a4-cad1-42f5-89ed-6edfafa100a1";
constexpr std::string_view kRepairEnd = "0e0c5359-2d31-4237-842c-7bf380a61d6a";

class NotificationsPlay : public ServicesPlay {
protected:
    static const auto& Pending() { return Service<LocalNotifications>().Pending(); }

    /// Each channel, with the hours until its notification fires.
    static std::map<std::string, long> Schedule() {
        std::map<std::string, long> hours;
        for (const auto& [channel, notification] : Pending()) {
            // Rounding absorbs the moments between scheduling and reading: a notification set for
            // 2 h that now has 1.999 h left still counts as 2. The map keeps one entry per
            // channel, so a second notification on the same channel would replace the first.
            hours[channel] = std::lround((notification.fireTime - Time::DeviceNow()).TotalHours());
        }
        return hours;
    }

    /// The two dates belong to the restaurant. Defines those that the shipped tables lack.
    void LaunchWithDates() {
        // The first launch is there to ask the loaded tables which ids they already define. The
        // added table is picked up by the relaunch, after which the dates can be set.
        LaunchIntoGame();
        Json variables = Json::Object();
        for (const std::string_view id : {kNextWave, kRepairEnd}) {
            if (SaveManager::ExistPersistentVariable(id)) continue;
            variables.Set(id, Json::Object({{"id", id}, {"type", "DateTime"}}));
        }
        AddAsset("tables/SaveManager/Variables/Dates.json",
                 Json::Object({{"collection", "Dates"}, {"variables", variables}}).Dump());
        game.Relaunch();
        UntilInGame();
    }
};

TEST_F(NotificationsPlay, PausingSchedulesAndResumingCancels) {
    LaunchWithDates();
    SaveManager::SetPersistentVariable(kNextWave, Time::DeviceNow().AddHours(2));
    game.SetPaused(true);
    // The map sorts by channel name, which puts the daily channels before the new wave. The wave's
    // 2 comes from the date set two hours ahead.
    EXPECT_THAT(Schedule(), ElementsAre(Pair("ChID_daily_notify_1", 12), Pair("ChID_daily_notify_2", 24),
                                        Pair("ChID_daily_notify_3", 36), Pair("ChID_daily_notify_4", 96),
                                        Pair("ChID_new_wave", 2)));
    game.SetPaused(false);
    EXPECT_THAT(Pending(), IsEmpty());

    SaveManager::SetPersistentVariable(kRepairEnd, Time::DeviceNow().AddHours(3));
    game.SetPaused(true);
    // The wave date from the first half still stands, so the count is four daily, one wave and one
    // repair: 6.
    EXPECT_THAT(Schedule(), AllOf(SizeIs(6), Contains(Pair("ChID_broken_activity_timer", 3))));
}

TEST_F(NotificationsPlay, SwitchInTheSettingsStopsTheSchedule) {
    LaunchIntoGame();
    Marrow::PopUp()->PushNavigationItem(Marrow::PopUp()->GetPopup<NavigationItem>("SettingsPopup"));
    game.Wait(1s);
    game.Tap("Notifications/Switch");
    // The default of -1 tells a preference that was never written from the 0 that switching off
    // stores.
    EXPECT_EQ(game.Pref("NotifcationsRegistered").AsInt(-1), 0);
    game.SetPaused(true);
    EXPECT_THAT(Pending(), IsEmpty());

    game.SetPaused(false);
    game.Tap("Notifications/Switch");
    game.SetPaused(true);
    EXPECT_THAT(Pending(), SizeIs(5));
}

TEST_F(NotificationsPlay, TutorialStepIsReportedAtOnePauseOnly) {
    LaunchIntoGame();
    // A negative step is one not yet reported. The pause reports it as 5 and stores it as 5, so
    // the second pause finds nothing left to send.
    Prefs().SetInt("FTUE", -5);
    for (const bool pause : {true, false, true}) game.SetPaused(pause);
    EXPECT_THAT(Calls("Backend.LogEvent"), Contains(HasSubstr(R"("tutorialPart":"5")")).Times(1));
    EXPECT_EQ(Prefs().GetInt("FTUE"), 5);
}

TEST_F(NotificationsPlay, GenericPathNeedsAnAgeNoLockTheSwitchAndAFutureTime) {
    LaunchIntoGame();
    const Ref<NotificationManager> manager = Marrow::Notifications();
    manager->CreateNotification(-1, "Late", "Title", "once");
    for (const auto& [key, blocking, allowing] :
         {std::tuple{"PlayerAge", 100, 30}, {"NOTIFLOCK", 1, 0}, {"NotifcationsRegistered", 0, 1}}) {
        // Each row blocks by one preference alone and then puts it back, so the next row isn't
        // refused for the previous row's reason.
        Prefs().SetInt(key, blocking);
        manager->CreateNotification(60, "Blocked", "Title", "once");
        Prefs().SetInt(key, allowing);
    }
    manager->CreateNotification(60, "", "Title", "daily_notify");
    // Five calls were made. A count of 1 shows that the one with a negative delay and the three
    // blocked ones added nothing, and that an empty second argument is accepted.
    ASSERT_THAT(Pending(), SizeIs(1));
    EXPECT_EQ(Pending()[0].notification.repeatInterval, TimeSpan::FromDays(1));

    manager->RequestPermission();
    game.Until([&] { return game.Logged("Permission granted"); }, 3s);
}

}  // namespace
