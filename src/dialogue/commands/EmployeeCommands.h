#pragma once

// Commands of the employees' introductions and stories.

#include "engine/flowchart/Command.h"

class NActivityController;

/// Ends an employee's introduction or story: the first has the employee join, a later one raises the friendship.
class SetEmployeeAfterDialog final : public Command {
public:
    static void Describe(Schema<SetEmployeeAfterDialog>& s);

    void OnEnter() override;
    std::string GetSummary() const override;

private:
    int employeeActivityID = 0;
};

/// Dresses an employee in an outfit, by its inventory id, and has the employee own it.
class SetEmployeeSkin final : public Command {
public:
    static void Describe(Schema<SetEmployeeSkin>& s);

    void OnEnter() override;

private:
    int employeeActivityID = 0;
    int skinIdx = 0;
};

/// The current restaurant's first queued employee, unless one is pending, becomes pending and is introduced.
class UnlockSavedCharacter final : public Command {
public:
    // The command has no field that a flowchart sets.
    static void Describe(Schema<UnlockSavedCharacter>&) {}

    void OnEnter() override;
};

/// The pending employee has been introduced: it leaves the queue.
class RemoveCharacterFromListCommand final : public Command {
public:
    // The command has no field that a flowchart sets.
    static void Describe(Schema<RemoveCharacterFromListCommand>&) {}

    void OnEnter() override;
};

/// Kept so that older dialogues still read; it does nothing.
class UpdateCharacterList final : public Command {
public:
    // The command has no field that a flowchart sets.
    static void Describe(Schema<UpdateCharacterList>&) {}
};
