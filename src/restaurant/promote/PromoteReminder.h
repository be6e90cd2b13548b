#pragma once

#include "engine/scene/Component.h"

/// A tapping hand over the promote button, shown after a stretch without a press while a customer could still be
/// called to a free seat. The promote button resets it at every press; collecting money lets it count.
class PromoteReminder : public Component {
public:
    static void Describe(Schema<PromoteReminder>& s);

    void OnStart() override { ResetTimer(); }
    void Tick() override;

    /// True shows the hand only while the button beside it may still call a customer and a seat is free; otherwise
    /// the hand stays as it was.
    void ToggleReminder(bool status);
    void ResetTimer() { timer = waitSecondsBeforeShowing; }
    /// The countdown runs, on scaled time, only while this is set.
    void SetCanShow(bool value) { canShow = value; }
    bool CanShow() const { return canShow; }

private:
    Ref<GameObject> tapHand;
    float waitSecondsBeforeShowing = 15;
    float timer = 0;
    bool canShow = false;
};
