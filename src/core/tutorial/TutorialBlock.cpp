/*
 * Keeps a tutorial step's progress in two saved flags and moves it from not started through
 * triggered to finished. Initialize must come first, since it gives both states the ids and GUIDs
 * that their reads and writes go by. Trigger and Finish write the flags before they raise their
 * events, so a listener that asks the block sees the new state.
 */
#include "core/tutorial/TutorialBlock.h"

#include "core/tutorial/TutorialManager.h"
#include "save/SaveManager.h"
#include "save/definitions/Declarations.h"

namespace {

constexpr char kCollection[] = "Tutorial";

VariableRev DefinitionOf(const TutorialBlock::State& state) {
    const std::string description = fmt::format("{} {}", EnumName(state.type), state.id);
    // The default "False" agrees with the fallback that the state's bool operator passes when it
    // reads.
    return {state.SaveKey(), "False", TypeData::Bool, kCollection, description, state.guid};
}

}  // namespace

void TutorialBlock::State::Describe(Schema<State>& s) {
    s.Field("guid", &State::guid);
}

void TutorialBlock::State::Initialize(TutorialBlockStateType newType, int blockId) {
    type = newType;
    id = blockId;
    // The type and id must be set by now, because SaveKey builds the name from them. A GUID given
    // by data is kept.
    if (guid == Guid()) guid = VariableBase::DeriveId(kCollection, SaveKey());
}

std::string TutorialBlock::State::SaveKey() const {
    return fmt::format("{}_{}", EnumName(type), id);
}

TutorialBlock::State::operator bool() const {
    return SaveManager::GetPersistentVariable(guid, false);
}

void TutorialBlock::State::Set(bool value) const {
    SaveManager::SetPersistentVariable(guid, value);
}

void TutorialBlock::Describe(Schema<TutorialBlock>& s) {
    s.Field("key", &TutorialBlock::key).Required();
    s.Field("blockFinishedForTrigger", &TutorialBlock::blockFinishedForTrigger);
    s.Field("triggeredState", &TutorialBlock::triggeredState);
    s.Field("finishedState", &TutorialBlock::finishedState);
}

std::vector<VariableRev> TutorialBlock::Initialize(int blockIndex) {
    id = static_cast<int>(key);
    order = blockIndex + 1;
    name = TutorialKeyName(key);
    ValidateKey();
    return {DefinitionOf(triggeredState), DefinitionOf(finishedState)};
}

void TutorialBlock::ValidateKey() {
    triggeredState.Initialize(TutorialBlockStateType::Triggered, id);
    finishedState.Initialize(TutorialBlockStateType::Finished, id);
    key = static_cast<TutorialKeys>(id);
}

bool TutorialBlock::CanTrigger() const {
    // A finished step cannot start again, and a running one cannot be started twice.
    if (Triggered() || Finished()) return false;
    return blockFinishedForTrigger == TutorialKeys::None || TutorialManager::Finished(blockFinishedForTrigger);
}

bool TutorialBlock::Trigger(const Callback<>& onStarted) {
    if (!CanTrigger()) return false;
    SetTriggered(true);
    onStarted();
    onTrigger.Raise();
    return true;
}

bool TutorialBlock::Finish(bool force) {
    if (!force && !CanFinish()) return false;
    // A finished step keeps only its Finished flag. CanFinish is then false, so a second call
    // without force returns false and raises nothing.
    SetTriggered(false);
    SetFinished(true);
    onFinish.Raise();
    return true;
}
