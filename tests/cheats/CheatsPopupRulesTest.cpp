/*
 * Checks the parts of the cheats popup that turn typed text into values, with no game running:
 * time offsets, the clock text, the date-time row, staged variable edits and the method filter.
 * The StagingEdits tests share a fixture that holds one StagedVariableEdits and counts its change
 * notifications. They call ExpectConsistent between edits because ids, texts and collections sit
 * in separate lists that have to agree.
 */
#include "cheats/popup/GodModeMethodsCheatsUISection.h"
#include "cheats/popup/StagedVariableEdits.h"
#include "cheats/popup/TimeCheatsUISection.h"
#include "cheats/popup/VariableUIElement.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::int64_t kHour = TimeSpan::kTicksPerHour;

// The two fields are signed and summed, and an empty one counts as zero. One day with -30 hours
// gives 24 - 30 = -6 hours, and +3 days with 25 hours gives 72 + 25 = 97, so hours may exceed a
// day.
TEST(TimeOffset, DaysAndHoursAddUpAndEitherMayBeNegativeOrEmpty) {
    const struct {
        std::string_view days, hours;
        std::int64_t ticks;
    } cases[] = {
        {"", "", 0},
        {"1", "-30", -6 * kHour},
        {"", "48", 48 * kHour},
        {"-2", "", -48 * kHour},
        {"+3", "25", (3 * 24 + 25) * kHour},
    };
    for (const auto& [days, hours, ticks] : cases) {
        const std::optional<TimeSpan> offset = TimeCheatsUISection::ReadOffset(days, hours);
        ASSERT_TRUE(offset) << days << " / " << hours;
        EXPECT_EQ(offset->Ticks(), ticks) << days << " / " << hours;
    }
}

// A refused text yields no offset at all, unlike two empty fields, which give zero. 2147483647
// still fits a signed 32-bit integer, yet that many days is refused too, so reading as a whole
// number is not enough.
TEST(TimeOffset, TextThatIsNoWholeNumberOrTooLongASpanChangesNothing) {
    for (const auto& [days, hours] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"1.5", ""}, {"", "two"}, {"2147483648", ""}, {"2147483647", ""}, {"-2147483648", "-2147483648"}}) {
        EXPECT_FALSE(TimeCheatsUISection::ReadOffset(days, hours)) << days << " / " << hours;
    }
}

TEST(TimeOffset, TheClockReadsInTwelveHours) {
    // Day comes before month. Hour 14 reads as 02 PM, and hour 0 as 12 AM rather than 00.
    EXPECT_EQ(TimeCheatsUISection::ClockText(DateTime(2024, 3, 5, 14, 7)), "05/03/2024 02:07 PM");
    EXPECT_EQ(TimeCheatsUISection::ClockText(DateTime(2024, 12, 25, 0, 30)), "25/12/2024 12:30 AM");
}

TEST(DateTimeRow, ShowsEachPartWithoutLeadingZerosAndStagesMillisecondsThatReadBack) {
    const DateTimeRowTexts texts = DateTimeRowTexts::Of(DateTime(2024, 3, 5, 14, 7, 9, 45));
    EXPECT_EQ(texts.date, "2024-3-5");
    EXPECT_EQ(texts.time, "14:7");
    EXPECT_EQ(texts.seconds, "9");
    EXPECT_EQ(texts.milliseconds, "45");

    // Milliseconds are padded to three digits on staging because they follow a decimal point: 45
    // becomes .045, while .45 would mean 450 milliseconds. The other parts keep their single
    // digits, which Parse accepts.
    const std::string staged = DateTimeRowTexts::Staged(texts.date, texts.time, texts.seconds, texts.milliseconds);
    EXPECT_EQ(staged, "2024-3-5 14:7:9.045");
    const std::optional<DateTime> read = DateTime::Parse(staged);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Millisecond(), 45);
    EXPECT_EQ(*read, DateTime(2024, 3, 5, 14, 7, 9, 45));
    // What the tester typed is staged as it stands when it is no count of milliseconds.
    EXPECT_EQ(DateTimeRowTexts::Staged("2024-3-5", "14:7", "9", "x"), "2024-3-5 14:7:9.x");
}

class StagingEdits : public testing::Test {
protected:
    const Guid a{1, 1}, b{1, 2}, c{1, 3};
    StagedVariableEdits edits;
    int changes = 0;

    void SetUp() override {
        edits.OnChanged.Add([this] { ++changes; });
    }

