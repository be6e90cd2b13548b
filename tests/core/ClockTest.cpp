/*
 * Checks the game's clock, its queued and dated tasks, the time source and the division of a day
 * into periods, on a device clock that the tests move themselves. The ClockTest cases share one
 * spawned manager, which runs tasks as frames pass, and one callback whose runs are counted.
 * Snapshot preferences and a simulated time steer what the clocks report.
 */
#include <thread>

#include "core/CoreTest.h"
#include "core/time/DatesManager.h"
#include "core/time/NTimeManager.h"
#include "core/time/TimeConfiguration.h"
#include "core/time/TimeObject.h"
#include "core/time/TimeSource.h"
#include "device/Datagrams.h"
#include "device/Preferences.h"
#include "device/Settings.h"

namespace {

using testing::ElementsAre;

struct ClockTest : CoreTest {
    void Ring() { ++rings; }
    // Counts from the game's clock, not the device's, so an offset in force would shift the date
    // too.
    void Schedule(double seconds) { manager->ScheduleNewTask(ring, NTimeManager::CurrentTime().AddSeconds(seconds)); }

    Ref<NTimeManager> manager = Spawn<NTimeManager>();
    // The same callback is used to schedule and to revoke, which gives RemoveActiveTask something
    // to match.
    Callback<> ring{this, &ClockTest::Ring};
    int rings = 0;
};

TEST_F(ClockTest, OnlyWholeDaysOfTheOffsetMoveToday) {
    const DateTime now = Time::DeviceNow();
    // The days are the hours divided by 24 with the fraction dropped toward zero: 23 gives 0, 26
    // gives 1 and -30 gives -1, not -2. With 23 hours, Today can therefore lag behind the date of
    // CurrentTime.
    for (const auto& [hours, days] : {std::pair{0, 0}, {23, 0}, {26, 1}, {-30, -1}}) {
        NTimeManager::OverwriteCurrentTime(TimeSpan::FromHours(hours));
        EXPECT_EQ(NTimeManager::CurrentTime(), now.AddHours(hours));
        EXPECT_EQ(NTimeManager::Today(), now.Date().AddDays(days));
    }
    NTimeManager::OverwriteCurrentTime(DateTime(2030, 1, 2));
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2030, 1, 2));
}

TEST_F(ClockTest, RunsOnFromARestoredSnapshot) {
    const DateTime snapshot(2020, 3, 4, 5);
    Prefs().SetString("SnapShotDateTime", snapshot.ToString());
    // With just the snapshot's date set, the clock stands still, even an hour later.
    clock.Move(TimeSpan::FromHours(1));
    EXPECT_EQ(NTimeManager::CurrentTime(), snapshot);

    // This marks the device time from which the snapshot's clock runs: 4 March 05:00 plus two days
    // falls on 6 March.
    Prefs().SetString("SnapShotRealTime", Time::DeviceNow().ToString());
    clock.Move(TimeSpan::FromDays(2));
    EXPECT_EQ(NTimeManager::CurrentTime(), snapshot.AddDays(2));
    EXPECT_EQ(NTimeManager::Today(), DateTime(2020, 3, 6));

    // A date that cannot be read makes the clock fall back to the device's time.
    Prefs().SetString("SnapShotDateTime", "soon");
    EXPECT_EQ(NTimeManager::CurrentTime(), Time::DeviceNow());
}

TEST_F(ClockTest, AQueuedActionThatFailsDoesNotDropTheRest) {
    // Queues from another thread and joins it, so all three actions are waiting before the first
    // frame.
    std::thread([&] {
        NTimeManager::ExecuteInUpdate([] { throw std::runtime_error("spilt"); });
        NTimeManager::ExecuteInUpdate(nullptr);
        NTimeManager::ExecuteInUpdate([&] {
            Ring();
            // An action queued by a running action waits for a later frame, which is why the count
            // is 1 first and 2 afterwards.
            NTimeManager::ExecuteInUpdate(ring);
        });
    }).join();
    Frames();
    EXPECT_EQ(rings, 1);
    // The single fault is the thrown one; the null action adds none.
    EXPECT_EQ(TakeFaults().size(), 1u);
    Frames(2);
    EXPECT_EQ(rings, 2);
}

TEST_F(ClockTest, ATaskRunsAtItsDateAndCanBeRevokedWhenScheduledAgain) {
    Schedule(0.9);
    // Less than a second ahead is treated as due, so the task has run before Schedule returns.
    EXPECT_EQ(rings, 1);
    Schedule(2);
    Wait(1.9);
    EXPECT_EQ(rings, 1);
    Wait(0.2);
    EXPECT_EQ(rings, 2);

    Schedule(1);
    Schedule(2);
    // Two tasks share the callback, and revoking removes the one due at 1 s. Nothing rings by 1.5
    // s, and the other rings at 2 s.
    manager->RemoveActiveTask(ring);
    Wait(1.5);
    EXPECT_EQ(rings, 2);
    Wait(1);
    EXPECT_EQ(rings, 3);
}

TEST_F(ClockTest, ATaskAMonthAheadWaitsAndGoesWithItsManager) {
    Schedule(TimeSpan::FromDays(30).TotalSeconds());
    Schedule(2);
    Wait(1);
    // The 2 s task falls due during the last wait. It must be gone with its manager and not pass
    // to the new one.
    manager->Owner().Destroy();
    Spawn<NTimeManager>();
    Wait(2);
    EXPECT_EQ(rings, 0);
}

