/*
 * Drives the blocks of the first run one at a time in a made-up scene and checks which hand shows,
 * which progress number is stored and which dialogue is asked for. The fixture writes two stub
 * flowcharts and a scene with seven blocks and a hud, then launches it; a test fetches a block,
 * starts it and plays the tapping player by raising KNTutorialManager's hide-hand event. Results
 * are read back from the hands' active flags, the FTUE preference, the game's variables and the
 * stubs' counters. Saved variables outlive a relaunch, so tests that loop over cases write their
 * starting values in each round.
 */
#include "core/tutorial/TutorialManager.h"
#include "device/Preferences.h"
#include "engine/flowchart/Flowchart.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/flowcharts/NarrativeAssets.h"
#include "support/PlayTest.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/blocks/DecorationTutorialBlock.h"
#include "tutorial/blocks/FixTutorialBlock.h"
#include "tutorial/blocks/FreePlayTutorialBlock.h"
#include "tutorial/blocks/GoodByeTutorialBlock.h"
#include "tutorial/blocks/GrabCoinsTutorialBlock.h"
#include "tutorial/blocks/IntroTutorialBlock.h"
#include "tutorial/blocks/StoryTutorialBlock.h"

namespace {

using enum TutorialKeys;

/// Each step on an object of its own with seven hands, and stand-ins for the dialogues that drive them, which count the
/// blocks that they are asked to run.
class FirstRunStepsPlay : public PlayTest {
protected:
    void SetUp() override {
        // Each stub block adds one to a counter that starts at 0, so the value read later is the
        // number of times that block has been run.
        AddAsset("flowcharts/FlowtaleFlowcharts/1006_Tutorial.json", R"({"components": {"MarrowFlowchart": {
            "variables": {"intro": 0, "story": 0, "goodbye": 0},
            "blocks": {"InitIntro": [{"Set": "intro += 1"}], "InitStory": [{"Set": "story += 1"}],
                       "InitGoodBye": [{"Set": "goodbye += 1"}]}}}})");
        // The parent and its child FreePlay each hold a hasStoryAvailable of their own: the story
        // test reads the parent's, the free play test the child's.
        AddAsset("flowcharts/FlowtaleFlowcharts/1104_Employee_Taster_Flowchart.json", R"({
            "components": {"MarrowFlowchart": {"variables": {"hasStoryAvailable": false, "intro": 0},
                                               "blocks": {"Zozizi_Intro": [{"Set": "intro += 1"}]}}},
            "children": [{"name": "FreePlay", "components": {"MarrowFlowchart": {
                "variables": {"hasStoryAvailable": false, "index": 0, "talks": 0},
                "blocks": {"Init": [{"Set": "talks += 1"}]}}}}]})");
        std::string objects;
        // Each entry ends with a comma, which joins it to the Hud object that follows the list.
        // Hands() goes in as an argument, so its single braces are not read as format fields.
        for (const char* step : {"Intro", "GrabCoins", "Fix", "Decoration", "GoodBye", "Story", "FreePlay"}) {
            objects += fmt::format(R"({{"name": "{0}", "components": {{"{0}TutorialBlock": {{"key": "{0}"{1}}}}},
                "children": [{2}]}},)",
                                   step,
                                   std::string_view(step) == "Intro" || std::string_view(step) == "GoodBye"
                                       ? ""
                                       : R"(, "hands": ["@H0", "@H1", "@H2", "@H3", "@H4", "@H5", "@H6"])",
                                   Hands());
        }
        // The hud's widgets start inactive, like the hands, so one that shows later was turned on
        // during the test.
        AddAsset("scenes/Steps.json", fmt::format(R"({{"children": [{}
            {{"name": "Hud", "components": {{"KNTutorialManager": {{
                "r2KitchenTutorial": "TutorialsExtras:R2_KitchenTutorialComplete",
                "UIElements": ["@UiMain", "@UiCurrency", "@UiPromote", "@UiDecoration", "@UiRating", "@UiAd"]}}}},
             "children": [{{"name": "UiMain", "active": false}}, {{"name": "UiCurrency", "active": false}},
                          {{"name": "UiPromote", "active": false, "components": {{"Button": {{}}}}}},
                          {{"name": "UiDecoration", "active": false}}, {{"name": "UiRating", "active": false}},
                          {{"name": "UiAd", "active": false}}]}}]}})",
                                                  objects));
        PlayFirstRun();
        Launch("Steps");
    }

    static std::string Hands() {
        std::string hands;
        for (int i = 0; i < 7; ++i) hands += fmt::format(R"({}{{"name": "H{}", "active": false}})", i ? "," : "", i);
        return hands;
    }

    /// The hands of a step that show, by index.
    std::string ShownHands(std::string_view step) const {
        // The digits of the hands that are on are strung together, so hands 0 and 1 at once would
        // read "01". Comparing with "1" therefore also proves that no other hand is on. Child
        // index and hand number agree because a step has no other children.
        std::string shown;
        const Ref<GameObject> block = FindObjectNamed(step);
        for (int i = 0; i < block->ChildCount(); ++i) {
            if (block->Child(i)->ActiveSelf()) shown += std::to_string(i);
        }
        return shown;
    }

    static int Counted(std::string_view flowchart, std::string_view variable) {
        return NarrativeAssets::GetActiveFlowchart(flowchart)->GetIntegerVariable(variable);
    }

    // A missing preference reads as 0, the same value that tests write to tell a fresh record from
    // an old one.
    int Ftue() const { return game.Pref("FTUE").IsNull() ? 0 : game.Pref("FTUE").AsInt(); }

    template <class Block>
    static Block& Step() {
        // The block belongs to the scene of the current launch, so fetch it again after a
        // Relaunch, as the looping tests do.
        return *FindObjectOfType<Block>();
    }
};

