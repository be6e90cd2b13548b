/*
 * Implements the commands that start a block, end the present one or pause it. A command that lets
 * its block go on calls `Continue`, at once or at the end of a routine; one that ends the block
 * calls `Stop` instead.
 */
#include "engine/flowchart/commands/FlowCommands.h"

#include "engine/assets/ContentCheck.h"
#include "engine/flowchart/Flowchart.h"

void CallCommand::Describe(Schema<CallCommand>& s) {
    s.Field("targetBlock", &CallCommand::targetBlock).Required();
    s.Field("flowchart", &CallCommand::flowchart);
    s.Field("mode", &CallCommand::mode);
}

void CallCommand::OnEnter() {
    const Ref<Block> target = Target();
    if (!target) throw std::runtime_error(fmt::format("there is no block \"{}\"", targetBlock));
    if (mode == CallMode::Stop) {
        ParentBlock().Stop();
        target->Execute();
    } else if (target->Execute() && mode == CallMode::WaitUntilFinished) {
        // Waits only when `Execute` returned true; otherwise the caller goes on at once.
        StartRoutine(AwaitEnd(target));
    } else {
        Continue();
    }
}

void CallCommand::CheckContent(ContentCheck& check) {
    if (!Target()) check.Problem(*this, fmt::format("there is no block \"{}\"", targetBlock));
}

void CallCommand::GetConnectedBlocks(std::vector<Ref<Block>>& blocks) const {
    if (const Ref<Block> target = Target()) blocks.push_back(target);
}

Ref<Block> CallCommand::Target() const {
    return (flowchart ? *flowchart : GetFlowchart()).FindBlock(targetBlock);
}

Routine CallCommand::AwaitEnd(Ref<Block> block) {
    // A reference that has become empty also ends the wait. The lambda refers to `block`, which is
    // a parameter by value and so lives as long as the coroutine.
    co_await Until{[&] { return !block || !block->IsExecuting(); }};
    Continue();
}

void StopCommand::OnEnter() {
    ParentBlock().Stop();
}

void WaitCommand::Describe(Schema<WaitCommand>& s) {
    s.Field("seconds", &WaitCommand::seconds);
}

Routine WaitCommand::Pause() {
    // A linked variable is read once, as the pause starts.
    co_await Seconds{seconds.Value()};
    Continue();
}
