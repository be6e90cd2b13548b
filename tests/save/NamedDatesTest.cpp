/*
 * Checks that dates kept under names survive being saved and loaded. Numbered preference slots
 * hold the names, and each name is in turn the key of its date text. Loading walks the slots from
 * 0 to the first gap, and saving writes them anew without holes.
 */
#include "save/SaveTest.h"
#include "save/dates/DateEvents.h"

using namespace testing;

namespace {

using SavedDates = SaveTest;

// Seven ticks fill the last decimal place, so a format that drops precision would show.
const DateTime kDate = DateTime(2025, 6, 1, 13) + TimeSpan::FromTicks(7);

TEST_F(SavedDates, AreKeptUnderTheirNamesToTheTick) {
    EXPECT_EQ(DateEvents::GetDate("Tide"), DateTime::Min());
    DateEvents::UpdateDatePair("Tide", DateTime::Max());
    DateEvents::UpdateDatePair("Moon", kDate.Date());
    DateEvents::UpdateDatePair("Tide", kDate);
    // Adding does not replace a date that exists, whereas updating does. Tide also keeps slot 0
    // through its second update.
    DateEvents::AddDatePair("Tide", "2020-01-01");
    DateEvents::SaveDates();
    EXPECT_EQ(Prefs().GetString("SavedTime_Key_0"), "Tide");
    EXPECT_EQ(Prefs().GetString("SavedTime_Key_1"), "Moon");
    EXPECT_EQ(Prefs().GetString("Tide"), "2025-06-01 13:00:00.0000007");
    DateEvents::LoadDateData();
    EXPECT_EQ(DateEvents::GetDate("Tide"), kDate);
}

TEST_F(SavedDates, StaleSlotsGoAndLiveDatesStay) {
    // Slot 0 names a date that is not stored, slot 1 one that cannot be read. Slot 3 is absent, so
    // slot 4 is not reached.
    const std::pair<int, const char*> slots[] = {{0, "Missing"}, {1, "Broken"}, {2, "Tide"}, {4, "BeyondGap"}};
    for (const auto& [index, name] : slots) Prefs().SetString(fmt::format("SavedTime_Key_{}", index), name);
    Prefs().SetString("Broken", "soon");
    Prefs().SetString("Tide", kDate.ToString());
    Prefs().SetString("BeyondGap", kDate.ToString());

    EXPECT_EQ(DateEvents::GetDate("BeyondGap"), DateTime::Min());
    DateEvents::SaveDates();
    // Tide moves from slot 2 to slot 0 and the other slots go, but the date texts under their own
    // names are not deleted.
    EXPECT_THAT(Prefs().Keys(), ElementsAre("BeyondGap", "Broken", "SavedTime_Key_0", "Tide"));
    EXPECT_THAT(TakeFaults(), SizeIs(1));
    DateEvents::LoadDateData();
    EXPECT_EQ(DateEvents::GetDate("Tide"), kDate);
}

}  // namespace