TEST_F(FirstRunStepsPlay, FixShowsTheHammerThenTheRepairAndIgnoresLaterTaps) {
    Step<FixTutorialBlock>().StartBlock();
    EXPECT_TRUE(FindObjectNamed("UiDecoration"));
    EXPECT_EQ(ShownHands("Fix"), "0");

    KNTutorialManager::CallHideHandEvent();
    EXPECT_EQ(Ftue(), -14);
    // Brackets the pause before the repair's hand: none yet after 1.7 s, there at 1.8 s.
    game.Wait(1.7s);
    EXPECT_EQ(ShownHands("Fix"), "");
    game.Wait(0.1s);
    EXPECT_EQ(ShownHands("Fix"), "1");

    // The second tap records -14 just as the first did; without this reset the check would pass on
    // the old value.
    Prefs().SetInt("FTUE", 0);
    KNTutorialManager::CallHideHandEvent();
    EXPECT_EQ(Ftue(), -14);
    // Late taps, as while the chain winds the step up, find no hand and record nothing.
    Prefs().SetInt("FTUE", 0);
    KNTutorialManager::CallHideHandEvent();
    game.Wait(2s);
    EXPECT_EQ(ShownHands("Fix"), "");
    EXPECT_EQ(Step<FixTutorialBlock>().Index(), 2);
    EXPECT_EQ(Ftue(), 0);
}

TEST_F(FirstRunStepsPlay, DecorationLeadsHandByHandFromWhereItStarts) {
    struct Case {
        bool resumed;
        std::vector<int> ftueAfterEachTap;
    };
    // Each hand has its number: 0 records -14, 1 records -15, 2 records -16, 3 and 4 both -17, and
    // 5 records -18. A resumed step starts at hand 0 and takes six taps, a fresh one starts at
    // hand 1 and takes five.
    for (const Case& c : {Case{false, {-15, -16, -17, -17, -18}}, Case{true, {-14, -15, -16, -17, -17, -18}}}) {
        game.Relaunch();
        Prefs().SetInt("FTUE", 0);
        DecorationTutorialBlock& step = Step<DecorationTutorialBlock>();
        if (c.resumed) step.StartIndexInZero();
        step.StartBlock();
        // The first hand is due between 4.4 s and 4.6 s after the start.
        game.Wait(4.4s);
        EXPECT_EQ(ShownHands("Decoration"), "");
        game.Wait(0.2s);
        int hand = c.resumed ? 0 : 1;
        for (const int ftue : c.ftueAfterEachTap) {
            EXPECT_EQ(ShownHands("Decoration"), std::to_string(hand)) << c.resumed;
            KNTutorialManager::CallHideHandEvent();
            EXPECT_EQ(Ftue(), ftue) << c.resumed << " hand " << hand;
            game.Wait(2s);
            ++hand;
        }
        EXPECT_EQ(ShownHands("Decoration"), "");
        EXPECT_EQ(step.Index(), 6);
        // A tap after the last hand must not push the index past 6.
        KNTutorialManager::CallHideHandEvent();
        EXPECT_EQ(step.Index(), 6);
    }
}

