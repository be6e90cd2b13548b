/*
 * Pins down a seeded number sequence and the named blocks that draw from it. A block keeps its
 * seed, its step count and the date of the seed in a preference, so a later block of the same name
 * can pick the stream up again. The tests move the clock to see when a seed is replaced, and each
 * block made depends on the record the one before it left.
 */
#include "save/random/MarrowRandom.h"

#include "save/SaveTest.h"

using namespace testing;
using MarrowRandom::Block;

namespace {

using RandomBlocks = SaveTest;

// The clock starts at 2024-03-01 12:00, as the record below shows, so a seed made at the start is
// due at 13:00.
constexpr TimeSpan kHour(1, 0, 0);

// A record stores a seed and a step but no numbers, so a changed sequence would change what saved
// streams replay.
TEST(SubtractiveRandom, TheSequenceOfASeedNeverChanges) {
    SubtractiveRandom zero(0);
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    EXPECT_EQ(SubtractiveRandom(42).Next(), 1434747710);
    // The sign makes no difference here: the first number of 42 is about 66.8 percent of the
    // largest int, which gives 66 for a bound of 100.
    EXPECT_EQ(SubtractiveRandom(-42).Next(100), 66);
    EXPECT_THROW(zero.Next(-1), std::invalid_argument);
}

TEST_F(RandomBlocks, AStreamIsReplayedFromItsRecord) {
    bool regenerated = false;
    Block& first = MarrowRandom::SetBlock(Block("Tide", kHour, regenerated));
    EXPECT_TRUE(regenerated);
    EXPECT_THAT(std::to_string(first.Seed()), MatchesRegex("[1-9][0-9]{8}"));
    const double opening = first.Value();
    // A range with one possible answer still uses up a step, which is why the record says 3 after
    // this and the two other draws.
    EXPECT_EQ(first.Range(3, 3), 3);
    const int third = first.Next();
    EXPECT_EQ(Prefs().GetString("RandomBlock_Tide"),
              fmt::format(R"({{"seed":{},"lastStep":3,"lastRegenerationDate":"2024-03-01 12:00:00.0000000"}})",
                          first.Seed()));

    MarrowRandom::SetBlock(Block("Tide", kHour, regenerated));
    EXPECT_FALSE(regenerated);
    Block& again = *MarrowRandom::GetBlock("Tide");
    EXPECT_EQ(again.LastStep(), 3);
    // The reloaded block reports step 3 but draws from the start of the sequence. SetSeedStep
    // moves it, so after step 2 the next draw is the third.
    EXPECT_EQ(again.Value(), opening);
    again.SetSeedStep(2);
    EXPECT_EQ(again.LastStep(), 2);
    EXPECT_EQ(again.Next(), third);
    EXPECT_EQ(MarrowRandom::GetBlock("Moon"), nullptr);
}

TEST_F(RandomBlocks, TheSeedChangesWhenItsTimeIsUpOrTheClockWentBack) {
    // `when` may be a duration, an end date or a function that gets the date of the last seed and
    // returns a duration.
    const auto regenerates = [](auto when) {
        bool regenerated = false;
        [[maybe_unused]] const Block block("Tide", when, regenerated);
        return regenerated;
    };
    EXPECT_TRUE(regenerates(kHour));
    // One tick before 13:00. The function form gives 12 hours from the last date's hour, so it is
    // not due either.
    clock.Move(kHour - TimeSpan::FromTicks(1));
    EXPECT_FALSE(regenerates(kHour));
    EXPECT_FALSE(regenerates(DateTime(2024, 3, 1, 13)));
    EXPECT_FALSE(regenerates([](DateTime last) { return TimeSpan(last.Hour(), 0, 0); }));
    clock.Move(TimeSpan::FromTicks(1));
    EXPECT_TRUE(regenerates(DateTime(2024, 3, 1, 13)));
    // The seed was renewed at 13:00, so 12:59:59 lies before its date and counts as a clock set
    // back.
    clock.Move(-TimeSpan::FromSeconds(1));
    EXPECT_TRUE(regenerates(kHour));
    EXPECT_TRUE(regenerates(TimeSpan()));

    Prefs().SetString("RandomBlock_Tide", "{\"seed\":");
    EXPECT_TRUE(regenerates(kHour));
    EXPECT_THAT(TakeFaults(), SizeIs(1));
}

TEST_F(RandomBlocks, ADrawThatFindsANewSeedStartsItsSequence) {
    bool regenerated = false;
    // With the last argument true the draw itself finds that the hour is up. The step 5 of the old
    // seed is dropped, and counting starts again at 1.
    Block block("Tide", kHour, regenerated, true);
    const int oldSeed = block.Seed();
    block.SetSeedStep(5);
    clock.Move(kHour);
    const int drawn = block.Next();
    EXPECT_NE(block.Seed(), oldSeed);
    EXPECT_EQ(block.LastStep(), 1);
    EXPECT_EQ(drawn, SubtractiveRandom(block.Seed()).Next());
}

}  // namespace
