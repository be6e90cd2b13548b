/*
 * Ties the `Easings::All` values to their curve functions and finds a curve by that value or by a
 * mode and a family. The one table serves both forms of `GetValue` and also
 * `TweenManager::Create`, so a new curve needs an entry here as well as an enumerator.
 */
#include "core/tween/Easings.h"

const std::map<Easings::All, EasingCurves::Function>& Easings::Functions() {
    // Built on the first call and shared by all later ones, so the returned reference stays good
    // for the rest of the run.
    static const std::map<All, EasingCurves::Function> functions{
        {All::Linear, EasingCurves::Linear},
        {All::Quadratic, EasingCurves::Quadratic},
        {All::Spring, EasingCurves::Spring},
        {All::EaseInQuad, EasingCurves::EaseInQuad},
        {All::EaseOutQuad, EasingCurves::EaseOutQuad},
        {All::EaseInOutQuad, EasingCurves::EaseInOutQuad},
        {All::EaseInCubic, EasingCurves::EaseInCubic},
        {All::EaseOutCubic, EasingCurves::EaseOutCubic},
        {All::EaseInOutCubic, EasingCurves::EaseInOutCubic},
        {All::EaseInQuart, EasingCurves::EaseInQuart},
        {All::EaseOutQuart, EasingCurves::EaseOutQuart},
        {All::EaseInOutQuart, EasingCurves::EaseInOutQuart},
        {All::EaseInQuint, EasingCurves::EaseInQuint},
        {All::EaseOutQuint, EasingCurves::EaseOutQuint},
        {All::EaseInOutQuint, EasingCurves::EaseInOutQuint},
        {All::EaseInSine, EasingCurves::EaseInSine},
        {All::EaseOutSine, EasingCurves::EaseOutSine},
        {All::EaseInOutSine, EasingCurves::EaseInOutSine},
        {All::EaseInExpo, EasingCurves::EaseInExpo},
        {All::EaseOutExpo, EasingCurves::EaseOutExpo},
        {All::EaseInOutExpo, EasingCurves::EaseInOutExpo},
        {All::EaseInCirc, EasingCurves::EaseInCirc},
        {All::EaseOutCirc, EasingCurves::EaseOutCirc},
        {All::EaseInOutCirc, EasingCurves::EaseInOutCirc},
        {All::EaseInBounce, EasingCurves::EaseInBounce},
        {All::EaseOutBounce, EasingCurves::EaseOutBounce},
        {All::EaseInOutBounce, EasingCurves::EaseInOutBounce},
        {All::EaseInBack, EasingCurves::EaseInBack},
        {All::EaseOutBack, EasingCurves::EaseOutBack},
        {All::EaseInOutBack, EasingCurves::EaseInOutBack},
        {All::EaseInElastic, EasingCurves::EaseInElastic},
        {All::EaseOutElastic, EasingCurves::EaseOutElastic},
        {All::EaseInOutElastic, EasingCurves::EaseInOutElastic},
    };
    return functions;
}

float Easings::GetValue(Mode mode, Type type, float time) {
    // The two bits join to the value of an `All` entry: In (4) with Quad (16384) gives 16388,
    // which is EaseInQuad. Basic with Quad gives 16386, which has no entry, so the result is -1.
    // The cast is valid for such a value too, because the enum's underlying type is int.
    const auto ease = static_cast<All>(static_cast<int>(mode) | static_cast<int>(type));
    return Functions().contains(ease) ? GetValue(ease, time) : -1;
}
