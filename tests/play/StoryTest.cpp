/*
 * Plays conversations with neighbours in the running game: a scene is entered for one id, a figure
 * is tapped, and its lines are tapped through until a wanted text shows or no actor is left on
 * stage. Around the text, the tests check what a talk does to balances, the back key, saved
 * preferences, the log and the run count of a flowchart block. The last test reads no lines and
 * asks hour by hour which ids the scene holds. Checks that something is absent lean on an earlier
 * wait for something present, so that they cannot pass on an empty screen.
 */
#include "engine/flowchart/Block.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/scenes/NSceneManager.h"
#include "play/StoryPlay.h"
#include "staff/characters/KNNInteractionController.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr std::string_view kCoins = "Currency:Currency_0_coins";
constexpr std::string_view kCash = "Currency:Currency_1_cash";

// The same talk runs twice in one launch, once per option, so the second round also proves that a
// finished talk leaves the character open to taps. The options are prefixes, which is enough
// because Choose compares with starts_with.
TEST_F(StoryPlay, AChoiceBranchesAndTheCharacterTakesTapsAgain) {
    LaunchIntoGame();
    Meet(1201);
    for (const auto& [option, answer] : {std::pair{"The soggy one", "A whale"}, {"The one with", "your aunt"}}) {
        EXPECT_FALSE(AnyoneOnStage());
        TalkTo("PercyRound");
        ReadUntil("Two postcards");
        EXPECT_TRUE(game.Sees("PercyActor(Clone)"));
        EXPECT_TRUE(game.SeesText("Percy"));
        Choose(option);
        ReadUntil(answer);
        if (std::string_view(option) == "The one with") {
            // Its postcard waits for its button.
            constexpr std::string_view kOk = "Postcard(Clone)/Panel/Body/Accept";
            // The button can be in sight before it takes taps, so both conditions are needed. See
            // is asked after Sees has found the button.
            ReadUntil([&] { return game.Sees(kOk) && game.See(kOk).tappable; });
            game.Tap(kOk);
        }
        ReadToTheEnd();
    }
}

// The dry card waits for its button, which comes after a moment; the soggy one goes by itself.
TEST_F(StoryPlay, PercysPostcardsShowUntilReadOrTillTheyFallApart) {
    constexpr std::string_view kOk = "Postcard(Clone)/Panel/Body/Accept";
    LaunchIntoGame();
    Meet(1201);
    TalkTo("PercyRound");
    Choose("The one with");
    ReadUntil("Mount Ember");
    EXPECT_TRUE(game.Sees("Postcard(Clone)/Panel/Body/Picture"));
    EXPECT_FALSE(game.Sees(kOk));
    game.UntilTappable(kOk, 1.5s);
    game.Tap(kOk);
    ReadUntil("Second line from the bottom");
    ReadToTheEnd();

    game.MoveClock(1h);
    Meet(1201);
    TalkTo("PercyRound");
    Choose("The soggy one");
    ReadUntil("A big window");
    EXPECT_FALSE(game.Sees(kOk));
    // Until is used here because ReadUntil taps, and the card has to go without a tap.
    game.Until([&] { return !game.SeesText("A big window"); }, 4.5s);
    ReadUntil("outside of the window");
    ReadToTheEnd();
}

TEST_F(StoryPlay, TheCurtainFallsOverMarinasNapAndRisesAsSheWakes) {
    LaunchIntoGame();
    Meet(1207);
    TalkTo("MarinaNap");
    ReadUntil([&] { return game.Sees("Curtain/Left"); });
    // This line comes after the curtain, so its absence now and its presence later fix the order
    // of the two.
    EXPECT_FALSE(game.SeesText("wasn't asleep"));
    game.Until([&] { return !game.Sees("Curtain/Left"); }, 3s);
    ReadUntil("wasn't asleep");
    Choose("Just looking");
    ReadToTheEnd();
}

