/*
 * Checks how dialogs write, queue and close their lines, and how markers in a text are filled in.
 * Say counts finished lines through onComplete, TapScreen plays the reader, and UntilClosed waits
 * until no say dialog is left. The SayDialogPlay tests run once for each dialog name given below;
 * the last two tests need only the flowchart.
 */
#include "dialogue/DialoguePlay.h"
#include "dialogue/say/SubstituteText.h"
#include "engine/widgets/Text.h"
#include "narrative/flowcharts/MarrowSayDialog.h"
#include "save/SaveManager.h"

namespace {

constexpr std::string_view kLongLine = "A line that takes the typewriter well over a second to write, dear.";

/// Runs for the plain dialog and for the one whose text paces itself.
class SayDialogPlay : public DialoguePlay, public testing::WithParamInterface<const char*> {
protected:
    Ref<SayDialog> Dialog() const { return NarrativeAssets::GetSayDialogue(GetParam()); }
    Text& Story() const { return *Dialog()->Owner().Find("Panel/Story")->GetComponent<Text>(); }
    // Replaces any onComplete the caller has set, so completed counts each line said through this
    // helper and no other.
    void Say(SayLine line) {
        line.onComplete = [this] { ++completed; };
        Dialog()->Say(std::move(line));
    }
    void TapScreen() { game.Tap(Vec2(100, 600)); }
    void UntilClosed() {
        game.Until([] { return !FindObjectOfType<MarrowSayDialog>(); }, 1s);
    }

    int completed = 0;
};

INSTANTIATE_TEST_SUITE_P(Dialogs, SayDialogPlay, testing::Values("_DefaultSay_", "NarratorSayDialog"));

TEST_P(SayDialogPlay, OneTapCompletesTheLineAndTheNextClosesTheDialog) {
    std::string signals;
    SayDialogSignals::Started->Add([&](const SayDialogEventArgs& args) { signals += args.ToString(); });
    SayDialogSignals::Ended->Add([&](const SayDialogEventArgs&) { signals += "ended"; });
    Say({.text = std::string(kLongLine)});
    game.Wait(0.5);
    // Half a second in, the line must be partly written: more than 5 characters, fewer than 30.
    EXPECT_THAT(Story().maxVisibleCharacters, testing::AllOf(testing::Gt(5), testing::Lt(30)));
    EXPECT_FALSE(game.Sees("Continue"));
    EXPECT_TRUE(game.Logged("typewriter"));

    TapScreen();
    // The limit may exceed the length of the text, so "at least" means that the whole line shows.
    EXPECT_GE(Story().maxVisibleCharacters, std::ssize(kLongLine));
    // Without a second tap the finished line stays and does not count as completed.
    game.Wait(2);
    EXPECT_TRUE(game.Sees("Continue"));
    EXPECT_EQ(completed, 0);

    TapScreen();
    UntilClosed();
    EXPECT_EQ(completed, 1);
    // Compares only the end, as the text of the Started signal has more in front.
    EXPECT_THAT(signals, testing::EndsWith(fmt::format("Text to Write: {}\nVoiceover Clip: \nended", kLongLine)));
}

TEST_P(SayDialogPlay, LinesTakeTurnsAndNeedNoTapUnlessTheyAskForOne) {
    Say({.text = "One,", .waitForInput = false});
    // clearPrevious = false adds this text to "One," instead of replacing it.
    Say({.text = " two.", .clearPrevious = false, .waitForInput = false});
    game.Until([&] { return completed == 2; }, 1s);
    EXPECT_EQ(Story().text, "One, two.");

    // Speaks again shortly after the last line has ended, while the dialog is on its way out; the
    // new line must bring it back and keep it.
    game.Wait(0.2);
    Say({.text = "Back while closing."});
    game.Wait(2);
    EXPECT_TRUE(game.SeesText("Back while closing."));
    TapScreen();
    UntilClosed();
}

TEST_P(SayDialogPlay, ALineThatIsCutShortStillCompletesAndLetsTheDialogClose) {
    // Three interruptions: a reset of the dialogs, another dialog that starts to speak, and a
    // clean-up of the scene.
    const std::function<void()> cuts[] = {
        NarrativeAssets::ResetAllActiveSayDialogs,
        [] { NarrativeAssets::GetSayDialogue("Other")->Say({.text = "Me!", .waitForInput = false}); },
        NarrativeAssets::CleanSceneNarrativeAssets,
    };
    for (const auto& cut : cuts) {
        completed = 0;
        Say({.text = std::string(kLongLine), .fadeWhenDone = false});
        Say({.text = "Waiting its turn."});
        game.Wait(0.2);
        cut();
        UntilClosed();
        // Both count: the line being written and the one still waiting its turn.
        EXPECT_EQ(completed, 2);
    }
}

TEST_P(SayDialogPlay, ADialogLeftOpenByAFinishedDialogueClosesOnATap) {
    // The line completes without a tap, but nothing closes the dialog until one comes.
    Say({.text = "Hm.", .waitForInput = false, .fadeWhenDone = false});
    game.Wait(2);
    EXPECT_TRUE(game.SeesText("Hm."));
    TapScreen();
    UntilClosed();
}

TEST_F(DialoguePlay, MarkersAreFilledFromTheFlowchartTheSaveAndTheStrings) {
    game.SetVar(kCoins, "55");
    const std::string id = SaveManager::GetPersistentVariableBase(kCoins)->IdVariable().ToString();
    // A marker is {$variable} or {%string}, the latter with or without a closing %. When nothing
    // in a text can be filled it comes back unchanged, but once one marker is filled the unknown
    // ones turn into brackets: "{$who} {$lost}" gives "Ann [$lost]". Malformed markers stay as
    // they are. A saved variable is found by a name, an underscore and its id; an id alone is not
    // enough. Test_Echo is filled five times and then left in brackets, so a text that keeps
    // bringing back its own marker still comes to an end.
    const std::pair<std::string, std::string> cases[] = {
        {"{%Test_Hello} {%Test_Kite%}", "Hello, Ann! Paper kite"},
        {"{$coins_" + id + "}", "55"},
        {"{$2524331D-355E-45FB-AEA2-FA92F610596F}", "{$2524331D-355E-45FB-AEA2-FA92F610596F}"},
        {"{$lost} {%Lost%}", "{$lost} {%Lost%}"},
        {"{$who} {$lost} {%Lost%} {$shared}", "Ann [$lost] [%Lost] [$shared]"},
        {"{$who} {$ who} {$} {%a%b} {$who", "Ann {$ who} {$} {%a%b} {$who"},
        {"{%Test_Echo}", "again again again again again [%Test_Echo]"},
    };
    for (const auto& [input, filled] : cases) EXPECT_EQ(SubstituteText::SubstituteVariables(input, *chart), filled);
}

TEST_F(DialoguePlay, SavedVariablesAreWrittenAndRead) {
    // The block both writes the saved coins and reads them back into the chart's own variable.
    chart->ExecuteBlock("Saved");
    EXPECT_EQ(game.Var(kCoins), "42");
    EXPECT_EQ(chart->GetIntegerVariable("coins"), 42);
}

}  // namespace
