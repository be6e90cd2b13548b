#pragma once

#include "core/tutorial/TutorialKeys.h"
#include "engine/flowchart/Command.h"

/// A command that lets its block go on at once, and acts after a delay in game time.
class DelayedTutorialCommand : public Command {
public:
    void OnEnter() override;

protected:
    virtual void Act() = 0;

    float delay = 0;

private:
    Routine ActAfterDelay();
};

/// Calls an action of the scene's component of a type, normally a tutorial step.
class CallTutorialBlockFunction final : public DelayedTutorialCommand {
public:
    static void Describe(Schema<CallTutorialBlockFunction>& s);

    std::string GetSummary() const override;
    void CheckContent(ContentCheck& check) override;

private:
    void Act() override;

    std::string blockType;
    std::string blockFunction;
};

/// Starts or finishes a step. A start is not queued behind a step that is running.
class SetTutorialBlockState final : public DelayedTutorialCommand {
public:
    enum class BlockState { Trigger, Finish };

    static void Describe(Schema<SetTutorialBlockState>& s);

private:
    void Act() override;

    TutorialKeys key = TutorialKeys::None;
    BlockState state = BlockState::Trigger;
};
