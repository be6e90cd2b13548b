/*
 * Drives the rules that decide whether an activity may appear: hours, calendar, saved variables,
 * items, appear windows and the forced list. Tests on the game fixture write activities as JSON,
 * launch, then move the clock or change saved values and ask the activity's exclusions for an
 * answer. The calendar and hour types are also tested on their own, built straight from JSON
 * without a launch. Activities must be added before Start, which turns them into the scene tables
 * that the game loads.
 */
#include "core/time/NTimeManager.h"
#include "device/Preferences.h"
#include "narrative/NarrativePlay.h"
#include "narrative/availability/NActivitiesAppearDates.h"
#include "narrative/availability/NActivityExclusionsManager.h"
#include "narrative/calendar/NDateModifierReference.h"
#include "save/SaveManager.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr const char* kAppearDates = "Activities:ActivitiesAppearDates";

// Takes the parsed value without a check, so the text has to be a date. A date without a time
// stands for midnight, as the whole-day cases below rely on.
DateTime At(std::string_view text) {
    return DateTime::Parse(text).value();
}

// Reads a modifier through the same JSON form that activities use, so it can be tested without any
// activity. The JSON may be one group or an array of groups.
NDateModifier Modifier(std::string_view json) {
    return FromJson<NDateModifier>(Json::Parse(json));
}

class Availability : public NarrativePlay {
protected:
    // MoveClock takes a distance, not a time, so the target is turned into the difference from the
    // current time. The difference may be negative, which lets the cases go back as well as
    // forward.
    void SetNow(std::string_view time) { game.MoveClock((At(time) - NTimeManager::CurrentTime()).TotalSeconds()); }
    // Asks the rules directly. No scene has to be entered, so chance, conflicts and forced ids
    // play no part in the answer.
    static bool IsAvailable(int id) { return Activity(id).exclusions.IsUnlocked(); }
};

