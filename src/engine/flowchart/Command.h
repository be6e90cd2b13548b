#pragma once

#include "engine/flowchart/Links.h"
#include "engine/scene/Component.h"

/// One line of a block; see docs/dialogue.md.
///
/// A file names it by its type, with or without a closing "Command", and gives its first described field beside that
/// name: `{ "Wait": 0.5 }`, `{ "MarrowSay": "{%Hello}", "fadeWhenDone": false }`.
class Command : public Object {
public:
    /// Must lead to `Continue`, at once or later. One that throws is a fault, and the block goes on.
    virtual void OnEnter() { Continue(); }
    // Empty for a command that holds nothing while it waits.
    /// The block has been stopped while it waited on this command.
    virtual void OnStopExecuting() {}
    // Empty for a command that added no handler.
    /// After `Continue` and after `OnStopExecuting`: the place to remove handlers.
    virtual void OnExit() {}

    /// One line about the command, for logs and tools.
    virtual std::string GetSummary() const { return {}; }
    virtual Color GetButtonColor() const { return kWhite; }
    // Empty for a command that starts no block.
    /// Appends the blocks that the command can start.
    virtual void GetConnectedBlocks(std::vector<Ref<Block>>& /*blocks*/) const {}

    Block& ParentBlock() const { return *parentBlock; }
    Flowchart& GetFlowchart() const;
    /// The place in its block, from 0.
    int CommandIndex() const { return commandIndex; }
    /// Unique in its flowchart.
    int ItemId() const;
    /// From `OnEnter` until it continues or is stopped.
    bool IsExecuting() const { return executing; }

    /// Lets the block go on: after `OnEnter` returns when called from it, else within a frame. Does nothing unless the
    /// command is executing.
    void Continue() { ContinueAt(commandIndex + 1); }
    /// A `Continue` for a service to call later, which does nothing once this entry is over.
    Callback<> Continuation();

protected:
    void ContinueAt(int nextIndex);
    /// Runs on the flowchart. It outlives `Continue`, but ends if the block is stopped while it waits on this command.
    /// One that throws is a fault, and the block goes on.
    RoutineHandle StartRoutine(Routine routine);

private:
    friend class Block;

    void Enter();
    void Cancel();
    void Exit();
    Routine Guarded(Routine routine, Callback<> goOn);
    void ReportFault(const std::exception& error) const;

    Block* parentBlock = nullptr;
    int commandIndex = 0;
    int nextIndex = 0;
    int entries = 0;
    bool executing = false;
    std::vector<RoutineHandle> routines;
};
