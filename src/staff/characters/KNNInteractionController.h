#pragma once

#include "narrative/activities/NInteractionController.h"
#include "save/PersistentVariable.h"

/// The tap handler of the restaurant's characters. A tap that comes too soon after a block started is put off rather
/// than dropped, and the back key is locked while the dialogue runs.
class KNNInteractionController : public NInteractionController {
public:
    void OnPointerClick(const PointerEvent& event) override;

private:
    void StartDialogue();
    Routine StartDialogueAfter(double seconds);

    RoutineHandle pendingInitBlock;
};

/// A placeholder that removes itself once a saved flag is set.
class EmptyCharacterController : public KNNInteractionController {
public:
    static void Describe(Schema<EmptyCharacterController>& s);

    void OnCreate() override { DestroyActivity(); }
    void DestroyActivity();

private:
    bool destroy = false;
    PersistentVariable<bool> smVariable;
};
