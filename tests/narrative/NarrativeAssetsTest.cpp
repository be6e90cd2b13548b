/*
 * Checks how flowcharts, dialogs and characters are handed out by name. Flowcharts and dialogs are
 * made once for a key and then shared until the scene's assets are cleaned, while characters
 * outlive that cleaning. The last flowchart is also remembered so that its blocks can be stopped
 * later.
 */
#include "dialogue/DialoguePlay.h"
#include "engine/flowchart/dialogs/MenuDialog.h"
#include "engine/flowchart/dialogs/SayDialog.h"
#include "narrative/actors/MarrowCharacter.h"
#include "narrative/flowcharts/AssetRecords.h"

namespace {

// Keys are matched with regard to case. A speaker without a dialog of its own gets a copy of the
// default one, inactive at first; "A" gets the same copy on each request, and "B" gets another.
TEST_F(DialoguePlay, EachKeyHasOneLiveCopy) {
    EXPECT_EQ(chart->GetName(), "TestMenus(Clone)");
    EXPECT_EQ(NarrativeAssets::GetActiveFlowchart("TestMenus"), chart);
    EXPECT_FALSE(NarrativeAssets::GetActiveFlowchart("testmenus"));

    const Ref<SayDialog> fallback = NarrativeAssets::GetSayDialogue("A");
    EXPECT_EQ(fallback->Owner().Name(), "SayDialog");
    EXPECT_FALSE(fallback->Owner().ActiveSelf());
    EXPECT_EQ(NarrativeAssets::GetSayDialogue("A"), fallback);
    EXPECT_NE(NarrativeAssets::GetSayDialogue("B"), fallback);
    EXPECT_EQ(NarrativeAssets::GetMenuDialog("A")->Owner().Name(), "MenuDialog");
    EXPECT_THAT(*NarrativeAssets::GetDialogNames(), testing::Contains("NarratorSayDialog"));

    NarrativeAssets::CleanSceneNarrativeAssets();
    // Cleaning destroys the copies, so both old references turn empty. The next line must then
    // give a fresh flowchart and not the dead one.
    EXPECT_FALSE(chart || fallback);
    EXPECT_TRUE(NarrativeAssets::GetActiveFlowchart("TestMenus"));
}

// Id 3 gives nothing, id 2 gives a flowchart with no running block, and id 1 gives one that runs.
// Stopping the remembered chart must stop that child too, so no flowchart at all is left
// executing.
TEST_F(DialoguePlay, TheLastFlowchartIsStoppedOnceWithItsChildren) {
    EXPECT_FALSE(chart->ExecuteFlowchartById(3));
    EXPECT_FALSE(chart->ExecuteFlowchartById(2)->HasExecutingBlocks());
    EXPECT_TRUE(chart->ExecuteFlowchartById(1)->HasExecutingBlocks());
    chart->ExecuteBlock("Right");
    NarrativeAssets::AssignLastFlowchart(chart);
    NarrativeAssets::StopAllBlocksInLastFlowcharts();
    EXPECT_FALSE(Flowchart::AnyExecuting());

    chart->ExecuteBlock("Right");
    // The first stop also forgot the chart. It was not assigned again, so this call leaves its new
    // block running.
    NarrativeAssets::StopAllBlocksInLastFlowcharts();
    EXPECT_TRUE(chart->HasExecutingBlocks());
}

using CharacterRecordPlay = PlayTest;

// Files A and B both claim the name "Twin", and the copy made from A wins. The name that starts
// with "TEMP" is not registered.
TEST_F(CharacterRecordPlay, KeepsTheFirstOfANameAndNoTemporaryOnes) {
    UseFixture("dialogue");
    // The component type has to be known before the templates that use it are loaded.
    Types().Add<MarrowCharacter>();
    for (const auto& [file, name] : {std::pair("A", "Twin"), {"B", "Twin"}, {"C", "TEMP Twin"}}) {
        AddAsset(fmt::format("templates/FlowtaleCharacters/{}.json", file),
                 fmt::format(R"({{"components": {{"MarrowCharacter": {{"nameText": "{}"}}}}}})", name));
    }
    Launch("Talk");
    EXPECT_FALSE(NarrativeAssets::Characters()->GetCharacterNames());
    EXPECT_FALSE(NarrativeAssets::GetCharacter("Twin"));

    // Loads the character records. Until this call the names and the lookups above come back
    // empty.
    EXPECT_TRUE(CharactersAssetRecord::GetMarrowAssets());
    EXPECT_FALSE(NarrativeAssets::GetCharacter("TEMP Twin"));
    const Ref<MarrowCharacter> twin = NarrativeAssets::GetCharacter("Twin");
    EXPECT_EQ(twin->Owner().Name(), "A(Clone)");
    NarrativeAssets::CleanSceneNarrativeAssets();
    EXPECT_TRUE(twin);
}

}  // namespace
