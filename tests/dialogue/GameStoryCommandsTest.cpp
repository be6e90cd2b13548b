/*
 * Runs story commands that reach into the rest of the game: analytics, employees, videos, overlays
 * and the shop. SetUp adds a flowchart as an asset, launches the game and keeps the chart; each
 * test then executes one named block. A block that is still executing means its command is
 * waiting, so the tests use HasExecutingBlocks to tell whether the dialogue is held up or has gone
 * on.
 */
#include "engine/flowchart/Variable.h"
#include "meta/overlays/BFDsManager.h"
#include "meta/overlays/UnlockBFD.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/flowcharts/NarrativeAssets.h"
#include "restaurant/KNGameManager.h"
#include "services/ServicesPlay.h"
#include "support/Videos.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Runs the blocks of a flowchart of the game's story commands in the shipped sushi bar, with no visitor in.
class GameStoryCommands : public ServicesPlay {
protected:
    // The asset is added before the launch, and the chart is looked up by name only once the game
    // is running.
    void SetUp() override {
        AddAsset("flowcharts/FlowtaleFlowcharts/TestGameCommands.json", R"({ "components": { "MarrowFlowchart": {
          "variables": { "watched": true, "name": "Dynamic", "count": 7 },
          "blocks": {
            "Parameters": [
              { "SendAnalyticWithParameters": "Visit",
                "stringParameters": { "who": "Gil", "": "dropped", "twice": "text" },
                "intParameters": { "twice": 2, "coins": "$count" },
                "floatParameters": { "share": 0.5 } },
              { "SendAnalyticWithParameters": "$name" },
              { "SendAnalyticWithParameters": "" },
              { "SendAnalytic": "" },
              { "SendAnalytic": "Plain" }
            ],
            "DeadEnds": [
              { "CoinDropper": "Furniture" },
              { "SpecialCharacterLeave": "Outfit" },
              { "SetEmployeeAfterDialog": 1999 },
              { "SetEmployeeAfterDialog": 1101 },
              { "SetEmployeeSkin": 1101, "skinIdx": 1 },
              { "UpdateCharacterList": {} },
              { "UnlockMiscItem": "Ingredient" },
              { "UnlockMiscItem": "Other" },
              { "RemoveCharacterFromListCommand": {} }
            ],
            "Video": [{ "WatchAd": "watched", "adPlacementName": "visitorAd" }],
            "Overlay": [{ "ThrowEmployeeUnlockBFD": "icons/coin", "itemType": "Employee", "employeeKey": "Speaker_Snip" }],
            "Shop": [{ "OpenShop": {} }]
          } } } })");
        LaunchIntoGame();
        chart = NarrativeAssets::GetActiveFlowchart("TestGameCommands");
    }

    // Suits blocks that end by themselves. A block that waits for the player has to be started
    // with ExecuteBlock, so that the test can act while it runs.
    void Run(std::string_view block, Driver::Duration limit = 5s) {
        chart->ExecuteBlock(block);
        game.Until([&] { return !chart->HasExecutingBlocks(); }, limit);
    }

    bool Watched() { return chart->GetVariable<BooleanVariable>("watched")->Value(); }

    Ref<MarrowFlowchart> chart;
};

TEST_F(GameStoryCommands, ParametersKeepTheirFirstValueAndAnEventNeedsAName) {
    Run("Parameters");
    // Gives the events two more frames to arrive after the block has ended.
    game.Step(2);
    // An ASSERT, because front() on an empty list would be undefined.
    ASSERT_THAT(Events("Visit"), testing::SizeIs(1));
    const Json visit = Events("Visit").front();
    EXPECT_EQ(visit["who"].AsString(), "Gil");
    // "twice" is given as a string and again as the integer 2; the string comes first and stays.
    // "$count" is replaced by the variable's value, 7, and numbers arrive as text.
    EXPECT_EQ(visit["twice"].AsString(), "text");
    EXPECT_EQ(visit["coins"].AsString(), "7");
    EXPECT_EQ(visit["share"].AsString(), "0.5");
    EXPECT_EQ(visit.Find(""), nullptr);
    // The event name "$name" is looked up in the same way and becomes "Dynamic".
    EXPECT_THAT(Events("Dynamic"), testing::SizeIs(1));
    EXPECT_THAT(Events("Plain"), testing::SizeIs(1));
    EXPECT_THAT(Events(""), IsEmpty());
}

TEST_F(GameStoryCommands, WhatCannotBeDoneIsLoggedAndTheDialogueGoesOn) {
    // Empties the log, so that the messages below can only come from the block.
    game.TakeLog();
    // That Run gets to the end already shows that no failing command holds up the ones after it.
    Run("DeadEnds");
    const std::vector<std::string> log = game.TakeLog();
    // The baron, who is out of sight, takes the coin dropper's part for want of one of that kind.
    for (const char* said :
         {"No Ad customer of type: Furniture has been found.", "No Ad customer of type: Outfit has been found",
          "The Activity ID does not exist", "This activity doesn't have a EmployeeController component",
          "No ingredients left to unlock", "Not a Valid Unlockable Type"}) {
        EXPECT_THAT(log, Contains(HasSubstr(said)));
    }
    EXPECT_FALSE(KNGameManager::BFDs()->UnlockBfd()->IsShowing());
}

TEST_F(GameStoryCommands, AVideoThatCannotBeShownGoesOnWithFalse) {
    Tell("Ads.ShowRewarded", Outcome::Fail);
    Run("Video");
    // The variable starts as true, so false shows that the command wrote it and did not merely
    // skip the video.
    EXPECT_FALSE(Watched());
}

TEST_F(GameStoryCommands, AVideoClosedEarlySetsFalseAndAWatchedOneTrue) {
    // Not Run, which would wait for the block to end before the video could be closed.
    chart->ExecuteBlock("Video");
    CloseVideo(game);
    game.Until([&] { return !chart->HasExecutingBlocks(); }, 3s);
    EXPECT_FALSE(Watched());

    // Starts from the false left by the first video, so the true below must come from this one.
    chart->ExecuteBlock("Video");
    WatchVideo(game);
    game.Until([&] { return !chart->HasExecutingBlocks(); }, 3s);
    EXPECT_TRUE(Watched());
}

TEST_F(GameStoryCommands, AnEmployeesOverlayWaitsUntilItHasBeenSeen) {
    chart->ExecuteBlock("Overlay");
    game.Until([] { return KNGameManager::BFDs()->UnlockBfd()->IsShowing(); }, 2s);
    EXPECT_TRUE(game.SeesText("Madame Snip"));
    // One second with the overlay open shows that the block is held, not just slow to finish.
    game.Wait(1);
    EXPECT_TRUE(chart->HasExecutingBlocks());
    game.UntilTappable("Ok/Label", 3s);
    game.Tap("Ok/Label");
    game.Until([&] { return !chart->HasExecutingBlocks(); }, 3s);
}

TEST_F(GameStoryCommands, TheShopCommandGoesOnOnceTheShopHasClosed) {
    chart->ExecuteBlock("Shop");
    game.UntilTappable("Menu_Shop(Clone)/Panel/Close", 2s);
    // Leaves the open shop alone for a second, to show that only closing it lets the block end.
    game.Wait(1s);
    EXPECT_TRUE(chart->HasExecutingBlocks());
    game.Tap("Menu_Shop(Clone)/Panel/Close");
    game.Until([&] { return !chart->HasExecutingBlocks(); }, 3s);
}

}  // namespace
