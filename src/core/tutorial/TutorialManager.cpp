/*
 * Loads the list of tutorial steps from one asset and lets callers start, finish, reset and query
 * them by key. The static calls reach the steps through `Instance`, which on first use loads the
 * asset, clears the Triggered flags and then puts a `TutorialManagerController` in the world. That
 * controller subscribes to the end of the steps to record the last finished one. The pointers and
 * references handed out point into the one `blocks` vector, so it must not be resized after
 * loading.
 */
#include "core/tutorial/TutorialManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentName.h"
#include "save/VariableBase.h"
#include "save/definitions/DerivedVariables.h"

namespace {

const ContentName kManager{"asset", TutorialManager::PathInResources};

PerApp<Ref<TutorialManager>> instance;

}  // namespace

void TutorialManager::Describe(Schema<TutorialManager>& s) {
    s.Field("blocks", &TutorialManager::blocks);
}

// Works from the raw JSON rows instead of the loaded asset, and numbers them from 0 in table order
// as `OnLoaded` does, so that a step gets the same index in both. A flag is added only if its id
// equals the one derived from its two names.
void TutorialManager::DeriveVariables(DerivedVariables& variables) {
    int index = 0;
    for (const Json& row : Assets().Document(kManager)["blocks"].Items()) {
        for (const VariableRev& flag : FromJson<TutorialBlock>(row).Initialize(index++)) {
            if (flag.idVariable == VariableBase::DeriveId(flag.collectionName, flag.variableName)) variables.Add(flag);
        }
    }
}

void TutorialManager::OnLoaded() {
    int index = 0;
    for (TutorialBlock& block : blocks) block.Initialize(index++);
}

void TutorialManager::CheckContent(ContentCheck& check) {
    for (const TutorialBlock& block : blocks) {
        // The count includes the block itself, so a unique key gives 1. When two steps share a
        // key, both are reported.
        if (block.key == TutorialKeys::None || std::ranges::count(blocks, block.key, &TutorialBlock::key) > 1) {
            check.Problem(*this, fmt::format("the step \"{}\" needs a key of its own", block.name));
        }
    }
}

TutorialManager& TutorialManager::Instance() {
    if (*instance) return **instance;
    *instance = Assets().Load<TutorialManager>(kManager);
    if (!*instance) {
        Log::Error("Tutorial Manager didn't found in {}", PathInResources);
        *instance = Assets().Keep(MakeObject<TutorialManager>());
    }
    // `instance` has to be set before these two calls, because both lead back here: the first
    // directly, the controller's `OnCreate` through `Blocks`. With it still empty they would load
    // again without end.
    CleanAllNotTriggered();
    TutorialManagerController::CreateInstance();
    return **instance;
}

std::map<TutorialKeys, TutorialBlock*> TutorialManager::Blocks() {
    std::map<TutorialKeys, TutorialBlock*> byKey;
    // `emplace` keeps the first of two blocks with the same key, which is also the one that
    // `Block` finds.
    for (TutorialBlock& block : Instance().blocks) byKey.emplace(block.key, &block);
    return byKey;
}

TutorialBlock& TutorialManager::Block(TutorialKeys key) {
    for (TutorialBlock& block : Instance().blocks) {
        if (block.key == key) return block;
    }
    throw std::out_of_range(fmt::format("the tutorial has no step {}", static_cast<int>(key)));
}

bool TutorialManager::GetState(TutorialKeys key, TutorialBlockStateType type) {
    // Any type other than Finished is taken as Triggered, here and in `SetState`.
    return type == TutorialBlockStateType::Finished ? Finished(key) : Triggered(key);
}

void TutorialManager::SetState(TutorialKeys key, TutorialBlockStateType type, bool value) {
    (type == TutorialBlockStateType::Finished ? Block(key).finishedState : Block(key).triggeredState).Set(value);
}

void TutorialManager::Reset(TutorialKeys key) {
    Block(key).SetTriggered(false);
    Block(key).SetFinished(false);
}

bool TutorialManager::Trigger(TutorialKeys key, Callback<> onTrigger) {
    std::vector<TutorialBlock>& blocks = Instance().blocks;
    const auto running = std::ranges::find_if(blocks, &TutorialBlock::Triggered);
    if (running == blocks.end()) return Block(key).Trigger(onTrigger);
    // The handler runs after this call has returned, so it holds the key and its own copy of the
    // callback. A result of false therefore means "not now", as the step may still start later.
    running->onFinish.Add([key, onTrigger] { Block(key).Trigger(onTrigger); });
    return false;
}

bool TutorialManager::AnyTriggered() {
    return std::ranges::any_of(Instance().blocks, &TutorialBlock::Triggered);
}

bool TutorialManager::AnyFinished() {
    return std::ranges::any_of(Instance().blocks, &TutorialBlock::Finished);
}

bool TutorialManager::AreAllStepsFinished() {
    // True when there are no steps, as with the empty manager that replaces a missing asset.
    return std::ranges::all_of(Instance().blocks, &TutorialBlock::Finished);
}

bool TutorialManager::CancelAnyTriggered() {
    for (const auto& [key, block] : Blocks()) {
        if (!block->Triggered()) continue;
        block->SetTriggered(false);
        return true;
    }
    return false;
}

void TutorialManager::CleanAllNotTriggered() {
    for (TutorialBlock& block : Instance().blocks) {
        // A flag left set from an earlier run would make `Trigger` queue new steps behind one that
        // is not running.
        if (block.Triggered()) block.SetTriggered(false);
    }
}

void TutorialManagerController::CreateInstance() {
    // A controller already in the scene is reused, since a second one would add its finish
    // handlers again.
    if (!*Instance) *Instance = FindObjectOfType<TutorialManagerController>();
    if (*Instance) return;
    *Instance = GameObject::Create("TutorialManagerController")->AddComponent<TutorialManagerController>();
    (*Instance)->Owner().SurviveSceneLoads();
}

void TutorialManagerController::OnCreate() {
    for (const auto& entry : TutorialManager::Blocks()) {
        entry.second->onFinish.Add([block = entry.second] { TutorialManager::UpdateLastFinishedBlock(*block); });
    }
}
