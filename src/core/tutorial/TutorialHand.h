#pragma once

#include <string>
#include <vector>

#include "engine/object/Ref.h"

class RectTransform;

/// A tutorial hand that the popups point at one of their cells while the first run lasts (`HandMaskUI`).
class TutorialHand {
public:
    virtual ~TutorialHand() = default;

    virtual void SetSpecificRect(Ref<RectTransform> target) = 0;

    /// Points the hands at these paths at `target`. The hands lie over the popups, in the tutorial's canvas, and are
    /// named from there: the first name anywhere in the scene, the rest below it, hidden ones too. A hand that has
    /// gone with its finished step is passed over.
    static void AimAll(const std::vector<std::string>& paths, Ref<RectTransform> target);
};
