/*
 * Follows analytics from the call that sends an event to what reaches the backend. Events sent
 * before the backend is ready wait in a queue and are delivered once its dependency check
 * succeeds, while a player who is a minor or has opted out gets neither delivery nor queue. Other
 * tests cover launch, session and tutorial reports, values fetched from the database, sign-in
 * errors and the conversion steps. Several tests relaunch the game, because much of this is
 * decided at the start.
 */
#include "core/hub/Marrow.h"
#include "core/tutorial/TutorialManager.h"
#include "device/DeviceFacts.h"
#include "device/backend/LocalBackendSdk.h"
#include "save/SaveManager.h"
#include "services/ServicesPlay.h"
#include "services/analytics/ConversionValueUpdater.h"
#include "services/analytics/KNAnalytics.h"
#include "services/analytics/MWAnalyticsAdapter.h"
#include "services/attribution/SorrelManager.h"
#include "services/backend/CorbelManager.h"
#include "support/Videos.h"

using testing::AllOf;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

namespace {

using AnalyticsPlay = ServicesPlay;

TEST_F(AnalyticsPlay, EarlyEventsFollowTheOpenEventInOrderWithTheirOwnTimes) {
    // Holds the backend back before the launch, so that everything sent below has to wait.
    BeforeStart([] { Tell("Backend.CheckDependencies", Outcome::Stall); });
    LaunchIntoGame();
    // Taken just before sending. The five seconds that follow make the delivery time differ, so
    // the stamp must be the one from the Send call.
    const std::string sentAt = Time::DeviceNow().ToString("MM/dd/yyyy HH:mm:ss");
    KNAnalytics::Send("Early", {{"n", 3}, {"", "dropped"}, {"yes", true}, {"half", 0.5f}});
    KNAnalytics::Send("", {{"n", 1}});
    MWAnalyticsAdapter::SetUserProperty("colour", "teal");
    game.Wait(5s);
    ASSERT_THAT(Calls("Backend.LogEvent"), IsEmpty());

    Tell("Backend.CheckDependencies", Outcome::Succeed);
    game.Step(2);
    // Values arrive as text, so 3, true and 0.5f become "3", "True" and "0.5". The time, level and
    // user id go in front of the event's own parameters.
    const std::string early =
        R"(Early {"timeStamp":")" + sentAt + R"(","Level":"0","userID":"","n":"3","yes":"True","half":"0.5"})";
    // The open event is logged first even though the early event was sent while the backend was
    // stalled.
    EXPECT_THAT(Calls("Backend.LogEvent").front(), StartsWith("OnOpenApp"));
    EXPECT_EQ(Calls("Backend.LogEvent").back(), early);
    EXPECT_THAT(Events("Early"), SizeIs(1));
    EXPECT_EQ(Calls("Backend.SetUserProperty").back(), "colour=teal");
}

TEST_F(AnalyticsPlay, NothingOfAMinorOrOptedOutPlayerIsSentOrQueued) {
    LaunchIntoGame();
    int videos = 0;
    for (const auto& [key, value] : {std::pair{"PlayerAge", 17}, {"GDPROut", 1}, {"CCPAOut", 1}}) {
        // The old value is put back at the end of the pass, so each pass blocks sending for one
        // reason alone.
        const int adultValue = Prefs().GetInt(key);
        Prefs().SetInt(key, value);
        game.Relaunch();
        UntilInGame();
        KNAnalytics::Send("Secret");
        CorbelManager::SendEvents("Secret");
        MWAnalyticsAdapter::SessionStart();
        Marrow::Corbel()->EventLogin();
        Marrow::Ads()->ShowVideoAd({}, "waveAd");
        WatchVideo(game);
        EXPECT_THAT(Calls("Backend.LogEvent"), IsEmpty()) << key;
        EXPECT_THAT(Calls("Backend.CheckDependencies"), IsEmpty());
        // An empty call log could also mean that events are waiting to be sent later, so the
        // queues are checked as well.
        EXPECT_THAT(*CorbelManager::FIFOEvents, IsEmpty());
        EXPECT_THAT(*CorbelManager::FIFOProperties, IsEmpty());
        // The local count goes on although nothing is sent, and it survives the relaunches: 1, 2
        // and 3 over the passes.
        EXPECT_EQ(Prefs().GetInt("AdsWatched"), ++videos);
        Prefs().SetInt(key, adultValue);
    }
}

TEST_F(AnalyticsPlay, OnlyTheFirstLaunchIsAnnounced) {
    LaunchIntoGame();
    EXPECT_NE(Events("0_GameOpen").at(0)["Version"].AsString(), "");
    game.Relaunch();
    UntilInGame();
    EXPECT_THAT(Events("0_GameOpen"), IsEmpty());
    EXPECT_EQ(Prefs().GetInt("TotalSessions"), 3);

    // Runs the first connection directly as a routine, and allows it two seconds to mark
    // attribution as started.
    const auto attribution = FindObjectOfType<SorrelManager>();
    attribution->StartRoutine(attribution->FirstConnect());
    game.Until([] { return *SorrelManager::started; }, 2s);
}

TEST_F(AnalyticsPlay, SessionPropertiesCountWholeDaysSinceInstall) {
    LaunchIntoGame();
    MWAnalyticsAdapter::SessionStart();
    // 71 hours is one short of three days, so the install age must come out as 2 and not be
    // rounded up.
    game.MoveClock(71h);
    MWAnalyticsAdapter::SessionStart({{"chef", "otter"}});
    EXPECT_THAT(Calls("Backend.SetUserProperty"), IsSupersetOf({"user_total_sessions=2", "user_install_days=2",
                                                                "user_install_date=20250611", "chef=otter"}));
}

TEST_F(AnalyticsPlay, TutorialProgressIsReportedOnLeavingAndOnCompletion) {
    LaunchIntoGame();
    // Marks the tutorial as unfinished in the save, then relaunches so that the game starts in
    // that state.
    SaveManager::SetPersistentVariable(CorbelManager::FinishedTuto(), false);
    game.Relaunch();
    UntilInGame();
    // Progress is reported when the game loses focus; it is given back so that the next leaving
    // counts as a new one.
    const auto leaveAndReturn = [&] {
        game.SetFocus(false);
        game.SetFocus(true);
    };
    leaveAndReturn();
    EXPECT_THAT(Events("FTUE"), IsEmpty()) << "no block has finished";

    const TutorialBlock& block = TutorialManager::Block(TutorialKeys::Story);
    TutorialManager::UpdateLastFinishedBlock(block);
    leaveAndReturn();
    // Completion adds one event. Together with the one for the finished block that makes two, so
    // the leaving after it does not report completion again.
    SaveManager::SetPersistentVariable(CorbelManager::FinishedTuto(), true);
    leaveAndReturn();
    const std::vector<Json> events = Events("FTUE");
    ASSERT_THAT(events, SizeIs(2));
    EXPECT_EQ(events[0]["complete"].AsString(), "false");
    EXPECT_EQ(events[0]["stepTutorial"].AsInt(), block.order);
    EXPECT_EQ(events[1]["complete"].AsString(), "true");
}

TEST_F(AnalyticsPlay, DatabaseValuesThatDifferBecomePreferences) {
    AddAsset("scenes/Lone.json", R"({ "children": [{ "name": "Backend", "components": {
        "CorbelManager": { "usesDatabase": true, "usesRemoteConfig": true } } }] })");
    Launch("Lone");
    Prefs().SetString("same", "1");
    // Set after the launch but before any further frame, so that the fetch in the next five steps
    // finds it. Values are looked up under the device's id, inside "Corbel".
    Service<LocalBackendSdk>().SetDatabaseValue("Users/" + Service<DeviceFacts>().uniqueIdentifier,
                                                Json::Parse(R"({"Corbel": {"same": "1", "group": "b"}})"));
    game.Step(5);
    EXPECT_EQ(Prefs().GetString("group"), "b");
    // Only the value that differs from the stored preference is passed on as a user property.
    EXPECT_THAT(Calls("Backend.SetUserProperty"), AllOf(Contains("group=b"), Not(Contains("same=1"))));
    EXPECT_TRUE(CorbelManager::RemoteConfigInitialized());
}

