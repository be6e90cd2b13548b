#pragma once

#include "engine/flowchart/Command.h"

/// Holds its dialogue until the guests who have come in are all in their seats, so that what follows speaks of guests
/// the player can see waiting.
class WaitForSeatedGuests final : public Command {
public:
    // The command has no field that a flowchart sets.
    static void Describe(Schema<WaitForSeatedGuests>&) {}

    void OnEnter() override { StartRoutine(Hold()); }

private:
    Routine Hold();
};
