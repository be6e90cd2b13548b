#pragma once

#include "engine/flowchart/Command.h"

/// Holds its dialogue while the kitchen is on screen, so that what follows is said in the dining room.
class WaitForDiningRoom final : public Command {
public:
    static void Describe(Schema<WaitForDiningRoom>&) {}

    void OnEnter() override { StartRoutine(Hold()); }

private:
    Routine Hold();
};