TEST_F(ClockTest, NamedDatesUseTheFrameworksKeys) {
    EXPECT_EQ(DatesManager::GetDate("SceneShuffle"), DateTime::Min());
    DatesManager::UpdateDate("SceneShuffle", DateTime(2025, 1, 2));
    // A numbered key stores the name, and the name is itself the key of the date.
    EXPECT_EQ(Prefs().GetString("SavedDateKey_0"), "SceneShuffle");
    EXPECT_EQ(Prefs().GetString("SceneShuffle"), "2025-01-02 00:00:00.0000000");
}

/// Answers with the first `length` bytes of a reply.
struct TimeServer : Datagrams {
    Reply Exchange(const std::string& host, std::uint16_t, std::span<const std::uint8_t> request, int) override {
        EXPECT_EQ(request.size(), 48u);
        EXPECT_EQ(request[0], 0x1B);
        asked.push_back(host);
        std::vector<std::uint8_t> bytes(48);
        // Bytes 40 to 43 hold whole seconds and 44 to 47 the fraction: 0xE0000000 is 3,758,096,384
        // and 0x80000000 is one half, which gives the 3,758,096,384,500 ms expected below.
        bytes[40] = 0xE0;
        bytes[44] = 0x80;
        bytes.resize(length);
        return {bytes, {}};
    }

    // Starts too short to reach the time at byte 40, so the first exchange has to fail.
    std::size_t length = 20;
    std::vector<std::string> asked;
};

TEST_F(ClockTest, AShortNetworkReplyIsAFailureAndTheOtherServerIsTried) {
    EXPECT_EQ(TimeSource::NtpTime(), -1) << "no server is set";
    TimeServer& server = Provide<Datagrams, TimeServer>();
    Service<Settings>().Set("timeServer", "first");
    Service<Settings>().Set("secondTimeServer", "second");
    App::On(Phase::FrameEnd).Add(TimeSource::UpdateCache);
    Wait(1.5);
    EXPECT_EQ(TimeSource::Now(), Time::DeviceNow());

    server.length = 48;
    Wait(3);
    // One request to each server, in order: the failure of the first leads to the second. Counted
    // from 1900, the seconds it sends fall in 2019.
    EXPECT_THAT(server.asked, ElementsAre("first", "second"));
    EXPECT_EQ(TimeSource::Now().Year(), 2019);
    EXPECT_EQ(TimeSource::NtpTime(), 3'758'096'384'500.0);
}

TEST_F(ClockTest, TheSourcesDayTurnsAtEight) {
    TimeSource::SetSimulatedTime(DateTime(1900, 1, 9, 7, 59));
    EXPECT_EQ(TimeSource::Day(), 9);
    TimeSource::SetSimulatedTime(DateTime(1900, 1, 9, 8));
    EXPECT_EQ(TimeSource::Day(), 10);
}

TEST_F(ClockTest, TheSourcesDayNumberTurnsAtMidnightToTheTick) {
    const DateTime midnight(2024, 3, 2);
    struct Case {
        TimeSpan before;
        int today;
    };
    // Two minutes and one tick before midnight still belong to the old day; midnight itself starts
    // the new one. Day stays the same throughout, because all three moments lie between eight on 1
    // March and eight on 2 March.
    for (const auto& [before, today] : {Case{TimeSpan(0, 2, 0), 45352}, {TimeSpan::FromTicks(1), 45352}, {{}, 45353}}) {
        clock.Move(midnight - before - Time::DeviceNow());
        TimeSource::SetSimulatedTime(midnight - before);
        EXPECT_EQ(TimeSource::Today(), today) << before.ToString();
        EXPECT_EQ(TimeSource::Day(), 45352) << "the source's day turns at eight, " << before.ToString();
    }
}

TEST(TimeConfigurationTest, DividesTheDayIntoPeriodsInTheirStoredOrder) {
    TimeConfiguration config;
    // Periods take up blocks in list order: 8 for Night are blocks 0 to 7, and 10 for Day are 8 to
    // 17. Blocks from 18 on belong to none, though the arranged day still has 24.
    config.colorByPeriod = {{.blocksOnDay = 8, .ownerPeriod = eDayPeriods::Night},
                            {.blocksOnDay = 10, .ownerPeriod = eDayPeriods::Day}};
    using enum eDayPeriods;
    for (const auto& [block, period] : {std::pair{-1, none}, {0, Night}, {7, Night}, {8, Day}, {17, Day}, {18, none}}) {
        EXPECT_EQ(config.GetPeriobByBlockIndex(block), period) << block;
        // Block -1 is a valid question to the lookup but no index into the arranged list.
        if (block >= 0) {
            EXPECT_EQ(config.GetArrangedTimeDay()[block].ownerPeriod, period) << block;
        }
    }
    EXPECT_EQ(config.GetArrangedTimeDay().size(), 24u);
    EXPECT_EQ(config.GetBlocksPerPeriod(Sunrrise), 0);
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2000, 1, 2, 13, 30)), 13);
    // 21:30 is two and a half hours before 2000 begins, and the fraction is dropped toward zero,
    // which gives -2 and not 21.
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(1999, 12, 31, 21, 30)), -2);
    EXPECT_EQ((TimeObject{1.5, TimeObjectType::Minutes}.Duration()), TimeSpan(0, 1, 30));
}

}  // namespace
