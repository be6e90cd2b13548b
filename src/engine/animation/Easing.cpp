#include "engine/animation/Easing.h"

#include "engine/base/Math.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float kPull = 1.7f;  // goes a tenth of the way backwards first
    return t * t * (t + kPull * (t - 1));
}

float Elastic(float t) {
    constexpr float kSwings = 3;
    return Cubic(t) * t * std::cos((1 - t) * kSwings * 2 * kPi);
}

float Bounce(float t) {
    constexpr float kHops = 3.5f;
    return t * std::sqrt(t) * std::abs(std::cos(Quad(1 - t) * kHops * kPi));
}

float Out(Shape shape, float t) {
    return 1 - shape(1 - t);
}

float InOut(Shape shape, float t) {
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return Out(Bounce, t);
    }
    return t;
}
