#pragma once

#include "engine/flowchart/Command.h"

/// A named list of commands, run one after another.
class Block final : public Object {
public:
    /// When the latest block of any flowchart started, by the device's clock.
    static inline PerApp<DateTime> lastBlockExcecution;

    Block(Ref<Flowchart> flowchart, std::string name) : flowchart(flowchart), blockName(std::move(name)) {}

    const std::string& BlockName() const { return blockName; }
    Flowchart& GetFlowchart() const { return *flowchart; }
    std::span<const std::unique_ptr<Command>> Commands() const { return commands; }
    void Append(std::unique_ptr<Command> command);

    /// Runs from the first command, at once, up to the first that waits. False, and nothing changes, when the block is
    /// already executing or its flowchart is inactive.
    bool Execute();
    /// Cancels the command that it waits on.
    void Stop();
    bool IsExecuting() const { return executing; }
    /// How often it has been started.
    int GetExecutionCount() const { return executionCount; }

private:
    Routine Run(int run);

    Ref<Flowchart> flowchart;
    std::string blockName;
    std::vector<std::unique_ptr<Command>> commands;
    Command* activeCommand = nullptr;
    int executionCount = 0;
    bool executing = false;
};