TEST_F(FirstRunStepsPlay, QuittingInTheMiddleOfDecorationRestartsItWithTheCoinsForTheTable) {
    const std::string placed =
        R"({"name":"R1_Table_10","scene":1,"index":10,"currentSprite":1,"purchasedSprites":[0,1]})";
    struct Case {
        bool running;
        std::string coins;
        std::string table;
    };
    // The running flag decides what the next launch does: false keeps the 40 coins and the table,
    // true gives 150 coins and clears the table. In both cases tutorial_steps goes from 3 back to
    // 1.
    for (const Case& c : {Case{false, "40", placed}, Case{true, "150", ""}}) {
        game.SetVar("Currency:Currency_0_coins", "40");
        game.SetVar("TablesGameplay:R1_Table_10", placed);
        game.SetVar("Tutorial:tutorial_steps", "3");
        TutorialManager::SetState(Decoration, TutorialBlockStateType::Triggered, c.running);
        game.Relaunch();
        EXPECT_EQ(game.Var("Tutorial:tutorial_steps"), "1") << c.running;
        EXPECT_EQ(game.Var("Currency:Currency_0_coins"), c.coins) << c.running;
        EXPECT_EQ(game.Var("TablesGameplay:R1_Table_10"), c.table) << c.running;
    }
}

TEST_F(FirstRunStepsPlay, GrabCoinsCollectsAllMoneyOnTheFirstCoinAndTalksAgainOnTheSecond) {
    int collected = 0;
    KNTutorialManager::TutorialCoins->Add([&] { ++collected; });
    GrabCoinsTutorialBlock& step = Step<GrabCoinsTutorialBlock>();
    int autocollect = 0;
    // One number carries both count and order: a call adds 1 while CanAutocollect() is still false
    // and 10 once it is true. The 1 expected below means a single call, made before the permission
    // was set.
    step.OnAutocollectAvailable.Add([&] { autocollect += step.CanAutocollect() ? 10 : 1; });
    step.StartBlock();
    EXPECT_EQ(Counted("1006_Tutorial", "story"), 1);
    EXPECT_EQ(ShownHands("GrabCoins"), "");

    step.ShowTapHand();
    EXPECT_EQ(ShownHands("GrabCoins"), "0");
    // The first coin raises TutorialCoins and unlocks picking, the second puts the hand away and
    // runs the story block again, and the third is merely counted.
    step.RegisterPickedCoins();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(game.Var("Tutorial:LockPickMoney"), "False");
    step.RegisterPickedCoins();
    EXPECT_EQ(ShownHands("GrabCoins"), "");
    EXPECT_EQ(Counted("1006_Tutorial", "story"), 2);
    step.RegisterPickedCoins();
    EXPECT_EQ(step.PickedCoins(), 3);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(Counted("1006_Tutorial", "story"), 2);
    EXPECT_EQ(step.Index(), 1);

    step.SetPossibleAutocollect();
    EXPECT_EQ(autocollect, 1) << "raised before it is allowed";
    EXPECT_TRUE(step.CanAutocollect());

    // Nine taps from index 1 would lead to 10; the index stops at 7, the number of hands.
    for (int tap = 0; tap < 9; ++tap) KNTutorialManager::CallHideHandEvent();
    EXPECT_EQ(step.Index(), 7);
    step.FinishBlock();
    step.ShowTapHand();
    EXPECT_EQ(ShownHands("GrabCoins"), "");
}

TEST_F(FirstRunStepsPlay, StoryGivesMoneyForTheOutfitAndTakesBackOneBoughtBefore) {
    const std::string bought = R"({"name":"R1_Taster","type":"Taster","skinSelected":1,"purchasedItems":[0,1]})";
    const std::string worn = R"({"name":"R1_Taster","type":"Taster","skinSelected":0,"purchasedItems":[0]})";
    struct Case {
        std::string coins;
        std::string record;
        std::string coinsAfter;
        std::string cashAfter;
        std::string recordAfter;
    };
    // 99 and 100 mark the border: 99 coins are raised to 150, while 100 stay as they are. With
    // item 1 already bought, 20 coins become 180, the cash goes from 3 to 10 and the record
    // returns to skin 0 with item 0 alone.
    for (const Case& c : {Case{"99", "", "150", "3", ""}, Case{"100", "", "100", "3", ""},
                          Case{"500", worn, "500", "3", worn}, Case{"20", bought, "180", "10", worn}}) {
        game.Relaunch();
        game.SetVar("Currency:Currency_0_coins", c.coins);
        game.SetVar("Currency:Currency_1_cash", "3");
        game.SetVar("EmployeesGameplay:R1_Taster", c.record);
        Step<StoryTutorialBlock>().StartBlock();
        EXPECT_EQ(game.Var("Currency:Currency_0_coins"), c.coinsAfter) << c.coins << c.record;
        EXPECT_EQ(game.Var("Currency:Currency_1_cash"), c.cashAfter) << c.coins << c.record;
        EXPECT_EQ(game.Var("EmployeesGameplay:R1_Taster"), c.recordAfter) << c.coins << c.record;
        EXPECT_EQ(Counted("1104_Employee_Taster_Flowchart", "intro"), 1);
        EXPECT_TRUE(NarrativeAssets::GetActiveFlowchart("1104_Employee_Taster_Flowchart")
                        ->GetBooleanVariable("hasStoryAvailable"));
    }
}

