/*
 * Plays single steps of the first run in the game, each from a save in which the steps before it
 * are marked as finished. `StartAt` prepares that save in a running game and relaunches it. The
 * tests then alternate between `Talk`, which taps dialogue on until something holds, and
 * `TapAtHand`, which waits for a given hand and taps its target. They check the step's result in
 * saved variables, preferences and visible objects. The last test plays from the repair to the
 * free wave without a relaunch, so it also covers how one step hands over to the next.
 */
#include "core/tutorial/TutorialManager.h"
#include "engine/animation/Animator.h"
#include "engine/text/localization/Localization.h"
#include "meta/hud/MainHudController.h"
#include "meta/shop/AdButton.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/flowcharts/NarrativeAssets.h"
#include "restaurant/KNGameManager.h"
#include "support/PlayTest.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/ui/HandMaskUI.h"

namespace {

using enum TutorialKeys;

// The order of play, on which `StartAt` relies to tell which steps come before the one asked for.
// `Idle` is not in it, so `StartAt(Idle)` would finish all nine.
constexpr TutorialKeys kOrder[] = {Intro, FirstWave, Cooking, GrabCoins, Fix, Decoration, GoodBye, Story, FreePlay};

/// Plays one step of the first run in the real game, from a save in which the steps before it are done, as a player
/// who taps only the dialogue and whatever a hand points at.
class FirstRunStepPlay : public PlayTest {
protected:
    FirstRunStepPlay() { PlayFirstRun(); }

    /// The step `first` starts at the next launch, with `coins` to spend.
    void StartAt(TutorialKeys first, int coins = 0) {
        // The variables and the steps' states are set in a running game, hence this first launch;
        // the relaunch below then begins from what was set.
        LaunchIntoGame();
        game.SetVar("Currency:Currency_0_coins", std::to_string(coins));
        bool repaired = false;
        // `first` itself stays unfinished. For `Decoration` the loop finishes `Intro` to `Fix` and
        // sets `repaired`; for `Fix` it stops before the repair, so the table is left broken.
        for (const TutorialKeys key : kOrder) {
            if (key == first) break;
            TutorialManager::SetState(key, TutorialBlockStateType::Finished, true);
            repaired = repaired || key == Fix;
        }
        // The broken table at the front is the first run's repair.
        game.SetVar("BrokenItems:R1_Table_10",
                    repaired ? R"({"state":0,"waitTime":"0001-01-01 00:00:00.0000000"})" : "");
        game.Relaunch();
        UntilInGame();
    }

    static bool Done(TutorialKeys key) { return TutorialManager::Finished(key); }

    /// Taps the dialogue on until `condition` holds, as a reader would, a line every second and a half.
    void Talk(const std::function<bool()>& condition, int lines = 12) {
        for (int line = 0; line < lines && !condition(); ++line) {
            game.Tap(Vec2{640, 200});
            game.Wait(1.5s);
        }
        ASSERT_TRUE(condition()) << "the dialogue did not get there in " << lines << " lines";
    }

