/*
 * Runs small flowcharts written as JSON and judges them by the text that their commands leave in
 * notes. Start writes the asset, launches the engine, instantiates a copy and executes its Init
 * block; Wait or Frames then lets time pass before a test reads the result. The commands and the
 * component defined here supply output, a wait that the test itself ends, a late exception and an
 * action to invoke. The last test executes nothing and runs the content check over faulty charts
 * instead.
 */
#include "engine/flowchart/Flowchart.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "support/EngineTest.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

PerApp<std::string> notes;
// Set by HoldCommand on entry; calling it moves the block on to its next command.
PerApp<Callback<>> heldContinuation;

}  // namespace

class NoteCommand : public Command {
public:
    static void Describe(Schema<NoteCommand>& s) { s.Field("text", &NoteCommand::text); }
    // Without Continue the block would stay at this command, as HoldCommand does on purpose.
    void OnEnter() override {
        *notes += text.Value();
        Continue();
    }

private:
    StringData text;
};

/// Waits as a command does on a service.
class HoldCommand : public Command {
public:
    void OnEnter() override { *heldContinuation = Continuation(); }
    // Leaves a trace only if the block is stopped while it is still at this command.
    void OnStopExecuting() override { *notes += "(stopped)"; }
};

// Throws from its routine a frame after OnEnter has returned, so the error can't be caught around
// the call to OnEnter.
class BreakLaterCommand : public Command {
public:
    void OnEnter() override { StartRoutine(Break()); }

private:
    Routine Break() {
        co_await NextFrame{};
        throw std::runtime_error("broken");
    }
};

class Doorbell : public Component {
public:
    static void Describe(Schema<Doorbell>& s) { s.Action("Ring", &Doorbell::Ring); }
    void Ring(int times) { *notes += std::string(times, '!'); }
};

namespace {

class FlowchartTest : public EngineTest {
protected:
    FlowchartTest() { registry.Add<NoteCommand, HoldCommand, BreakLaterCommand, Doorbell>(); }

    // The doubled braces are fmt's escape for single ones. The blocks begin on the second line of
    // the file, which the line numbers expected by the content check rely on.
    void WriteFlowchart(const std::string& name, std::string_view blocks) {
        WriteAsset("flowcharts/" + name + ".json", fmt::format(R"({{"components": {{"Flowchart": {{
            "variables": {{"n": 2, "m": 3, "half": 0.5, "yes": true, "who": "Ann"}}, "blocks": {{{}}} }}}}}})",
                                                               blocks));
    }

    /// Runs "Init" of a copy of the flowchart.
    void Start(std::string_view blocks) {
        WriteFlowchart("Chart", blocks);
        Launch();
        // The block runs in a copy, so the loaded asset keeps the variables it was written with.
        chart = Instantiate(Assets().Load<Flowchart>("Chart"));
        chart->ExecuteBlock("Init");
    }

    Ref<Flowchart> chart;
};

TEST_F(FlowchartTest, BranchesNestAndEachCopyHasItsOwnVariables) {
    // n becomes 2 * 3 = 6, half 1.5, yes false and who "Bo Peep". The outer If therefore holds,
    // its first inner If falls to Else and notes a, the second notes b, and Stop ends the block
    // before the last note.
    Start(R"("Init": [
        {"Set": "n *= $m"}, {"Set": "half += 1"}, {"Set": "yes =! $yes"}, {"Set": "who = Bo Peep"},
        {"If": "n >= 6"},
            {"If": "yes"}, {"Note": "wrong"}, "Else", {"Note": "a"}, "End",
            {"If": "half > 1.25"}, {"Note": "b"}, "End",
        "Else",
            {"If": "!yes"}, {"Note": "wrong"}, "Else", {"Note": "wrong"}, "End", {"Note": "wrong"},
        "End",
        {"If": "who != Ann"}, {"Note": "$who"}, "Stop", "End",
        {"Note": "wrong"}])");
    EXPECT_EQ(*notes, "abBo Peep");
    EXPECT_FALSE(chart->HasExecutingBlocks());
    EXPECT_EQ(chart->GetIntegerVariable("n"), 6);
    EXPECT_EQ(Assets().Load<Flowchart>("Chart")->GetIntegerVariable("n"), 2);
}

TEST_F(FlowchartTest, ACallerWaitsGoesOnOrEnds) {
    Start(R"("Init": [{"Call": "Slow"}, {"Note": "1"}, {"Call": "Slow", "mode": "Continue"}, {"Note": "2"},
                      {"Call": "Last", "mode": "Stop"}, {"Note": "wrong"}],
             "Slow": [{"Wait": "$half"}, {"Note": "s"}],
             "Last": [{"Note": "3"}])");
    // Slow waits for half a second, so at 0.4 s Init is still held by its first call, and a second
    // execution of it is refused.
    Wait(0.4);
    EXPECT_EQ(*notes, "");
    EXPECT_FALSE(chart->ExecuteBlock("Init"));
    Wait(1);
    // At about 0.5 s the first Slow ends and Init runs through 1, 2 and 3, since Continue doesn't
    // wait for the second Slow. That one adds its s at about 1 s.
    EXPECT_EQ(*notes, "s123s");
    EXPECT_EQ(chart->FindBlock("Slow")->GetExecutionCount(), 2);
    // The last block to start was Last, at about 0.5 s of the 1.4 s waited.
    EXPECT_NEAR((Time::DeviceNow() - *Block::lastBlockExcecution).TotalSeconds(), 0.88, 0.05);
    EXPECT_FALSE(Flowchart::AnyExecuting());
}

