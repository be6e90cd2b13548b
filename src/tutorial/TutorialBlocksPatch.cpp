/*
 * Rewinds saved step flags to FirstWave as the component is created, before
 * `KNTutorialManager::OnStart` reads them to choose a step.
 */
#include "tutorial/TutorialBlocksPatch.h"

#include "core/tutorial/TutorialManager.h"
#include "engine/base/Log.h"
#include "save/PersistentVariable.h"

namespace {

void Clear(TutorialKeys key, TutorialBlockStateType type) {
    TutorialManager::SetState(key, type, false);
}

}  // namespace

// It has no field that data sets.
void TutorialBlocksPatch::Describe(Schema<TutorialBlocksPatch>&) {}

void TutorialBlocksPatch::OnCreate() {
    using enum TutorialBlockStateType;
    // With FirstWave unfinished there is nothing to rewind, as the chain will run it anyway.
    if (!TutorialManager::Finished(TutorialKeys::FirstWave)) return;
    if (!TutorialManager::Finished(TutorialKeys::Cooking)) {
        Log::Info("***** ooking is not finished, reset to FirstWave");
        Clear(TutorialKeys::FirstWave, Triggered);
        Clear(TutorialKeys::FirstWave, Finished);
        Clear(TutorialKeys::Cooking, Triggered);
    }
    // Tested even after the reset above. With Cooking finished but GrabCoins only triggered, this
    // part alone acts and clears all three steps; Intro keeps its flags.
    if (TutorialManager::Finished(TutorialKeys::GrabCoins)) return;
    Log::Info("***** GrabCoins is not finished, reset to FirstWave");
    Clear(TutorialKeys::FirstWave, Triggered);
    Clear(TutorialKeys::FirstWave, Finished);
    Clear(TutorialKeys::Cooking, Triggered);
    Clear(TutorialKeys::Cooking, Finished);
    Clear(TutorialKeys::GrabCoins, Triggered);
    PersistentVariable<bool>{"Tutorial:canTakeCoins"}.SetValue(false);
}
