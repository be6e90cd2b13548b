#pragma once

#include "engine/flowchart/Command.h"

/// Holds its dialogue while the kitchen is on screen, so that what follows is said in the dining room.
class WaitForDiningRoom final : public Command {
public:
    // The command has no field that a flowchart sets.
    static void Describe(Schema<WaitForDiningRoom>&) {}

    void OnEnter() override { StartRoutine(Hold()); }

private:
    Routine Hold();
};
