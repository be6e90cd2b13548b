/*
 * Maps an easing name and a share of time to the matching function in `EasingCurves`, after
 * settling both ends itself.
 */
#include "engine/animation/Easing.h"

#include "engine/animation/EasingCurves.h"
#include "engine/base/Math.h"

float Eased(Ease ease, float t) {
    // Both ends are exact whatever the curve, and `Step` needs this: inside the range it gives 0,
    // so its jump to 1 comes from here.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InSine: return EasingCurves::EaseInSine(t);
        case Ease::OutSine: return EasingCurves::EaseOutSine(t);
        case Ease::InOutSine: return EasingCurves::EaseInOutSine(t);
        case Ease::InQuad: return EasingCurves::EaseInQuad(t);
        case Ease::OutQuad: return EasingCurves::EaseOutQuad(t);
        case Ease::InOutQuad: return EasingCurves::EaseInOutQuad(t);
        case Ease::InCubic: return EasingCurves::EaseInCubic(t);
        case Ease::OutCubic: return EasingCurves::EaseOutCubic(t);
        case Ease::InOutCubic: return EasingCurves::EaseInOutCubic(t);
        case Ease::InBack: return EasingCurves::EaseInBack(t);
        case Ease::OutBack: return EasingCurves::EaseOutBack(t);
        case Ease::InOutBack: return EasingCurves::EaseInOutBack(t);
        case Ease::OutElastic: return EasingCurves::EaseOutElastic(t);
        case Ease::OutBounce: return EasingCurves::EaseOutBounce(t);
    }
    // Reached by a value outside the enumerators, which then acts as `Linear`.
    return t;
}
