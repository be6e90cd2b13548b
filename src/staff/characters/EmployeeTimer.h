#pragma once

#include "engine/scene/Component.h"

class SpriteMask;

/// The dial over a resting employee's head.
class EmployeeTimer : public Component {
public:
    static void Describe(Schema<EmployeeTimer>& s);

    /// Fills the dial over the time that is left. Once started, it ignores this until `SetTimerToRestart`.
    void SetTimer(DateTime resetDate);
    void SetTimerToRestart() { restartTimerRoutine = true; }

private:
    Routine Fill(float duration);

    Ref<SpriteMask> mask;
    RoutineHandle maskRoutine;
    bool restartTimerRoutine = true;
};
