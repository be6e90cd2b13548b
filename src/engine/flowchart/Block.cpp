#include "engine/flowchart/Block.h"

#include "engine/flowchart/Flowchart.h"

namespace {

/// Blocks that start each other this deep with no wait between them are taken for an endless loop.
constexpr int kDeepestStart = 64;
PerApp<int> startDepth;

}  // namespace

void Block::Append(std::unique_ptr<Command> command) {
    command->parentBlock = this;
    command->commandIndex = static_cast<int>(commands.size());
    commands.push_back(std::move(command));
}

bool Block::Execute() {
    if (executing || !flowchart || !flowchart->Owner().ActiveInHierarchy()) return false;
    if (*startDepth >= kDeepestStart) {
        Log::Fault("{}: the block \"{}\" loops without waiting", flowchart->GetName(), blockName);
        return false;
    }
    executing = true;
    *lastBlockExcecution = Time::DeviceNow();
    ++*startDepth;
    flowchart->StartRoutine(Run(++executionCount));
    --*startDepth;
    return true;
}

void Block::Stop() {
    executing = false;
    if (Command* command = std::exchange(activeCommand, nullptr)) command->Cancel();
}

Routine Block::Run(int run) {
    // A command may stop this run, and even start the next one.
    const auto isOver = [this, run] { return !executing || run != executionCount; };
    for (std::size_t index = 0; index < commands.size();) {
        Command& command = *commands[index];
        activeCommand = &command;
        command.Enter();
        co_await Until{[&] { return isOver() || !command.IsExecuting(); }};
        if (isOver()) co_return;
        index = command.nextIndex;
    }
    activeCommand = nullptr;
    executing = false;
}
