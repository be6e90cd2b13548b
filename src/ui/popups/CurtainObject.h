#pragma once

#include "ui/popups/NavigationItem.h"

/// A curtain with the animations "Enter" and "Exit".
class CurtainObject : public NavigationItem {
public:
    static void Describe(Schema<CurtainObject>& s);

    void OnStart() override { FindAnimator(); }

    void RunAnimation(std::string_view state);
    /// Plays "Enter" now, and "Exit" after `seconds`.
    void EnterExitOnTime(float seconds);

    Ref<Animator> CurtainAnimator() const { return curtainAnimation; }

private:
    void FindAnimator();
    Routine EnterThenExit(float seconds);

    /// When not set, the first one on the object or below it.
    Ref<Animator> curtainAnimation;
};
