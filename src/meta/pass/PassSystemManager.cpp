/*
 * Selects passes by their time windows and turns their state into events for listeners.
 * `LoadPasses` must run before `CheckActivePasses`, which looks only at the stored list.
 */
#include "meta/pass/PassSystemManager.h"

#include "core/time/NTimeManager.h"
#include "engine/assets/AssetStore.h"
#include "meta/pass/PassData.h"

namespace {

std::vector<Ref<PassData>> PassesRunningAt(DateTime date) {
    std::vector<Ref<PassData>> passes = Assets().LoadAll<PassData>("Data");
    std::erase_if(passes, [&](const Ref<PassData>& pass) { return !pass->Availability().Evaluate(date); });
    return passes;
}

}  // namespace

void PassSystemManager::LoadPasses() {
    ActivePasses = PassesRunningAt(NTimeManager::CurrentTime());
}

void PassSystemManager::CheckActivePasses() const {
    // Loops over a copy, so a handler may reload `ActivePasses` without breaking the loop.
    for (const Ref<PassData>& pass : std::vector(ActivePasses)) {
        if (pass->HasUnclaimedRewards()) OnUnclaimedRewards->Raise(pass);
    }
}

void PassSystemManager::AddProgressToPass(int amount, Ref<PassData> pass) {
    (pass->AddProgress(amount) ? OnPassLeveledUp : OnPassProgressed)->Raise(pass);
}

void PassSystemManager::CheckUnfinishedPasses() {
    LoadPasses();
    const DateTime now = NTimeManager::CurrentTime();
    std::vector<Ref<PassData>> unfinished = PassesRunningAt(now.AddMonths(-1));
    std::erase_if(unfinished, [&](const Ref<PassData>& pass) {
        // A pass whose window is open now is dropped even if it also ran a month ago, since it can
        // still be finished.
        return !pass->SeenByPlayer() || pass->Finished() || pass->Availability().Evaluate(now);
    });
    if (!unfinished.empty()) OnOldUnfinishedPasses->Raise(unfinished);
}