// Ranges include both ends and wrap when the first value is larger: hours 22 to 3 run through
// 03:59, and months 11 to 2 take in February. A year in a date is ignored, so a 2023 range also
// holds in 2025. Month and weekday ranges count from 1, but their "multiple" lists count from 0:
// month 11 is November in a range and December in a list, and Sunday is 7 in a range and 6 in a
// list.
TEST_F(Availability, FollowsTheClockAndTheCalendar) {
    struct Case {
        const char* rules;
        std::vector<const char*> inside;
        std::vector<const char*> outside;
    };
    // No rules means available at any tested time, while an empty timeInterval means closed.
    // Within one group each field must match, but one matching group is enough: 2025-07-01 15:00
    // passes by the second group, and 2025-07-11 09:30 fails both, being neither in June nor on
    // the first.
    const Case cases[] = {
        {"", {"2025-06-11 00:00:00", "2025-06-11 23:59:59"}, {}},
        {R"("timeInterval": [])", {}, {"2025-06-11 12:00"}},
        {R"("timeInterval": [8, 10])", {"2025-06-11 08:00", "2025-06-11 10:59:59"}, {"2025-06-11 11:00"}},
        {R"("timeInterval": [[0, 1], [23, 23]])", {"2025-06-11 01:30", "2025-06-11 23:00"}, {"2025-06-11 02:00"}},
        {R"("dateModifier": {"hour": {"range": [22, 3]}})",
         {"2025-06-11 22:00", "2025-06-12 00:00", "2025-06-12 03:59"},
         {"2025-06-11 21:59", "2025-06-12 04:00"}},
        {R"("dateModifier": {"date": ["2023-03-01", "2023-03-31"]})",
         {"2024-03-01", "2024-03-31", "2025-03-01", "2025-03-31"},
         {"2024-02-29", "2024-04-01", "2025-02-28"}},
        {R"("dateModifier": {"date": ["02-29", "02-29"]})", {"2028-02-29"}, {"2025-02-28", "2025-03-01"}},
        {R"("dateModifier": {"date": ["12-20", "01-10"]})",
         {"2024-12-20", "2024-12-31", "2025-01-10"},
         {"2024-12-19", "2025-01-11"}},
        {R"("dateModifier": {"month": {"range": [11, 2]}})", {"2025-11-01", "2025-02-28"}, {"2025-03-01"}},
        {R"("dateModifier": {"month": {"multiple": [0, 11]}})", {"2025-01-05", "2025-12-05"}, {"2025-11-05"}},
        {R"("dateModifier": {"monthDay": {"range": [25, 5]}})", {"2025-05-31", "2025-06-05"}, {"2025-06-06"}},
        {R"("dateModifier": {"weekDay": {"range": [5, 7]}})", {"2025-06-13", "2025-06-15"}, {"2025-06-16"}},
        {R"("dateModifier": {"weekDay": {"multiple": [6]}})", {"2025-06-15"}, {"2025-06-14"}},
        {R"("dateModifier": {"event": {"waitDays": 6, "showDays": 1}})", {"2025-06-15"}, {"2025-06-14", "2025-06-16"}},
        {R"("dateModifier": [{"month": {"range": [6, 6]}, "hour": {"multiple": [9]}}, {"monthDay": {"multiple": [1]}}])",
         {"2025-06-11 09:30", "2025-07-01 15:00"},
         {"2025-06-11 10:00", "2025-07-11 09:30"}},
        {R"("dateModifierMode": "Preset", "dateModifierPreset": {"dateModifier": {"hour": {"range": [9, 17]}}})",
         {"2025-06-11 17:30"},
         {"2025-06-11 18:00"}},
        {R"("dateModifierMode": "Preset")", {}, {"2025-06-11"}},
    };
    int id = 1000;
    // The activities are added in table order, so the first case gets id 1001. This has to happen
    // before Start, which writes the tables.
    for (const Case& each : cases) Add(++id, each.rules);
    Start();

    // Starting again from the same number pairs each case with the activity made for it above.
    id = 1000;
    for (const Case& each : cases) {
        ++id;
        for (const bool expected : {true, false}) {
            for (const char* time : expected ? each.inside : each.outside) {
                SetNow(time);
                EXPECT_EQ(IsAvailable(id), expected) << each.rules << " at " << time;
            }
        }
    }
    // Preset mode without a preset closes the activity and logs this message.
    EXPECT_TRUE(game.Logged("has Date Modifier Mode set to Preset but there's no preset assigned"));
}

// Each required variable rule must hold, while one optional rule is enough. With Test:Count at 3,
// "> 3" fails the second case although ">= 3" holds. Text compares with regard to case, and "<" on
// text is false. Values of different types never satisfy the rule here, not even NotEquals, as the
// Int and Bool case shows.
TEST_F(Availability, FollowsSavedVariablesAndItems) {
    const std::pair<const char*, bool> cases[] = {
        {R"("requiredSMVariables": ["Test:Count >= 3", "Test:Count < 4", "Test:Seen == false"])", true},
        {R"("requiredSMVariables": ["Test:Count >= 3", "Test:Count > 3"])", false},
        {R"("optionalSMVariables": ["Test:Seen == True", "Test:Count != 0"])", true},
        {R"("optionalSMVariables": ["Test:Seen == True"])", false},
        {R"("requiredSMVariables": ["Test:Share <= 0.5", "Test:Word == kelp soda", "Test:Word != Kelp soda"])", true},
        {R"("requiredSMVariables": ["Test:Word < zzz"])", false},
        {R"("requiredSMVariables": ["Test:Precise == 0.5"])", false},
        {R"("requiredSMVariables": ["Test:When == 04/03/2025 15:30:00", "Test:When < 05/03/2025"])", true},
        {R"("requiredSMVariables": [{"variableGUID": "Test:Count", "compareOperator": "LessThan",
             "comparisonMode": "Variable", "comparedVariableGUID": "Test:Limit"}])",
         true},
        {R"("requiredSMVariables": [{"variableGUID": "Test:Count", "compareOperator": "NotEquals",
             "comparisonMode": "Variable", "comparedVariableGUID": "Test:Seen"}])",
         false},
        {R"("requiredItems": [{"type": "Items", "name": "test_ticket"}])", true},
        {R"("requiredItems": [{"type": "Items", "id": 901}])", false},
        {R"("requiredItems": [{"type": "Items", "id": 900, "mode": "GreaterThan", "quantity": 2}])", false},
        {R"("requiredItems": [{"type": "Items", "id": 900, "mode": "SmallerThan", "quantity": 3}])", true},
        {R"("requiredItems": [{"type": "Items", "id": 901, "mode": "Equals", "quantity": 0}])", true},
        {R"("excludedItems": [{"type": "Items", "id": 900}])", false},
        {R"("excludedItems": [{"type": "Items", "id": 901}], "consumableItems": [{"id": 901}])", true},
    };
    int id = 1000;
    for (const auto& [rules, expected] : cases) Add(++id, rules);
    Start();
    // Gives the player two of item 900, so "GreaterThan 2" fails and "SmallerThan 3" holds. Item
    // 901 stays unowned, which counts as a quantity of 0. Listing it under consumableItems does
    // not close the last case.
    game.SetVar("Items:Items_900_test_ticket", "2");

    id = 1000;
    for (const auto& [rules, expected] : cases) EXPECT_EQ(IsAvailable(++id), expected) << rules;
    EXPECT_TRUE(game.Logged("Cannot compare Int type with Bool type."));
}