    /// Every staged id sits in exactly one collection's list, which is never empty.
    void ExpectConsistent() const {
        // Ids and texts run in parallel, as do collection names and their groups. A failed ASSERT
        // leaves this helper alone; the calling test goes on.
        ASSERT_EQ(edits.variablesToSaveID.size(), edits.variablesToSaveValue.size());
        ASSERT_EQ(edits.collectionID.size(), edits.collectionVarsToSave.size());
        std::size_t grouped = 0;
        for (const std::vector<Guid>& group : edits.collectionVarsToSave) {
            EXPECT_FALSE(group.empty());
            grouped += group.size();
        }
        EXPECT_EQ(grouped, edits.variablesToSaveID.size());
    }
};

TEST_F(StagingEdits, AVariableIsStagedOnceAndItsCollectionLeavesWithItsLastEdit) {
    edits.Stage(a, "User", "1");
    edits.Stage(b, "Shop", "2");
    // Staging a again replaces its text in place: it keeps the first slot, with 3 instead of 1.
    // Three calls leave two notifications, so editing a variable that is already staged is not
    // announced.
    edits.Stage(a, "User", "3");
    ExpectConsistent();
    EXPECT_THAT(edits.variablesToSaveID, ElementsAre(a, b));
    EXPECT_THAT(edits.variablesToSaveValue, ElementsAre("3", "2"));
    EXPECT_THAT(edits.collectionID, ElementsAre("User", "Shop"));
    EXPECT_EQ(changes, 2);

    edits.Stage(c, "User", "4");
    edits.Unstage(a, "User");
    ExpectConsistent();
    EXPECT_THAT(edits.VariablesOf("User"), ElementsAre(c));
    edits.Unstage(c, "User");
    // The second call finds c already gone and has to leave the lists as they are. User went with
    // c, its last edit, while Shop keeps b and its text.
    edits.Unstage(c, "User");
    ExpectConsistent();
    EXPECT_THAT(edits.collectionID, ElementsAre("Shop"));
    EXPECT_FALSE(edits.TextOf(c));
    EXPECT_EQ(edits.TextOf(b), "2");
}

TEST_F(StagingEdits, ClearingACollectionKeepsTheOthersInStagingOrder) {
    edits.Stage(a, "User", "1");
    edits.Stage(b, "Shop", "2");
    edits.Stage(c, "User", "3");
    edits.ClearCollection("User");
    ExpectConsistent();
    EXPECT_THAT(edits.variablesToSaveID, ElementsAre(b));
    EXPECT_THAT(edits.collectionID, ElementsAre("Shop"));
    edits.ClearCollection("Nowhere");
    edits.Clear();
    EXPECT_TRUE(edits.Empty());
    EXPECT_THAT(edits.collectionID, IsEmpty());
}

TEST(MethodFilter, FindsNameDescriptionOrClassIgnoringCaseAndStaysInTheOpenClass) {
    CheatClass first = CheatClassBuilder("GameCheats", {"d1b2c3d4-0000-4000-8000-000000000000", "The game's"})
                           .Method(
                               {"d1b2c3d4-0000-4000-8000-000000000001", "Adds coins", false}, "AddCoins", +[] {})
                           .Method(
                               {"d1b2c3d4-0000-4000-8000-000000000002", "Five stars", false}, "SetRating", +[] {});
    CheatClass second = CheatClassBuilder("ToolCheats", {"d1b2c3d4-0000-4000-8000-000000000010", "Tools"})
                            .Method(
                                {"d1b2c3d4-0000-4000-8000-000000000011", "Shows the coins", false}, "Overlay", +[] {});
    std::vector<CheatMethodInfo> methods;
    for (const CheatClass* definition : {&first, &second}) {
        for (const CheatOperation& operation : definition->operations) {
            methods.emplace_back(*definition, *definition->tag, operation, operation.tag, false);
        }
    }
    const auto names = [](const std::vector<const CheatMethodInfo*>& found) {
        std::vector<std::string> result;
        result.reserve(found.size());
        for (const CheatMethodInfo* method : found) result.push_back(method->MethodName());
        return result;
    };
    // COIN finds AddCoins by its name and Overlay by its description. With GameCheats as the open
    // class Overlay drops out, and toolch can match just the class name ToolCheats.
    EXPECT_THAT(names(GodModeMethodsCheatsUISection::Matches(methods, "COIN")), ElementsAre("AddCoins", "Overlay"));
    EXPECT_THAT(names(GodModeMethodsCheatsUISection::Matches(methods, "coin", "GameCheats")), ElementsAre("AddCoins"));
    EXPECT_THAT(names(GodModeMethodsCheatsUISection::Matches(methods, "toolch")), ElementsAre("Overlay"));
    EXPECT_THAT(names(GodModeMethodsCheatsUISection::Matches(methods, "zzz")), IsEmpty());
}

}  // namespace
