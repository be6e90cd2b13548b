/*
 * Computes the easing curves from a few shared shapes. An out curve is its in curve turned round,
 * `1 - f(1 - t)`, and most in-out curves join the two at half size through `InThenOut`. Callers
 * reach a curve by name or, through `GetEaseFunc`, by its number in `List`. The functions keep no
 * state.
 */
#include "engine/animation/EasingCurves.h"

#include <array>

#include "engine/base/Math.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

template <int kExponent>
float Power(float base) {
    float result = base;
    for (int i = 1; i < kExponent; ++i) result *= base;
    return result;
}

// The halves meet at 0.5 as long as `in` ends at 1 and `out` starts at 0. With the quadratic pair,
// 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 0.75 / 2 + 0.5 = 0.875.
float InThenOut(EasingCurves::Function in, EasingCurves::Function out, float t) {
    return t < 0.5f ? in(2 * t) / 2 : out(2 * t - 1) / 2 + 0.5f;
}

// Negative for a `t` between 0 and `overshoot / (overshoot + 1)`, about 0.63 for `kOvershoot`, and
// 1 at `t` = 1.
float PullBack(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// The shift by a quarter period makes this -1 at 0, so that `EaseOutElastic` starts from 1 * -1 +
// 1 = 0.
float Swing(float t) {
    return std::sin((t - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod);
}

}  // namespace

float EasingCurves::GetEaseValue(List ease, float value) {
    const Function function = GetEaseFunc(ease);
    return function ? function(value) : 0;
}

EasingCurves::Function EasingCurves::GetEaseFunc(List ease) {
    // The position is the number in `List`, so both must keep the same order and length.
    static constexpr std::array kFunctions{
        Linear,        Quadratic,      Clerp,          Spring,        EaseInQuad,     EaseOutQuad,     EaseInOutQuad,
        EaseInCubic,   EaseOutCubic,   EaseInOutCubic, EaseInQuart,   EaseOutQuart,   EaseInOutQuart,  EaseInQuint,
        EaseOutQuint,  EaseInOutQuint, EaseInSine,     EaseOutSine,   EaseInOutSine,  EaseInExpo,      EaseOutExpo,
        EaseInOutExpo, EaseInCirc,     EaseOutCirc,    EaseInOutCirc, EaseInBounce,   EaseOutBounce,   EaseInOutBounce,
        EaseInBack,    EaseOutBack,    EaseInOutBack,  EaseInElastic, EaseOutElastic, EaseInOutElastic};
    // A negative number becomes a huge one here, so the single comparison below refuses it too.
    const auto index = static_cast<std::size_t>(ease);
    return index < kFunctions.size() ? kFunctions[index] : nullptr;
}

float EasingCurves::Linear(float t) {
    return Clamp01(t);
}

float EasingCurves::Quadratic(float t) {
    return 4 * t - 4 * t * t;
}

float EasingCurves::Clerp(float t) {
    return t;
}

// The wobble fades out towards 1, yet halfway the result is already about 1.05. Without the clamp,
// an input above 1 would give `pow` a negative base and so NaN.
float EasingCurves::Spring(float t) {
    const float c = Clamp01(t);
    const float wobble = std::pow(1 - c, 2.2f) * std::sin(kPi * c * (0.2f + 2.5f * Power<3>(c)));
    return (1 + 1.2f * (1 - c)) * (c + wobble);
}

float EasingCurves::EaseInQuad(float t) {
    return Power<2>(t);
}

float EasingCurves::EaseOutQuad(float t) {
    return 1 - Power<2>(1 - t);
}

float EasingCurves::EaseInOutQuad(float t) {
    return InThenOut(EaseInQuad, EaseOutQuad, t);
}

float EasingCurves::EaseInCubic(float t) {
    return Power<3>(t);
}

float EasingCurves::EaseOutCubic(float t) {
    return 1 - Power<3>(1 - t);
}

float EasingCurves::EaseInOutCubic(float t) {
    return InThenOut(EaseInCubic, EaseOutCubic, t);
}

float EasingCurves::EaseInQuart(float t) {
    return Power<4>(t);
}

float EasingCurves::EaseOutQuart(float t) {
    return 1 - Power<4>(1 - t);
}

float EasingCurves::EaseInOutQuart(float t) {
    return InThenOut(EaseInQuart, EaseOutQuart, t);
}

float EasingCurves::EaseInQuint(float t) {
    return Power<5>(t);
}

float EasingCurves::EaseOutQuint(float t) {
    return 1 - Power<5>(1 - t);
}

float EasingCurves::EaseInOutQuint(float t) {
    return InThenOut(EaseInQuint, EaseOutQuint, t);
}

float EasingCurves::EaseInSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float EasingCurves::EaseOutSine(float t) {
    return std::sin(t * kPi / 2);
}

float EasingCurves::EaseInOutSine(float t) {
    return (1 - std::cos(kPi * t)) / 2;
}

// Starts at 2^-10, about 0.001, and ends at exactly 1.
float EasingCurves::EaseInExpo(float t) {
    return std::exp2(10 * (t - 1));
}

float EasingCurves::EaseOutExpo(float t) {
    return 1 - std::exp2(-10 * t);
}

float EasingCurves::EaseInOutExpo(float t) {
    return InThenOut(EaseInExpo, EaseOutExpo, t);
}

// Beyond -1 to 1 the root is of a negative number and gives NaN.
float EasingCurves::EaseInCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float EasingCurves::EaseOutCirc(float t) {
    return std::sqrt(1 - Power<2>(t - 1));
}

float EasingCurves::EaseInOutCirc(float t) {
    return InThenOut(EaseInCirc, EaseOutCirc, t);
}

float EasingCurves::EaseInBounce(float t) {
    return 1 - EaseOutBounce(1 - t);
}

// Four parabolas of equal steepness that meet at 1. At 1 / 2.75 the first gives 7.5625 / 7.5625 =
// 1, and the second 0.25 + 0.75.
float EasingCurves::EaseOutBounce(float t) {
    const auto arc = [t](float centre, float lowest) { return 7.5625f * Power<2>(t - centre / 2.75f) + lowest; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EasingCurves::EaseInOutBounce(float t) {
    return InThenOut(EaseInBounce, EaseOutBounce, t);
}

float EasingCurves::EaseInBack(float t) {
    return PullBack(t, kOvershoot);
}

float EasingCurves::EaseOutBack(float t) {
    return 1 - PullBack(1 - t, kOvershoot);
}

float EasingCurves::EaseInOutBack(float t) {
    // Halving would also halve the dip; the larger overshoot keeps it near 0.1, as in
    // `EaseInBack`.
    constexpr float overshoot = kOvershoot * 1.525f;
    return t < 0.5f ? PullBack(2 * t, overshoot) / 2 : 1 - PullBack(2 - 2 * t, overshoot) / 2;
}

// The formula gives about -0.0005 at 0, hence the exact ends.
float EasingCurves::EaseInElastic(float t) {
    return t == 0 || t == 1 ? t : -std::exp2(10 * (t - 1)) * Swing(t - 1);
}

float EasingCurves::EaseOutElastic(float t) {
    return t == 0 || t == 1 ? t : std::exp2(-10 * t) * Swing(t) + 1;
}

float EasingCurves::EaseInOutElastic(float t) {
    return InThenOut(EaseInElastic, EaseOutElastic, t);
}
