/*
 * Holds the flowchart commands that drive tutorial steps. The shared base releases the flowchart
 * first and then runs a routine that waits and calls Act, where each command calls a component's
 * action or changes a block's state.
 */
#include "core/tutorial/TutorialCommands.h"

#include "core/tutorial/TutorialManager.h"
#include "engine/flowchart/commands/InvokeCommand.h"

void DelayedTutorialCommand::OnEnter() {
    // The flowchart does not wait for the delay, so the commands after this one may run before Act
    // does.
    Continue();
    StartRoutine(ActAfterDelay());
}

Routine DelayedTutorialCommand::ActAfterDelay() {
    // A zero delay reaches Act without suspending here.
    if (delay != 0) co_await Seconds{delay};
    Act();
}

void CallTutorialBlockFunction::Describe(Schema<CallTutorialBlockFunction>& s) {
    s.Field("blockType", &CallTutorialBlockFunction::blockType).Required();
    s.Field("blockFunction", &CallTutorialBlockFunction::blockFunction).Required();
    s.Field("delay", &CallTutorialBlockFunction::delay);
}

std::string CallTutorialBlockFunction::GetSummary() const {
    return blockType.empty() ? Command::GetSummary() : fmt::format("{}: {}", blockType, blockFunction);
}

void CallTutorialBlockFunction::CheckContent(ContentCheck& check) {
    CheckTypeHasAction(blockType, blockFunction, DefinedAt(), check);
}

void CallTutorialBlockFunction::Act() {
    const Ref<Component> target = FindComponentOfTypeNamed(blockType);
    if (!target) return Log::Error("There's no object in the scene of the type {}", blockType);
    // The component is looked up only now, after the delay, so it may be one that appeared in the
    // meantime.
    if (!CallAction(*target, blockFunction)) Log::Fault("{} has no action \"{}\"", blockType, blockFunction);
}

void SetTutorialBlockState::Describe(Schema<SetTutorialBlockState>& s) {
    s.Field("key", &SetTutorialBlockState::key).Required();
    s.Field("state", &SetTutorialBlockState::state);
    s.Field("delay", &SetTutorialBlockState::delay);
}

void SetTutorialBlockState::Act() {
    if (state == BlockState::Finish) {
        // Neither call is forced and both results are ignored: a step that is not running is not
        // finished, and one that cannot start is left as it is.
        TutorialManager::Block(key).Finish();
    } else {
        TutorialManager::Block(key).Trigger();
    }
}
