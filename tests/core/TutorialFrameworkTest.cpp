/*
 * Plays tutorial steps in a small scene with one real block, its button and a flowchart. Requests
 * go through the static TutorialManager, which decides whether a step may run, and finished steps
 * are saved as game variables that survive a relaunch. The last test leaves the manager aside and
 * follows a block's own subscription to an event through stopping, hiding and destruction.
 */
#include "core/tutorial/FirstRun.h"
#include "core/tutorial/TutorialBlockBase.h"
#include "core/tutorial/TutorialManager.h"
#include "engine/flowchart/Flowchart.h"
#include "support/PlayTest.h"

namespace {

using enum TutorialKeys;

class TutorialFrameworkPlay : public PlayTest {
protected:
    void SetUp() override {
        // The button starts inactive, so seeing it proves that the block showed it. In the
        // flowchart the delayed call stands between two state changes, which lets a test tell
        // whether the dialogue waited for it.
        AddAsset("scenes/Steps.json", R"({"children": [
            {"name": "Events", "components": {"EventSystem": {}}},
            {"name": "Step", "rect": "fill",
             "components": {"Canvas": {}, "BasicTutorialBlock": {"key": "Intro", "okButton": "@Ok", "objectsToShow": ["@Ok"]}},
             "children": [{"name": "Ok", "extends": "Kit/Button", "active": false}]},
            {"name": "Talk", "components": {"Flowchart": {"blocks": {"Init": [
                {"SetTutorialBlockState": "Cooking"},
                {"CallTutorialBlockFunction": "BasicTutorialBlock", "blockFunction": "OnOkButtonPress", "delay": 1},
                {"SetTutorialBlockState": "Intro"}]}}}}]})");
        Launch("Steps");
    }
};

TEST_F(TutorialFrameworkPlay, AStepShowsUntilItsButtonIsTappedAndNeverAgain) {
    // A step that was not triggered cannot be finished.
    EXPECT_FALSE(TutorialManager::Finish(Intro));
    EXPECT_TRUE(TutorialManager::Trigger(Intro));
    game.Relaunch();
    // Being triggered is not saved, so an interrupted step can be started again after a relaunch.
    EXPECT_FALSE(TutorialManager::AnyTriggered());

    EXPECT_TRUE(TutorialManager::Trigger(Intro));
    game.Tap("Ok");
    EXPECT_FALSE(game.Sees("Ok"));
    EXPECT_EQ(TutorialManager::LastFinishedBlock()->order, 1);
    EXPECT_EQ(game.Var("Tutorial:Finished_5750"), "True");

    game.Relaunch();
    // On a launch after the step was finished, its block's object is removed from the scene.
    EXPECT_FALSE(FindObjectNamed("Step"));
    EXPECT_FALSE(TutorialManager::Trigger(Intro));
    // The last finished block is remembered for the session, unlike the finished flag itself.
    EXPECT_EQ(TutorialManager::LastFinishedBlock(), nullptr);
}

TEST_F(TutorialFrameworkPlay, ARequestWaitsForTheRunningStepAndIsThenTriedOnce) {
    std::string started;
    TutorialManager::Trigger(Intro);
    // Refused while Intro runs, but the callback is kept for a later try.
    EXPECT_FALSE(TutorialManager::Trigger(Cooking, [&] { started += "cooking"; }));
    EXPECT_FALSE(TutorialManager::Trigger(FirstWave, [&] { started += "wave"; }));
    EXPECT_EQ(started, "");
    TutorialManager::Finish(Intro);
    // Finishing the wave as well shows that the Cooking request was dropped: its callback does not
    // run even now that nothing is in its way.
    TutorialManager::Finish(FirstWave);
    EXPECT_EQ(started, "wave");

    TutorialManager::SetState(Idle, TutorialBlockStateType::Triggered, true);
    TutorialManager::SetState(Story, TutorialBlockStateType::Triggered, true);
    EXPECT_TRUE(TutorialManager::CancelAnyTriggered());
    // Cancelling stops Story but passes over Idle, although both were set to triggered.
    EXPECT_TRUE(TutorialManager::Triggered(Idle));
    EXPECT_FALSE(TutorialManager::Triggered(Story));

    TutorialManager::Reset(FinishTutorial);
    EXPECT_EQ(game.Var("Tutorial:Finished_4070"), "False");
    TutorialManager::ForceFinish(FinishTutorial);
    EXPECT_EQ(game.Var("91e28a3b-9a88-47c6-8d8c-975327751534"), "True");
    // Finishing the closing step by force does not count the other steps as finished.
    EXPECT_FALSE(TutorialManager::AreAllStepsFinished());
}

TEST_F(TutorialFrameworkPlay, DialogueGoesOnWhileADelayedCallWaits) {
    FindObjectOfType<Flowchart>()->ExecuteBlock("Init");
    game.Wait(0.5s);
    // After half a second the flowchart has already gone on to its third command, so Intro has
    // taken the place of Cooking.
    EXPECT_FALSE(TutorialManager::Triggered(Cooking));
    EXPECT_TRUE(TutorialManager::Triggered(Intro));
    // Now 1.2 seconds in, past the delay of 1. The button press arrives while Intro is running and
    // finishes it.
    game.Wait(0.7s);
    EXPECT_TRUE(TutorialManager::Finished(Intro));
}

/// A step that counts the hand's hides it hears while it runs.
class HearingStep : public TutorialBlockBase {
public:
    // May be called again while already listening; the second call must not add a second
    // subscription.
    void Run() { ListenWhileRunning(*FirstRun::HideTutorialHand, &HearingStep::Heard); }
    void Stop() { StopListening(); }
    void Heard() { ++heard; }

    int heard = 0;
};

TEST_F(TutorialFrameworkPlay, AStepHearsItsRunOnceAndNothingAfterItStopsOrHides) {
    const Ref<GameObject> object = GameObject::Create("Hearing");
    // Kept inactive while the component is added, so that the key is set before the step is first
    // switched on.
    object->SetActive(false);
    const Ref<HearingStep> step = object->AddComponent<HearingStep>();
    step->key = Cooking;
    object->SetActive(true);

    step->Run();
    step->Run();
    FirstRun::HideTutorialHand->Raise();
    EXPECT_EQ(step->heard, 1);
    step->Stop();
    FirstRun::HideTutorialHand->Raise();
    EXPECT_EQ(step->heard, 1);

    step->Run();
    // Hiding ends the subscription and showing the object again does not bring it back; that takes
    // another Run.
    object->SetActive(false);
    object->SetActive(true);
    FirstRun::HideTutorialHand->Raise();
    EXPECT_EQ(step->heard, 1);

    step->Run();
    object->Destroy();
    FirstRun::HideTutorialHand->Raise();
    // The step was destroyed while still listening. A handler left behind would point into a dead
    // object, so the event must have none.
    EXPECT_FALSE(FirstRun::HideTutorialHand->HasHandlers());
}

}  // namespace
