/*
 * Answers where the player is in the first run, from saved variables and TutorialManager, and
 * raises the cue events only while they still apply.
 */
#include "core/tutorial/FirstRun.h"

#include "core/tutorial/TutorialManager.h"
#include "save/PersistentVariable.h"

namespace FirstRun {

namespace {

// This is the save key of the FinishTutorial step's finished flag, so it must change together with
// that key's number.
const PersistentVariable<bool> kFinished{"Tutorial:Finished_4070"};
const PersistentVariable<bool> kLockPickMoney{"Tutorial:LockPickMoney"};
const PersistentVariable<int> kTutorialSteps{"Tutorial:tutorial_steps"};

}  // namespace

bool IsFinished() {
    return kFinished.Value();
}

bool IsIdleBlockActive() {
    return TutorialManager::CanFinish(TutorialKeys::Idle);
}

bool IsFreePlayBlockActive() {
    return TutorialManager::CanFinish(TutorialKeys::FreePlay);
}

void CallHideHandEvent() {
    if (IsGuiding()) HideTutorialHand->Raise();
}

void CallTutorialCoins() {
    // Written even after the tutorial; only the event depends on it being unfinished.
    kLockPickMoney.SetValue(false);
    if (!IsFinished()) TutorialCoins->Raise();
}

void CountTutorialPurchase() {
    if (!IsFinished()) kTutorialSteps.SetValue(kTutorialSteps.Value() + 1);
}

}  // namespace FirstRun