    /// Taps what the hand points at, once the hand shows; the tap fails when the mask would take it.
    void TapAtHand(std::string_view hand, std::string_view target) {
        game.Until([&] { return game.Sees(fmt::format("FirstRun/{}/Hand", hand)); }, 8s);
        game.UntilTappable(target, 3s);
        game.Tap(target);
        game.Wait(0.5s);
    }
};

TEST_F(FirstRunStepPlay, GrampsWelcomesThePlayerAndHandsOverTheCurrencyBar) {
    StartAt(Intro);
    EXPECT_FALSE(game.Sees("Hud/CurrencyBar/Coins"));
    game.Wait(2.5s);
    Talk([] { return Done(Intro); });
    EXPECT_TRUE(game.Sees("Hud/CurrencyBar/Coins"));
    EXPECT_TRUE(TutorialManager::Triggered(FirstWave));
}

TEST_F(FirstRunStepPlay, GrampsHandsOverNoMoneyThatTheCountersDoNotShow) {
    // Launches without `StartAt`, so the counters hold what a new game gives and not an amount set
    // by the test.
    LaunchIntoGame();
    game.Wait(2.5s);
    struct Money {
        std::string_view counter;
        std::vector<std::string_view> words;
    };
    const Money monies[] = {{"Hud/CurrencyBar/Coins/Amount", {"coin", "savings"}},
                            {"Hud/CurrencyBar/Cash/Amount", {"bills", "banknote"}}};
    for (int line = 0; line < 12 && !Done(Intro); ++line) {
        for (const Money& money : monies) {
            // A counter that is hidden counts as empty, like one that shows 0. The order matters:
            // `See` is asked only for a counter that is on the screen.
            const bool none = !game.Sees(money.counter) || game.See(money.counter).text == "0";
            for (const std::string_view word : money.words) {
                // Looked at before each tap, so that a line is compared with the counters as they
                // stand while it is shown.
                EXPECT_FALSE(none && game.SeesText(word))
                    << "he speaks of " << word << " while " << money.counter << " has none";
            }
        }
        game.Tap(Vec2{640, 200});
        game.Wait(1.5s);
    }
    EXPECT_TRUE(Done(Intro));
}

TEST_F(FirstRunStepPlay, GrampsLetsTheFirstMoneyComeInAndPointsAtTheBrokenTable) {
    StartAt(FirstWave);
    // The first wave and the cooking end as the chain's own steps end them, the cooking's talk cut short.
    KNTutorialManager::Instance()->FinishFirstWave();
    NarrativeAssets::GetActiveFlowchart("1006_Tutorial")->StopAllBlocks();
    KNTutorialManager::Instance()->FinishCooking();
    ASSERT_TRUE(TutorialManager::Triggered(GrabCoins));
    game.Until([&] { return game.SeesText(Localized("Gramps_Coins1")); }, 5s);
    Talk([] { return Done(GrabCoins); });
    EXPECT_TRUE(game.Sees("FirstRun/Fix/Hammer/Hand"));
}

TEST_F(FirstRunStepPlay, EachHandSpringsInAsItIsShown) {
    StartAt(Fix, 60);
    // Collects the animation state of each hand found. Comparing the list with a single element
    // therefore also checks that no second hand is present.
    const auto shownHandsPoses = [] {
        std::vector<std::string> poses;
        for (const Ref<SetBeginningAnimation>& hand : FindObjectsOfType<SetBeginningAnimation>())
            poses.emplace_back(hand->Owner().GetComponentInChildren<Animator>()->CurrentState());
        return poses;
    };
    TapAtHand("Fix/Hammer", "Decoration/Button");
    for (const std::string_view hand : {"Fix/BrokenTable", "Decoration/Table"}) {
        game.Until([&] { return game.Sees(fmt::format("FirstRun/{}/Hand", hand)); }, 8s);
        // Asked as soon as the hand is seen, with no wait between, to catch it while it still
        // appears; a second later it must have gone over to pointing.
        EXPECT_THAT(shownHandsPoses(), testing::ElementsAre("Appear")) << hand;
        game.Wait(1s);
        EXPECT_THAT(shownHandsPoses(), testing::ElementsAre("Point")) << hand;
        // Taps the middle of the hand's own object rather than a named target. That brings on the
        // next hand, and after the table's repair the decoration step.
        game.Tap(game.See(fmt::format("FirstRun/{}", hand)).rect.Center());
    }
}

TEST_F(FirstRunStepPlay, AStoresHandsDarkenAllButItsSecondCellAndHoldTapsBetweenThem) {
    // `pick` and `buy` are the two hands that point at the same `cell`, one after the other: the
    // first tap chooses the item and the second pays for it.
    const struct {
        TutorialKeys step;
        std::string_view pick, buy, cell;
    } stores[] = {{Decoration, "Decoration/Variant", "Decoration/Buy", "Content/Cell-1"},
                  {Story, "Story/Outfit", "Story/BuyOutfit", "Outfits/Template(Clone)[1]"}};
    for (const auto& [step, pick, buy, cell] : stores) {
        StartAt(step, 150);
        // The two stores are reached by different ways, so each step first follows its own earlier
        // hands up to the store.
        if (step == Decoration) {
            TapAtHand("Decoration/HammerIn", "Decoration/Button");
            TapAtHand("Decoration/Table", "Table10(Clone)");
        } else {
            Talk([&] { return game.Sees("FirstRun/Story/Menu/Hand"); });
            TapAtHand("Story/Menu", "SafeArea/MainButton");
            TapAtHand("Story/Staff", "Menu/Staff");
            TapAtHand("Story/Zozizi", "Content/Employee1");
        }
        // The veil belongs to the step, not to a hand: "Decoration/Variant" is cut at the slash
        // and gives `FirstRun/Decoration/Veil`.
        const std::string veil = fmt::format("FirstRun/{}/Veil", pick.substr(0, pick.find('/')));
        for (const std::string_view hand : {pick, buy}) {
            game.Until([&] { return game.Sees(fmt::format("FirstRun/{}/Hand", hand)); }, 8s);
            const Rect target = game.See(cell).rect;
            const Rect mask = game.See(fmt::format("FirstRun/{}/Mask", hand)).rect;
            EXPECT_LT(glm::distance(mask.Center(), target.Center()), 2.0f) << hand;
            // The opening is a quarter larger than the cell: a cell of 160 x 200 needs a mask of
            // 200 x 250, give or take 2 pixels.
            EXPECT_LT(glm::distance(mask.size, target.size * 1.25f), 2.0f) << hand;
            const Vec2 finger = game.See(fmt::format("FirstRun/{}/Hand", hand)).rect.Center();
            // The y axis points up, so these two ask for a hand to the lower right of the cell's
            // centre, where it leaves the middle in view.
            EXPECT_GT(finger.x, target.Center().x) << hand;
            EXPECT_LT(finger.y, target.Center().y) << hand;
            EXPECT_FALSE(game.Sees(veil)) << hand;
            game.UntilTappable(cell, 3s);
            game.Tap(cell);
            // Two frames are enough for the veil to change, and few enough to look before the next
            // hand comes. It must show after `pick`, and stay away after `buy`, which no hand
            // follows on this cell.
            game.Step(2);
            EXPECT_EQ(game.Sees(veil), hand == pick)
                << "between the two hands the screen stays dark, and takes the taps";
        }
        // Stops the app so that the next round's `StartAt` can launch it anew.
        game.Quit();
    }
}

TEST_F(FirstRunStepPlay, GrampsIsInOnlyUntilHeHasSaidGoodbye) {
    const struct {
        TutorialKeys step;
        bool grampsIn;
    } cases[] = {{GoodBye, true}, {FreePlay, false}};
    for (const auto& [step, grampsIn] : cases) {
        // The save skips the goodbye in the second case, so there Gramps must be absent from the
        // launch on.
        StartAt(step, 50);
        game.Wait(1s);
        EXPECT_EQ(game.Sees("Activities/GrampsFirstRun(Clone)"), grampsIn) << static_cast<int>(step);
        game.Quit();
    }
}

TEST_F(FirstRunStepPlay, FixMendsTheBrokenTableWithTheHammer) {
    // Starts with no coins, so the repair has to be free for the step to be completed.
    StartAt(Fix);
    TapAtHand("Fix/Hammer", "Decoration/Button");
    EXPECT_EQ(game.Pref("FTUE").AsInt(), -14);
    TapAtHand("Fix/BrokenTable", "BrokenTable10(Clone)");
    game.Until([] { return Done(Fix); }, 2s);
    EXPECT_TRUE(TutorialManager::Triggered(Decoration));
    EXPECT_FALSE(game.Sees("FirstRun/Fix/BrokenTable/Hand"));
}

TEST_F(FirstRunStepPlay, DecorationBuysTheSecondTableAndLeavesTheMode) {
    StartAt(Decoration, 150);
    // A step that starts anew after a relaunch begins at the hammer.
    TapAtHand("Decoration/HammerIn", "Decoration/Button");
    TapAtHand("Decoration/Table", "Table10(Clone)");
    TapAtHand("Decoration/Variant", "Content/Cell-1");
    // Read after the variant is chosen and just before it is bought, so that the one step added
    // below can only come from the purchase.
    const int steps = std::stoi(game.Var("Tutorial:tutorial_steps"));
    TapAtHand("Decoration/Buy", "Content/Cell-1");
    // The variant costs 25: 150 - 25 = 125.
    EXPECT_EQ(game.Var("Currency:Currency_0_coins"), "125");
    EXPECT_EQ(std::stoi(game.Var("Tutorial:tutorial_steps")), steps + 1) << "a purchase in the first run counts";
    TapAtHand("Decoration/Close", "Menu_Furniture(Clone)/Panel/Close");
    TapAtHand("Decoration/HammerOut", "Decoration/Button");
    game.Until([] { return Done(Decoration); }, 2s);
    // The number of the last event sent, `18_TapHammerOut`, negated.
    EXPECT_EQ(game.Pref("FTUE").AsInt(), -18);
    EXPECT_THAT(game.Var("TablesGameplay:R1_Table_10"), testing::HasSubstr(R"("purchasedSprites":[0,1])"));
}

TEST_F(FirstRunStepPlay, GrampsSaysGoodbyeAndZoziziWalksIn) {
    StartAt(GoodBye, 35);
    Talk([] { return Done(GoodBye); });
    EXPECT_TRUE(TutorialManager::Triggered(Story));
    game.Until([&] { return game.Sees("Activities/ZoziziFirstRun(Clone)"); }, 3s);
    EXPECT_FALSE(game.Sees("Activities/GrampsFirstRun(Clone)"));
    // Gramps leaves 115 coins as he goes: 35 + 115 = 150.
    EXPECT_EQ(game.Var("Currency:Currency_0_coins"), "150");
}

TEST_F(FirstRunStepPlay, ZoziziJoinsTheStaffAndGetsHerNewOutfit) {
    StartAt(Story, 150);
    Talk([&] { return game.Sees("FirstRun/Story/Menu/Hand"); });
    // She is on the staff as soon as the talk is over, before any of the hands is followed.
    EXPECT_EQ(game.Var("Employees:Employees_100_R1_Taster"), "1");
    TapAtHand("Story/Menu", "SafeArea/MainButton");
    TapAtHand("Story/Staff", "Menu/Staff");
    TapAtHand("Story/Zozizi", "Content/Employee1");
    TapAtHand("Story/Outfit", "Outfits/Template(Clone)[1]");
    TapAtHand("Story/BuyOutfit", "Outfits/Template(Clone)[1]");
    // The outfit costs 100: 150 - 100 = 50. The tap before on the same cell only selected it.
    EXPECT_EQ(game.Var("Currency:Currency_0_coins"), "50");
    TapAtHand("Story/Close", "Menu_EmployeeFull(Clone)/Panel/Close");
    Talk([] { return Done(Story); });
    EXPECT_EQ(game.Var("Staff:R1_Taster_FriendshipLevel"), "1");
    EXPECT_EQ(game.Var("EmployeesGameplay:R1_Taster"),
              R"({"name":"R1_Taster","type":"Taster","skinSelected":1,"purchasedItems":[0,1]})");
    EXPECT_TRUE(TutorialManager::Triggered(FreePlay));
}

TEST_F(FirstRunStepPlay, FreePlayFillsThePromoteBarAndEndsWithTheFreeWave) {
    StartAt(FreePlay, 50);
    // `StartAt` marks the story step as finished but does not carry out what it does, so the
    // taster's place on the staff and her friendship level are set by hand.
    game.SetVar("Employees:Employees_100_R1_Taster", "1");
    game.SetVar("Staff:R1_Taster_FriendshipLevel", "1");
    Talk([&] { return game.Sees("FirstRun/FreePlay/Promote/Hand"); });
    while (game.Sees("FirstRun/FreePlay/Promote/Hand")) TapAtHand("FreePlay/Promote", "SafeArea/Promote");
    Talk([&] { return game.Sees("FirstRun/FreePlay/Ad/Hand"); });
    // The promote bar has been filled by now, one tap for as long as its hand stayed, and the wave
    // still has four guests to come.
    EXPECT_EQ(game.Var("Waves:R1_WaveRemainingCustomers"), "4");
    game.Wait(1s);
    EXPECT_EQ(game.See("SafeArea/WaveAd/Label").text, Localized("Button_Free")) << "this wave is given away";
    TapAtHand("FreePlay/Ad", "SafeArea/WaveAd");
    game.Until([] { return Done(FreePlay); }, 3s);
    EXPECT_EQ(game.Pref("FTUE").AsInt(), -28);
    // Shown again later, the button offers a video.
    KNGameManager::MainHud()->AdButton()->Owner().SetActive(true);
    EXPECT_EQ(game.See("SafeArea/WaveAd/Label").text, Localized("Button_Ad"));
    // Once the step is over, the taster's usual activity takes the place of her first-run one.
    game.Until([&] { return game.Sees("Activities/1104_Employee_Taster_Flowchart(Clone)"); }, 3s);
    EXPECT_FALSE(game.Sees("Activities/ZoziziFirstRun(Clone)"));
}

TEST_F(FirstRunStepPlay, FromTheRepairToTheFreeWaveEachStepHandsOnToTheNext) {
    StartAt(Fix, 60);
    TapAtHand("Fix/Hammer", "Decoration/Button");
    TapAtHand("Fix/BrokenTable", "BrokenTable10(Clone)");
    // The step that follows a repair starts at the mended table.
    TapAtHand("Decoration/Table", "Table10(Clone)");
    TapAtHand("Decoration/Variant", "Content/Cell-1");
    TapAtHand("Decoration/Buy", "Content/Cell-1");
    TapAtHand("Decoration/Close", "Menu_Furniture(Clone)/Panel/Close");
    TapAtHand("Decoration/HammerOut", "Decoration/Button");
    // Two talks follow one another here, the goodbye and the opening of the story, hence 16 lines
    // in place of 12.
    Talk([&] { return game.Sees("FirstRun/Story/Menu/Hand"); }, 16);
    EXPECT_TRUE(Done(GoodBye));
    // The repair is free and the table costs 25, which leaves 35 of the 60 coins; the goodbye adds
    // 115. The single-step tests of `GoodBye` and `Story` start with these same amounts, 35 and
    // 150.
    EXPECT_EQ(game.Var("Currency:Currency_0_coins"), "150");
    TapAtHand("Story/Menu", "SafeArea/MainButton");
    TapAtHand("Story/Staff", "Menu/Staff");
    TapAtHand("Story/Zozizi", "Content/Employee1");
    TapAtHand("Story/Outfit", "Outfits/Template(Clone)[1]");
    TapAtHand("Story/BuyOutfit", "Outfits/Template(Clone)[1]");
    TapAtHand("Story/Close", "Menu_EmployeeFull(Clone)/Panel/Close");
    Talk([&] { return game.Sees("FirstRun/FreePlay/Promote/Hand"); });
    EXPECT_TRUE(Done(Story));
    while (game.Sees("FirstRun/FreePlay/Promote/Hand")) TapAtHand("FreePlay/Promote", "SafeArea/Promote");
    Talk([&] { return game.Sees("FirstRun/FreePlay/Ad/Hand"); });
    TapAtHand("FreePlay/Ad", "SafeArea/WaveAd");
    game.Until([] { return Done(FreePlay); }, 3s);
    // `Idle` comes after the steps in `kOrder`; here it need only be started, not played.
    EXPECT_TRUE(TutorialManager::Triggered(Idle));
}

}  // namespace
