#pragma once

#include "engine/widgets/Widget.h"

/// Fades, locks or lets taps through everything on its object and below it. Groups within groups add up.
class CanvasGroup : public Widget {
public:
    static void Describe(Schema<CanvasGroup>& s);

    /// False when a group at or above `object` is not interactable.
    static bool AllowsInteraction(const GameObject& object);

    void Affect(WidgetState& state) const override;

    /// Has no bearing on taps.
    float alpha = 1;
    /// While false, the controls ignore taps but keep their look.
    bool interactable = true;
    /// While false, taps pass through to what is behind.
    bool blocksRaycasts = true;
};