// A missing variable, a value that does not fit its variable's type and a missing item each close
// their own activity. The scene still loads and shows the healthy one, and the three faults are
// reported rather than swallowed.
TEST_F(Availability, MissingDataIsAFaultThatOnlyKeepsItsActivityAway) {
    Add(1001, R"("requiredSMVariables": ["Test:Gone == 1"])");
    Add(1002, R"("requiredSMVariables": ["Test:Count == many"])");
    Add(1003, R"("requiredItems": [{"type": "Items", "name": "gone"}])");
    Add(1004);
    Start();

    EXPECT_THAT(Enter(1), ElementsAre(1004));
    // The expected faults have to be taken here, and the exact count shows that none is reported
    // twice.
    EXPECT_THAT(game.TakeFaults(), SizeIs(3));
}

// In this mode an activity without a window stays away. Once set, the window is open from its
// first second through its last: 18:00:00 is inside and 18:00:01 is not.
TEST_F(Availability, AnAppearWindowIncludesBothEndsAndSurvivesARelaunch) {
    Add(1001, R"("availabilityMode": "WaitForAppearDateSet")");
    Start();
    EXPECT_FALSE(IsAvailable(1001));

    Activity(1001).exclusions.SetAppearDateRange({At("2025-07-01 10:00"), At("2025-07-02 18:00")});
    // Compares the whole saved text, because this is the form that players' saves hold. A change
    // to the date format or the member names shows up here.
    EXPECT_EQ(game.Var(kAppearDates),
              R"({"members":[{"activityId":1001,"dateRange":"start: 2025-07-01 10:00:00.0000000, )"
              R"(end: 2025-07-02 18:00:00.0000000","recentlySet":true}]})");
    // After the relaunch the window can only come from the save, so the moments below also test
    // reading it back.
    game.Relaunch();

    const std::pair<const char*, bool> moments[] = {{"2025-07-01 09:59:59", false},
                                                    {"2025-07-01 10:00:00", true},
                                                    {"2025-07-02 18:00:00", true},
                                                    {"2025-07-02 18:00:01", false}};
    for (const auto& [time, expected] : moments) {
        SetNow(time);
        EXPECT_EQ(IsAvailable(1001), expected) << time;
    }
}

