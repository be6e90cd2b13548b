/*
 * Carries a command through one entry, from `Enter` to `Exit`, which is reached by continuing or
 * by being cancelled. `executing` keeps an entry from ending twice, and `entries` tells a late
 * callback that its entry is over. A fault in `OnEnter` or in a routine is logged, and the block
 * goes on.
 */
#include "engine/flowchart/Command.h"

#include "engine/flowchart/Flowchart.h"

Flowchart& Command::GetFlowchart() const {
    return parentBlock->GetFlowchart();
}

int Command::ItemId() const {
    int id = commandIndex;
    // Counts the commands of the blocks before this one: after a block of 3, the command at index
    // 1 has id 4.
    for (const std::unique_ptr<Block>& block : GetFlowchart().Blocks()) {
        if (block.get() == parentBlock) break;
        id += static_cast<int>(block->Commands().size());
    }
    return id;
}

Callback<> Command::Continuation() {
    return {this, [this, entry = entries] {
                if (entry == entries) Continue();
            }};
}

void Command::ContinueAt(int index) {
    if (!executing) return;
    nextIndex = index;
    Exit();
}

RoutineHandle Command::StartRoutine(Routine routine) {
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const RoutineHandle started = GetFlowchart().StartRoutine(Guarded(std::move(routine), Continuation()));
    routines.push_back(started);
    return started;
}

void Command::Enter() {
    ++entries;
    // Bound to this entry before `OnEnter` runs, so a throw after the command has already
    // continued changes nothing.
    const Callback<> goOn = Continuation();
    executing = true;
    try {
        OnEnter();
    } catch (const std::exception& error) {
        ReportFault(error);
        goOn();
    }
}

void Command::Cancel() {
    if (!executing) return;
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
    RunGuarded("stopping a command", [&] { OnStopExecuting(); });
    // `OnStopExecuting` may itself have continued, and `OnExit` must not run a second time.
    if (executing) Exit();
}

void Command::Exit() {
    executing = false;
    RunGuarded("leaving a command", [&] { OnExit(); });
}

Routine Command::Guarded(Routine routine, Callback<> goOn) {
    try {
        co_await routine;
    } catch (const std::exception& error) {
        ReportFault(error);
        goOn();
    }
}

void Command::ReportFault(const std::exception& error) const {
    Log::Fault("{}: {}: {}", DefinedAt().ToString(), GetTypeInfo().name, error.what());
}