TEST_F(FlowchartTest, AStoppedBlockIsNotMovedOnByWhatItWaitedFor) {
    Start(R"("Init": ["Hold", {"Note": "a"}, {"Wait": 1}, {"Note": "b"}])");
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as stopping the block drops the one it holds
    const Callback<> stale = *heldContinuation;
    chart->StopAllBlocks();
    chart->ExecuteBlock("Init");
    // This continuation belongs to the stopped run. The new run waits at the same command, and
    // must not be moved on by it.
    stale();
    Frames(2);
    EXPECT_EQ(*notes, "(stopped)");

    (*heldContinuation)();
    Wait(0.6);
    // Deactivating the object stops the block 0.6 s into its one-second wait.
    chart->Owner().SetActive(false);
    EXPECT_FALSE(chart->HasExecutingBlocks());
    chart->Owner().SetActive(true);
    chart->ExecuteBlock("Init");
    (*heldContinuation)();
    Wait(0.6);
    // By now 1.2 s have passed since the first wait began, so a b here would come from the stopped
    // run; the new wait has 0.4 s left.
    EXPECT_EQ(*notes, "(stopped)aa");
    Wait(0.6);
    EXPECT_EQ(*notes, "(stopped)aab");
}

TEST_F(FlowchartTest, NothingThatGoesWrongHoldsABlockUp) {
    Start(R"("Init": [{"Invoke": "Doorbell.Ring"}, {"Set": "n /= 0"}, "BreakLater", {"Call": "Nowhere"},
                      {"Call": "Loop"}, {"Note": "done"}],
             "Loop": [{"Call": "Loop", "mode": "Stop"}])");
    // BreakLater fails only after a frame, so the block needs several frames to reach its end.
    Frames(5);
    EXPECT_EQ(*notes, "done");
    EXPECT_FALSE(chart->HasExecutingBlocks());
    // Faults come in the order of the commands, and the block goes on after each one. Loop calls
    // itself without ever waiting, which is cut short and reported.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Doorbell.Ring"), HasSubstr("zero"), HasSubstr("broken"),
                                          HasSubstr("Nowhere"), HasSubstr("loops without waiting")));
}

TEST_F(FlowchartTest, InvokeReachesAComponentOfTheSceneEvenIfHidden) {
    // Start already executes Init, before the Doorbell exists. The zero wait puts the Invoke off
    // to a later frame, by which time it has been created and hidden.
    Start(R"("Init": [{"Wait": 0}, {"Invoke": "Doorbell.Ring", "arg": 3}])");
    GameObject::Create("Door")->AddComponent<Doorbell>()->Owner().SetActive(false);
    Frames(3);
    EXPECT_EQ(*notes, "!!!");
}

TEST_F(FlowchartTest, TheContentCheckFindsEachMistakeAtItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Shout")", "unknown type \"Shout\""},
        {R"({"Wait": 1, "secs": 2})", "no field \"secs\""},
        {R"({"Wait": "$who"})", "a variable of kind"},
        {R"({"Call": "Nowhere"})", "no block \"Nowhere\""},
        {R"({"Set": "lost = 1"})", "a variable of this flowchart"},
        {R"({"Set": "n = many"})", "a value that \"n\" can hold"},
        {R"({"If": "n = 1"}, "End")", "an operator"},
        {R"({"If": "yes"})", "an \"End\""},
        {R"("End")", "a condition before"},
        {R"({"Invoke": "Doorbell.Knock"})", "action \"Knock\""},
        {R"({"Note": "{%Typo}"})", "no string \"Typo\""},
        {R"({"Note": "Hi {$nobody}"})", "no variable for {$nobody}"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        WriteFlowchart(std::to_string(i), "\"Init\": [\n" + cases[i].first + "]");
    // Holds no string named Typo, so that the {%Typo} case has something to miss.
    WriteAsset("tables/Localization.json", R"({"type": "StringTables", "languages": [{"languageCode": "en"}]})");

    const auto problems = ContentCheck::Run(Launch().GetAssets(), ContentCheck::Scope::ContentOnly).problems;
    // With one match required for each file below, this count also means that no case reports a
    // second problem.
    EXPECT_THAT(problems, SizeIs(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_THAT(problems, Contains(AllOf(HasSubstr(fmt::format("/{}.json:3: ", i)), HasSubstr(cases[i].second))));
}

}  // namespace
