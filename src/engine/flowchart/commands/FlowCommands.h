#pragma once

#include "engine/flowchart/Command.h"

enum class CallMode { WaitUntilFinished, Continue, Stop };

/// Starts a block, of this flowchart or of another in the same file. The caller waits for it, goes on, or ends.
class CallCommand final : public Command {
public:
    static void Describe(Schema<CallCommand>& s);

    void OnEnter() override;
    void CheckContent(ContentCheck& check) override;
    void GetConnectedBlocks(std::vector<Ref<Block>>& blocks) const override;

    /// Empty when there is no such block.
    Ref<Block> Target() const;
    CallMode Mode() const { return mode; }

private:
    Routine AwaitEnd(Ref<Block> block);

    std::string targetBlock;
    Ref<Flowchart> flowchart;
    CallMode mode = CallMode::WaitUntilFinished;
};

/// Ends its block.
class StopCommand final : public Command {
public:
    void OnEnter() override;
};

class WaitCommand final : public Command {
public:
    static void Describe(Schema<WaitCommand>& s);

    void OnEnter() override { StartRoutine(Pause()); }

private:
    Routine Pause();

    FloatData seconds = 1.0f;
};