TEST_F(AnalyticsPlay, SignInErrorsBecomeMessagesOrEvents) {
    LaunchIntoGame();
    int failures = 0;
    Marrow::Corbel()->AuthOnSignInFailure.Add([&](const void*, const AccountEventArgs&) { ++failures; });
    std::string message;
    for (const AuthError error : {AuthError::WrongPassword, AuthError::NetworkRequestFailed}) {
        const BackendTask task{BackendTask::Status::Faulted, {{"no", error}}};
        Marrow::Corbel()->CorbelErrorHandler().HandleServerCommunicationErrors(task, "SignIn", message);
        // The network error leaves the message alone, so the second pass still sees the text of
        // the wrong password; that error shows up as an event instead. Both raise the failure
        // event.
        EXPECT_EQ(message, "That password isn't right.");
    }
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(Events("CloudException").at(0)["Exception"].AsString(), "NetworkRequestFailed");

    for (const char letter : {'a', 'b', 'c'}) Marrow::Corbel()->DebugLog(std::string(8000, letter));
    // The line of 8000 b's and its line break come before the first c, which gives 8001. Had the
    // a's been kept, it would be 16002.
    EXPECT_EQ(Marrow::Corbel()->LogText().find('c'), 8001u) << "whole lines go, the oldest first";
}

TEST(ConversionValue, IsTheLastThresholdReached) {
    using namespace ConversionValueUpdater;
    // The result is the index of the last threshold not above the count: 10 is the threshold at
    // index 2, so 9 still gives 1. Below the first threshold, 0, it is -1.
    for (const auto& [count, step] : {std::pair{-1, -1}, {0, 0}, {9, 1}, {10, 2}, {299, 6}, {300, 7}}) {
        EXPECT_EQ(GetPosition(count, adsConversionValue), step) << count;
    }
}

}  // namespace