// The bottle costs 150 coins and brings 3 cash. With 149 coins it can still be chosen, but the
// answer is a refusal and both balances stay as they were; with exactly 150 the coins drop to 0.
TEST_F(StoryPlay, MarinaSellsAFindOnceAndNotOnCredit) {
    LaunchIntoGame();
    Meet(1206);
    game.SetVar(kCoins, "149");
    game.SetVar(kCash, "0");
    TalkTo("MarinaStall");
    Choose("Corked bottle");
    ReadUntil("coins short");
    ReadToTheEnd();
    EXPECT_EQ(game.Var(kCoins), "149");
    EXPECT_EQ(game.Var(kCash), "0");

    game.SetVar(kCoins, "150");
    TalkTo("MarinaStall");
    Choose("Corked bottle");
    ReadUntil("castaway");
    ReadToTheEnd();
    EXPECT_EQ(game.Var(kCoins), "0");
    EXPECT_EQ(game.Var(kCash), "3");

    TalkTo("MarinaStall");
    // Waiting for another item first makes sure that the list is on screen, otherwise the missing
    // bottle below would prove nothing.
    ReadUntil("Rattling tin");
    EXPECT_FALSE(game.SeesText("Corked bottle"));
    Choose("Just looking");
    ReadToTheEnd();
}

TEST_F(StoryPlay, TheBackKeyIsLockedOnlyWhileMarinaTalks) {
    LaunchIntoGame();
    Meet(1206);
    TalkTo("MarinaStall");
    // There is no wait after the tap, so the key has to be locked by the time the tap returns. The
    // release at the end may lag behind the actor's exit by up to two seconds.
    EXPECT_FALSE(*PopupNavigationController::AllowBackButton);
    Choose("Just looking");
    ReadToTheEnd();
    game.Until([] { return *PopupNavigationController::AllowBackButton; }, 2s);
}

/// Marina, and Gramps, who has nothing to say that lasts.
class CharacterTapPlay : public StoryPlay {
protected:
    CharacterTapPlay() {
        // The id 1290 puts this character in scene 1, because Meet divides the id by 1000.
        AddAsset("tables/Activities/Scene1/Shrug.json", R"([
          { "extends": "Activities/Kinds/Talker", "id": 1290,
            "with": { "who": "Gramps", "look": "Townsfolk/Gramps", "flowchart": "Shrug", "at": [0, -3] },
            "object": { "components": { "NInteractionController": null, "KNNInteractionController": {} } } } ])");
        // The single block says no line and stages no actor; the saved variable is the sign that
        // it ran.
        AddAsset("flowcharts/FlowtaleFlowcharts/Shrug.json", R"({ "components": { "MarrowFlowchart": { "blocks": {
          "Init": [{ "SetSaved": "Tutorial:canTakeCoins", "value": true }] } } } })");
    }

    KNNInteractionController& Character(std::string_view name) {
        return *game.See(fmt::format("{}(Clone)", name)).object->GetComponent<KNNInteractionController>();
    }
    // Counts the runs of the block that opens her talk, so two taps answered by one greeting read
    // as 1.
    int Greetings() { return Character("MarinaStall").Flowchart()->FindBlock("Init")->GetExecutionCount(); }
    /// As though a block had started that long ago.
    static void BlockStarted(double secondsAgo) {
        *Block::lastBlockExcecution = Time::DeviceNow() - TimeSpan::FromSeconds(secondsAgo);
    }
};

// Counted from the block, the taps fall at about 0.25 and 0.30 seconds, nothing has started by
// 0.33, and the greeting must come within a further 0.1. The back key stays free while a tap is
// pending and locks once the talk begins.
TEST_F(CharacterTapPlay, ATapTooSoonAfterABlockIsPutOffAndTheLastOneCounts) {
    LaunchIntoGame();
    Meet(1206);
    game.UntilTappable("MarinaStall(Clone)", 3s);
    BlockStarted(0.25);
    game.Tap("MarinaStall(Clone)");
    EXPECT_EQ(Greetings(), 0);
    EXPECT_TRUE(*PopupNavigationController::AllowBackButton);
    game.Wait(0.05);
    game.Tap("MarinaStall(Clone)");
    game.Wait(0.03);
    EXPECT_EQ(Greetings(), 0);
    game.Until([&] { return Greetings() > 0; }, 0.1);
    EXPECT_FALSE(*PopupNavigationController::AllowBackButton);
    // A full second gives the first tap time to start a second greeting, if it were still pending.
    game.Wait(1);
    EXPECT_EQ(Greetings(), 1);

    // While she talks, a tap on her does nothing, even one that would be put off.
    game.Until([&] { return game.Sees("Panel/Story"); }, 2s);
    // A block 0.1 seconds old puts this tap within the time in which taps are put off. The click
    // goes straight to the controller, so it arrives whatever covers her on screen.
    BlockStarted(0.1);
    PointerEvent tap;
    tap.pressed = &Character("MarinaStall").Owner();
    Character("MarinaStall").OnPointerClick(tap);
    game.Wait(1);
    EXPECT_EQ(Greetings(), 1);
}

