/*
 * Plays the story dialogue while the first coins are picked up and counted. StartBlock runs the
 * dialogue; the hand is shown by an action and goes on a hide report or with the last coin
 * counted. RegisterPickedCoins and HideTapHand share one index, and the second coin runs the same
 * dialogue block again.
 */
#include "tutorial/blocks/GrabCoinsTutorialBlock.h"

#include "core/tutorial/FirstRun.h"
#include "engine/base/Log.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/blocks/FirstRunSteps.h"

namespace {

const FlowchartBlock kStoryBlock{FirstRunSteps::kTutorialFlowchart, "InitStory"};

}  // namespace

void GrabCoinsTutorialBlock::Describe(Schema<GrabCoinsTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
    s.Field("hands", &GrabCoinsTutorialBlock::hands);
    s.Action("ShowTapHand", &GrabCoinsTutorialBlock::ShowTapHand);
    s.Action("RegisterPickedCoins", &GrabCoinsTutorialBlock::RegisterPickedCoins);
    s.Action("SetPossibleAutocollect", &GrabCoinsTutorialBlock::SetPossibleAutocollect);
}

void GrabCoinsTutorialBlock::StartBlock() {
    ListenWhileRunning(*FirstRun::HideTutorialHand, &GrabCoinsTutorialBlock::HideTapHand);
    FirstRunSteps::Execute(FirstRunSteps::DialogueNamed(FirstRunSteps::kTutorialFlowchart), kStoryBlock);
}

void GrabCoinsTutorialBlock::FinishBlock() {
    StopListening();
    StopAllRoutines();
}

void GrabCoinsTutorialBlock::ShowTapHand() {
    FirstRunSteps::SetHandShown(hands, index, true);
}

void GrabCoinsTutorialBlock::HideTapHand() {
    if (index >= static_cast<int>(hands.size())) return;
    FirstRunSteps::SetHandShown(hands, index, false);
    ++index;
}

void GrabCoinsTutorialBlock::RegisterPickedCoins() {
    ++pickedCoins;
    if (pickedCoins == 1) KNTutorialManager::CallTutorialCoins();
    // Testing for equality lets only one coin pass: with a maximum of 2, coin 1 calls
    // CallTutorialCoins and stops here, coin 2 goes on, and coin 3 stops here again.
    if (pickedCoins != pickedCoinsMax) return;
    // The index moves only if a hand was there, so it cannot run past the end of the list.
    if (FirstRunSteps::SetHandShown(hands, index, false)) ++index;
    FirstRunSteps::Execute(FirstRunSteps::DialogueNamed(FirstRunSteps::kTutorialFlowchart), kStoryBlock);
}

void GrabCoinsTutorialBlock::SetPossibleAutocollect() {
    OnAutocollectAvailable.Raise();
    canAutocollect = true;
}