// Both rules of this activity fail, so it can be available only through the forced list. Removing
// it from the list brings the rules back into force.
TEST_F(Availability, TheForcedListBeatsEveryRuleAndKeepsIdsThatItDoesNotKnow) {
    Add(1001, R"("timeInterval": [], "requiredSMVariables": ["Test:Seen == True"])");
    Start();
    // Id 5001 belongs to no activity in this test. It is stored before the list is edited, so
    // adding and removing 1001 must leave it in place, down to the exact text compared at the end.
    Prefs().SetString("NActivityExclusionsStoredData", R"({"exclusions":[{"activityID":5001}]})");

    NActivityExclusionsManager::AddForcedActivity(Activity(1001));
    game.Relaunch();
    EXPECT_TRUE(IsAvailable(1001));

    NActivityExclusionsManager::RemoveForcedActivity(Activity(1001));
    EXPECT_FALSE(IsAvailable(1001));
    EXPECT_EQ(NActivityExclusionsManager::RawStoredData(), R"({"exclusions":[{"activityID":5001}]})");
}

// Two degrees of damage are told apart. A readable list with a bad range gives that activity the
// default range and a log line, while text that is not whole JSON is copied to a separate
// preference, so the data is not lost.
TEST_F(Availability, DamagedAppearDatesLoseNothing) {
    Add(1001);
    Start();
    NActivitiesAppearDates::SetActivitiesAppearDatesRawData(
        R"({"members":[{"activityId":1001,"dateRange":"start: soon, end: later"}]})");
    EXPECT_EQ(NActivitiesAppearDates::GetDate(1001), NDateRange::Default());
    EXPECT_TRUE(game.Logged("Cannot read the dates"));

    NActivitiesAppearDates::SetActivitiesAppearDatesRawData(R"({"members":[{"act)");
    EXPECT_TRUE(IsAvailable(1001));
    // One fault covers both halves of the test, so the two kinds of damage do not each raise one.
    EXPECT_THAT(game.TakeFaults(), SizeIs(1));
    EXPECT_EQ(game.Pref("ActivitiesAppearDates_Unreadable").AsString(), R"({"members":[{"act)");
}

// Despite its name, TimeRemaining gives a date and not a duration. At 12:30 an open range of 9 to
// 17 yields 13:00, the next matching hour, and not the current moment. Hours 22 to 3 on a Monday
// yield Monday 00:00, since hour 0 is in the wrapped range. A group that can never match, such as
// 31 February, is passed over; if no group can match, the given time comes back unchanged.
TEST_F(Availability, FindsTheNearestComingDate) {
    Start();
    const DateTime now = At("2025-06-11 12:30");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"hour": {"range": [9, 17]}})", "2025-06-11 13:00"},
        {R"({"hour": {"range": [9, 11]}})", "2025-06-12 09:00"},
        {R"({"weekDay": {"multiple": [0]}, "hour": {"range": [22, 3]}})", "2025-06-16 00:00"},
        {R"({"date": ["02-29", "02-29"]})", "2028-02-29 00:00"},
        {R"([{"month": {"range": [2, 2]}, "monthDay": {"multiple": [31]}}, {"month": {"range": [1, 1]}}])",
         "2026-01-01 00:00"},
        {R"({"month": {"range": [2, 2]}, "monthDay": {"multiple": [31]}})", "2025-06-11 12:30"},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(Modifier(json).TimeRemaining(now).ToString(), At(expected).ToString()) << json;
    }
}

// The clock stands on the 31st so that a month with fewer days forces a correction: February gives
// the 28th and November the 30th. End dates run to the last second of the last hour, so hours up
// to 17 end at 17:59:59. The latest end is that of February in the following year, which is a leap
// year and so ends on the 29th.
TEST_F(Availability, StartAndEndDatesAreAlwaysOnTheCalendar) {
    Start();
    SetNow("2027-05-31 12:00");
    const NDateModifier modifier = Modifier(R"([{"month": {"range": [2, 2]}}, {"month": {"range": [11, 1]}},
                                                {"date": ["06-01", "06-15"], "hour": {"range": [9, 17]}}])");

    EXPECT_EQ(modifier.GetStartDate(), At("2027-02-28 00:00"));
    EXPECT_EQ(modifier.FindNearestEndDate(), At("2027-06-15 17:59:59"));
    EXPECT_EQ(modifier.FindLatestEndDate(), At("2028-02-29 23:59:59"));
    EXPECT_EQ(modifier.groups[1].FindStartDate(), At("2027-11-30 00:00"));
}

