/*
 * Sets a timer on the game clock and reports the day's blocks and periods to a label or to the
 * log. SetTimer and OnStart both go through Schedule, one with a new due time and the other with
 * the stored one. The stored key links the two runs: SetTimer writes it and TimeUp deletes it. The
 * query buttons only read the clock and its configuration.
 */
#include "qa/scenes/TimeTest.h"

#include "core/hub/Marrow.h"
#include "core/time/NTimeManager.h"
#include "core/time/TimeConfiguration.h"
#include "device/Preferences.h"
#include "engine/Time.h"
#include "engine/base/Log.h"
#include "engine/widgets/Text.h"

namespace {

// The switch has no default: `none` and a value outside the enum both end at the final return.
std::string_view PeriodName(eDayPeriods period) {
    switch (period) {
        case eDayPeriods::Sunrrise: return "Sunrrise";
        case eDayPeriods::Day: return "Day";
        case eDayPeriods::Night: return "Night";
        case eDayPeriods::none: break;
    }
    return "none";
}

}  // namespace

void TimeTest::Describe(Schema<TimeTest>& s) {
    s.Field("feedback", &TimeTest::feedback);
    s.Field("prefKey", &TimeTest::prefKey);
    s.Action("SetTimer", &TimeTest::SetTimer);
    s.Action("GetPeriodNameByBlock", &TimeTest::GetPeriodNameByBlock);
    s.Action("GetTotalDays", &TimeTest::GetTotalDays);
    s.Action("GetArrangedInfo", &TimeTest::GetArrangedInfo);
    s.Action("GetCurrentBlock", &TimeTest::GetCurrentBlock);
    s.Action("GetTotalBlockByPeriod", &TimeTest::GetTotalBlockByPeriod);
}

void TimeTest::OnStart() {
    // No key means that no timer is pending, either because none was set or because the last one
    // has fired.
    if (!Prefs().HasKey(prefKey)) return;
    const std::string stored = Prefs().GetString(prefKey);
    const std::optional<DateTime> due = DateTime::Parse(stored);
    // An unreadable due time is left where it is, for a tester to look at; it schedules nothing.
    if (!due) return Log::Fault("TimeTest: the stored due time \"{}\" is no date", stored);
    Schedule(*due);
}

void TimeTest::SetTimer() {
    const DateTime due = Time::DeviceNow().AddSeconds(5);
    Schedule(due);
    // Stored even if Schedule found no clock, so the next start can try again. The text must stay
    // readable by DateTime::Parse, which OnStart uses on it.
    Prefs().SetString(prefKey, due.ToString());
}

void TimeTest::Schedule(DateTime due) {
    const Ref<NTimeManager> clock = Marrow::TimeManager();
    if (!clock) return Log::Fault("TimeTest: there is no game clock to schedule the timer on");
    // The clock may run its task on another thread; the time-up step waits for the main one.
    clock->ScheduleNewTask({this, [this] { NTimeManager::ExecuteInUpdate({this, &TimeTest::TimeUp}); }}, due);
}

void TimeTest::TimeUp() {
    if (feedback) feedback->SetText("Time Up");
    // Without this, OnStart would schedule the same past time again at the next start.
    Prefs().DeleteKey(prefKey);
}

void TimeTest::GetPeriodNameByBlock(int index) {
    const Ref<TimeConfiguration> config = NTimeManager::Config();
    if (feedback)
        feedback->SetText(std::string(PeriodName(config ? config->GetPeriobByBlockIndex(index) : eDayPeriods::none)));
}

void TimeTest::GetTotalDays() {
    const Ref<NTimeManager> clock = Marrow::TimeManager();
    // Shows 0 when there is no clock.
    if (feedback) feedback->SetText(std::to_string(clock ? clock->DayLenght() : 0));
}

void TimeTest::GetArrangedInfo() {
    const Ref<TimeConfiguration> config = NTimeManager::Config();
    if (!config) return Log::Fault("TimeTest: there is no day configuration");
    for (const TimeManagementUI& block : config->GetArrangedTimeDay()) Log::Info("{}", PeriodName(block.ownerPeriod));
}

void TimeTest::GetCurrentBlock() {
    const Ref<TimeConfiguration> config = NTimeManager::Config();
    if (!config) return Log::Fault("TimeTest: there is no day configuration");
    // The time of day gives a block index, and the index then gives the period's name.
    const int block = config->GetCurrentTimePeriod(NTimeManager::CurrentTime());
    Log::Info("Curernt Block : {}", block);
    Log::Info("Curren Period Name : {}", PeriodName(config->GetPeriobByBlockIndex(block)));
}
