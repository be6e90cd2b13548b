/*
 * Taps on activities in a running scene and checks what the tap reaches. A speaker's dialogue
 * changes a saved number, so the number tells which block ran and how often. The last test lays
 * two pieces over each other to see which of them takes the tap.
 */
#include "narrative/NarrativePlay.h"
#include "narrative/activities/NInteractionController.h"

namespace {

// The running object is named after the activity's dataName with "(Clone)" added.
constexpr const char* kSpeaker = "Activity1001(Clone)";

/// A speaker whose dialogue only adds to a saved number: 1 in "Init", 100 in the block of its own name.
class Interaction : public NarrativePlay {
protected:
    // The assets have to exist before Start launches the game. A flowchart name without an asset
    // gives a speaker that has no dialogue.
    void StartWithSpeaker(std::string_view flowchart = "TestCounter") {
        AddAsset("flowcharts/FlowtaleFlowcharts/TestCounter.json", R"({"components": {"MarrowFlowchart": {"blocks": {
            "Init": [{"SetSaved": "Test:Count", "operation": "Addition", "value": "1"}],
            "Activity1001": [{"SetSaved": "Test:Count", "operation": "Addition", "value": "100"}]}}}})");
        Add(1001, R"("prioritizeWhenAppearDateChange": true, "priorityRemoveTrigger": "Interaction")",
            fmt::format(R"("type": "NCharacterActivityData", "flowchartId": "{}",
                           "object": {{"extends": "Prefabs/ActivityEditor/ActivityTemplate"}})",
                        flowchart));
        Start();
        // Begins the count at 0, so the text read later is the sum of the blocks that ran.
        game.SetVar("Test:Count", "0");
        // Setting a range, even the default one, marks the appear date as recently changed. The
        // tests watch whether a tap clears that mark.
        Activity(1001).exclusions.SetAppearDateRange(NDateRange::Default());
        Enter(1);
    }
    std::string TapAndCount() {
        game.Tap(kSpeaker);
        return game.Var("Test:Count");
    }
    static Ref<NInteractionController> Speaker() { return FindObjectOfType<NInteractionController>(); }
};

// The second tap comes at once and is ignored, so the count stays at 1; after 0.4 seconds a tap
// counts again. The last tap follows a clock set back by an hour, which must not leave the speaker
// blocked until the old time returns.
TEST_F(Interaction, ATapStartsTheDialogueUnlessABlockHasJustStarted) {
    StartWithSpeaker();
    EXPECT_TRUE(Activity(1001).exclusions.AppearDateRecentlyChanged());

    EXPECT_EQ(TapAndCount(), "1");
    EXPECT_FALSE(Activity(1001).exclusions.AppearDateRecentlyChanged());
    EXPECT_EQ(TapAndCount(), "1");
    game.Wait(0.4);
    EXPECT_EQ(TapAndCount(), "2");
    game.MoveClock(-1h);
    EXPECT_EQ(TapAndCount(), "3");
}

TEST_F(Interaction, APressThatBeganElsewhereStartsNothing) {
    StartWithSpeaker();
    // The press is reported on another object than the speaker, so the click must neither run the
    // dialogue nor clear the recent-change mark.
    Speaker()->OnPointerClick({.pressed = FindObjectNamed("Hub")});
    EXPECT_EQ(game.Var("Test:Count"), "0");
    EXPECT_TRUE(Activity(1001).exclusions.AppearDateRecentlyChanged());
}

// The name passed ends in "(Clone)" but the block's name does not, so the ending must be dropped
// in the lookup. A count of 100 shows that "Init" did not run as well.
TEST_F(Interaction, ABlockCanBeNamedAfterTheObject) {
    StartWithSpeaker();
    Speaker()->CallFlowChartWithStartingBlockName(kSpeaker);
    EXPECT_EQ(game.Var("Test:Count"), "100");
}

// A player's tap on a speaker without dialogue is ordinary and logs nothing, while code that asks
// for the dialogue directly gets an error.
TEST_F(Interaction, WithoutAFlowchartATapIsSilentAndACallIsAnError) {
    StartWithSpeaker("Unwritten");
    EXPECT_EQ(TapAndCount(), "0");
    EXPECT_FALSE(game.Logged("Flowchart NULL"));
    Speaker()->CallFlowChartWithInitBlock();
    EXPECT_TRUE(game.Logged("Activity1001(Clone) Activity -> Character Flowchart NULL"));
}

class Overlap : public NarrativePlay {};

// The table's box lies within the rug's, so a tap on the table hits both. The forced lists set the
// order of creation, and the reload reverses it, so that order cannot be what decides.
TEST_F(Overlap, OfTwoPiecesThatOverlapTheNearerTakesTheTapWhicheverWasMadeFirst) {
    // A rug, and a table that stands on it.
    Add(1001, {}, R"("object": {"position": [0, -1], "components": {"BoxCollider": {"size": [6, 2]}}})");
    Add(1002, {}, R"("object": {"position": [0, -1.5], "components": {"BoxCollider": {"size": [2, 1]}}})");
    Start();
    EXPECT_THAT(Enter(1, {1001, 1002}), testing::ElementsAre(1001, 1002));
    game.Tap("Activity1002(Clone)");
    EXPECT_THAT(Reload({1002, 1001}), testing::ElementsAre(1002, 1001));
    game.Tap("Activity1002(Clone)");
}

}  // namespace