// The month list begins at the month asked for and wraps, so 03-30 to 05-02 seen from April gives
// 4, 5, 3. Days are cut to the month, so 27 to 31 gives 27 and 28 in February 2025. Weekdays do
// not thin out the days: 1 and 2 May 2025 are a Thursday and a Friday, yet both are listed for a
// Sunday and Monday group.
TEST(DateModifier, ListsTheMonthsDaysAndHoursOfAGroup) {
    const NDateModifier modifier = Modifier(R"([{"date": ["03-30", "05-02"], "weekDay": {"multiple": [6, 0]}},
                                                {"monthDay": {"range": [27, 31]}, "weekDay": {"range": [1, 2]}}])");
    EXPECT_THAT(modifier.groups[0].GetFullMonthLapse(4), ElementsAre(4, 5, 3));
    EXPECT_THAT(modifier.groups[0].GetFullDayLapse(3, 2025), ElementsAre(30, 31));
    EXPECT_THAT(modifier.groups[0].GetFullDayLapse(5, 2025), ElementsAre(1, 2));
    EXPECT_THAT(modifier.groups[1].GetFullDayLapse(2, 2025), ElementsAre(27, 28));
    // This group has no hour rule, so the list starts at the given hour and goes on past midnight:
    // 23, then 0.
    EXPECT_EQ(modifier.groups[1].GetFullHourLapse(23).at(1), 0);
    // Monday is in both groups but is listed once, and the second group adds only Tuesday.
    EXPECT_THAT(modifier.GetWeekdays(), ElementsAre(WeekDay::Monday, WeekDay::Sunday, WeekDay::Tuesday));
}

// In Preset mode the questions go to the preset's groups, and the index is that of the matching
// group: 02:00 matches the second, so 1. Groups with hours alone have no end date and give
// DateTime::Max. A condition can be compared with text or with a bool, and an unknown name does
// not match.
TEST(DateModifier, AReferenceForwardsToItsPresetAndItsConditions) {
    NDateModifierPreset preset;
    preset.dateModifier = Modifier(R"([{"hour": {"multiple": [1]}}, {"hour": {"multiple": [2]}}])");
    auto reference = FromJson<NDateModifierReference>(Json::Parse(R"({"mode": "Preset", "conditions": {"groups": [
        {"conditionFlags": "Boolean", "internalBoolean": {"condition": {"conditionName": "sale", "active": true}}}]}})"));
    reference.modifierPreset = &preset;

    EXPECT_EQ(reference.GetModifierGroupIndexInRange(At("2025-06-11 02:00")), 1);
    EXPECT_FALSE(reference.TimeInRange(At("2025-06-11 03:00")));
    EXPECT_EQ(reference.FindNearestEndDate(), DateTime::Max());
    EXPECT_TRUE(reference.CompareCondition("sale", "True"));
    EXPECT_FALSE(reference.CompareCondition("sale", false));
    EXPECT_FALSE(reference.CompareCondition("other", true));
}

// Runs are kept as short as possible in number. Clearing hour 7 in 6 to 9 leaves the two runs 6
// and 8 to 9, and setting it again must join them into one and not leave three neighbours.
TEST(TimeInterval, EditingABlockSplitsAndJoinsRuns) {
    auto interval = FromJson<NTimeInterval>(Json::Parse("[6, 9]"));
    interval.SetBlockState(7, false);
    EXPECT_THAT(interval.intervals, SizeIs(2));
    EXPECT_THAT(interval.GetAllBlocks(), ElementsAre(6, 8, 9));
    interval.SetBlockState(7, true);
    EXPECT_THAT(interval.intervals, SizeIs(1));
}

}  // namespace
