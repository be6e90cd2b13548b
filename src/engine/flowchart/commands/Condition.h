#pragma once

#include "engine/flowchart/Command.h"

/// Runs the commands up to its `Else` or `End` only when its condition holds, and those after its `Else` otherwise.
class ConditionCommand : public Command {
public:
    void OnEnter() override;
    void CheckContent(ContentCheck& check) override;

    /// One that throws is a fault, and counts as false.
    virtual bool EvaluateCondition() = 0;
    /// Without them the condition is false.
    virtual bool HasNeededProperties() const { return true; }
};

class ElseCommand final : public Command {
public:
    void OnEnter() override;
    void CheckContent(ContentCheck& check) override;
};

class EndCommand final : public Command {
public:
    void CheckContent(ContentCheck& check) override;
};

/// Where the block goes on when `opener` skips its branch: a condition that does not hold, or an `Else` that the branch
/// before it has reached.
int IndexAfterBranch(const Command& opener);