TEST_F(CharacterTapPlay, TheBackKeyStaysFreeWhenNoDialogueGoesOn) {
    LaunchIntoGame();
    Meet(1290);
    game.UntilTappable("Shrug(Clone)", 3s);
    // A block one second old no longer delays the tap, which is why the variable can be read right
    // after it.
    BlockStarted(1);
    game.Tap("Shrug(Clone)");
    EXPECT_EQ(game.Var("Tutorial:canTakeCoins"), "True");
    game.Wait(0.5);
    EXPECT_TRUE(*PopupNavigationController::AllowBackButton);
}

TEST_F(StoryPlay, EveryOtherTalkStagesItsActorAndEnds) {
    struct Talk {
        int id;
        std::string_view name;
        int hoursLater = 1;
        bool hasStall = false;
    };
    const Talk talks[] = {{1202, "PercyBreak"},  {1203, "PercyWinter"},           {1204, "Minnow"},
                          {1205, "WickTale", 6}, {1207, "MarinaNap", 1, true},    {2201, "PercyLost"},
                          {2202, "WickBroth"},   {2203, "MarinaOldTown", 1, true}};
    LaunchIntoGame();
    for (const Talk& talk : talks) {
        SCOPED_TRACE(talk.name);
        // The hours add up over the loop: WickTale is met 1 + 1 + 1 + 6 = 9 hours after the
        // launch, and MarinaOldTown after 13.
        game.MoveClock(std::chrono::hours(talk.hoursLater));
        game.Wait(1);
        Meet(talk.id);
        TalkTo(talk.name);
        // Without this wait ReadToTheEnd could find the stage still empty and finish before the
        // talk has begun.
        game.Until([&] { return AnyoneOnStage(); }, 1s);
        if (talk.hasStall) Choose("Just looking");
        ReadToTheEnd();
    }
}

TEST_F(StoryPlay, TheTapThatEndsGrampsFirstLineIsTheRunsFirstReport) {
    PlayFirstRun();
    LaunchIntoGame();
    const auto reports = [&] {
        int sent = 0;
        // The space that ends the prefix keeps events with a longer name out of the count.
        for (const std::string& line : game.TakeLog()) sent += line.starts_with("Analytic: 1_TapFirstGrampsText ");
        return sent;
    };
    ReadUntil("Mind the step");
    EXPECT_EQ(reports(), 0);
    EXPECT_TRUE(game.Pref("FTUE").IsNull());
    ReadUntil("Ninety years");
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(game.Pref("FTUE"), Json(-1));
}

TEST_F(StoryPlay, NeighboursKeepTheirHoursAndSeasons) {
    game.options.now = DateTime(2025, 12, 14, 8);
    LaunchIntoGame();
    int minnowVisits = 0;
    // Hours run on past midnight: 24 is 0:00 on 15 December and 39 is 15:00 that day. Hour 30 is
    // 6:00 and still night, hour 31 is day.
    for (int hour = 8; hour < 40; ++hour) {
        SCOPED_TRACE(hour);
        const bool isNight = hour % 24 >= 19 || hour % 24 <= 6;
        // The bools add up as 0 or 1, so a sum of 1 means exactly one of the three is there.
        EXPECT_EQ(Has(1201) + Has(1202) + Has(1203), 1);
        EXPECT_EQ(Has(1203), hour >= 24);
        EXPECT_EQ(Has(1205), isNight);
        EXPECT_FALSE(Has(1204) && isNight);
        EXPECT_EQ(Has(1206) + Has(1207), 1);
        minnowVisits += Has(1204);
        game.MoveClock(1h);
        game.Wait(1);
        NSceneManager::ReloadCurrentSceneWithoutTransition();
    }
    // The loop has 20 daytime hours, 8 to 18 and 31 to 39. Fewer than 20 visits therefore means
    // that she is also away for some of the day.
    EXPECT_THAT(minnowVisits, testing::AllOf(testing::Gt(0), testing::Lt(20)));
}

}  // namespace
