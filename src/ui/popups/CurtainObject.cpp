/*
 * Plays the curtain's states by name, alone or as a timed pair.
 */
#include "ui/popups/CurtainObject.h"

#include "engine/animation/Animator.h"

void CurtainObject::Describe(Schema<CurtainObject>& s) {
    s.Field("curtainAnimation", &CurtainObject::curtainAnimation);
    s.Action("RunAnimation", &CurtainObject::RunAnimation);
    s.Action("EnterExitOnTime", &CurtainObject::EnterExitOnTime);
}

void CurtainObject::RunAnimation(std::string_view state) {
    // Looked up here too, because a caller may play a state before `OnStart` has run.
    FindAnimator();
    if (curtainAnimation) curtainAnimation->Play(state);
}

void CurtainObject::EnterExitOnTime(float seconds) {
    StartRoutine(EnterThenExit(seconds));
}

void CurtainObject::FindAnimator() {
    if (!curtainAnimation) curtainAnimation = GetComponentInChildren<Animator>();
}

Routine CurtainObject::EnterThenExit(float seconds) {
    RunAnimation("Enter");
    // Counted from the start of "Enter": with 2, "Exit" starts 2 seconds after "Enter" did.
    co_await Seconds{seconds};
    RunAnimation("Exit");
}