TEST_F(FirstRunStepsPlay, StoryLeadsThroughTheMenuAndHandsBackToHerDialogue) {
    StoryTutorialBlock& step = Step<StoryTutorialBlock>();
    step.StartBlock();
    step.ContinueWithUIMenu();
    EXPECT_TRUE(FindObjectNamed("UiMain"));
    game.Wait(0.3s);
    // Each pair holds the number that a tap records and the seconds until the next hand. Hand n
    // records -20 - n, so hand 3 gives -23.
    const std::vector<std::pair<int, double>> steps{{-21, 0.5}, {-22, 0.5}, {-23, 0.5}, {-24, 0.3}, {-25, 0.3}};
    int hand = 1;
    for (const auto& [ftue, wait] : steps) {
        EXPECT_EQ(ShownHands("Story"), std::to_string(hand));
        KNTutorialManager::CallHideHandEvent();
        EXPECT_EQ(Ftue(), ftue);
        game.Wait(wait);
        ++hand;
    }
    EXPECT_EQ(ShownHands("Story"), "6");
    EXPECT_EQ(Counted("1104_Employee_Taster_Flowchart", "intro"), 1);
    // Hand 6 records nothing, so the 0 written here must survive its tap, which runs her dialogue
    // again instead. A further tap runs it once more while the index stays at 6.
    Prefs().SetInt("FTUE", 0);
    KNTutorialManager::CallHideHandEvent();
    EXPECT_EQ(ShownHands("Story"), "");
    EXPECT_EQ(Counted("1104_Employee_Taster_Flowchart", "intro"), 2);
    KNTutorialManager::CallHideHandEvent();
    EXPECT_EQ(Counted("1104_Employee_Taster_Flowchart", "intro"), 3);
    EXPECT_EQ(Ftue(), 0);
    EXPECT_EQ(step.Index(), 6);
}

TEST_F(FirstRunStepsPlay, FreePlayTalksOfPromotingThenOfTheFreeAd) {
    FreePlayTutorialBlock& step = Step<FreePlayTutorialBlock>();
    step.StartBlock();
    const Ref<MarrowFlowchart> taster = NarrativeAssets::GetActiveFlowchart("1104_Employee_Taster_Flowchart");
    // The step talks through the flowchart's first child, where index starts at 0, so the 2 here
    // and the 3 further down show that the step has written it.
    Flowchart& talk = *taster->Owner().Child(0)->GetComponent<Flowchart>();
    EXPECT_EQ(talk.GetIntegerVariable("index"), 2);
    EXPECT_TRUE(talk.GetBooleanVariable("hasStoryAvailable"));
    EXPECT_EQ(talk.GetIntegerVariable("talks"), 1);

    step.ShowPromote();
    EXPECT_TRUE(FindObjectNamed("UiPromote"));
    step.ShowTapHand();
    EXPECT_EQ(ShownHands("FreePlay"), "0");
    KNTutorialManager::CallHideHandEvent();
    EXPECT_EQ(ShownHands("FreePlay"), "");
    step.ThrowLAdDialog();
    EXPECT_EQ(talk.GetIntegerVariable("talks"), 2);
    step.ExecuteFourthDialog();
    EXPECT_EQ(talk.GetIntegerVariable("index"), 3);
    EXPECT_EQ(talk.GetIntegerVariable("talks"), 3);
    // With the tap above that makes nine on seven hands, and the index again ends at 7.
    for (int tap = 0; tap < 8; ++tap) KNTutorialManager::CallHideHandEvent();
    EXPECT_EQ(step.Index(), 7);
}

TEST_F(FirstRunStepsPlay, GrampsTalksAfterAPauseAndSaysGoodbye) {
    Step<IntroTutorialBlock>().StartBlock();
    // The intro's dialogue comes about 2 s after the start, not yet at 1.9 s but by 2.1 s, whereas
    // the goodbye below runs at once.
    game.Wait(1.9s);
    EXPECT_EQ(Counted("1006_Tutorial", "intro"), 0);
    game.Wait(0.2s);
    EXPECT_EQ(Counted("1006_Tutorial", "intro"), 1);
    Step<GoodByeTutorialBlock>().StartBlock();
    EXPECT_EQ(Counted("1006_Tutorial", "goodbye"), 1);
}

}  // namespace
