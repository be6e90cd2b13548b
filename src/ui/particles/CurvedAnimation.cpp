/*
 * Flies an icon along a quadratic curve in fixed steps, then runs its landing callback and, a step
 * later, raises the events by which an owner can take it back. A new flight stops the one before
 * it.
 */
#include "ui/particles/CurvedAnimation.h"

#include "engine/App.h"
#include "engine/base/Random.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

namespace {

constexpr double kLongestFlightSeconds = 3;
/// How far the curve's control point may lie to either side of the start, in the units of the icon's parent.
constexpr float kWidestBow = 1000;

}  // namespace

void CurvedAnimation::Describe(Schema<CurvedAnimation>& s) {
    s.Field("speed", &CurvedAnimation::speed);
}

void CurvedAnimation::OnCreate() {
    canvas = GetComponent<Canvas>();
}

Ref<Image> CurvedAnimation::mRenderer() {
    if (!_renderer) _renderer = GetComponent<Image>();
    return _renderer;
}

void CurvedAnimation::Play(Vec2 start, Vec2 target) {
    PlayOnLayer(start, target, false, {});
}

void CurvedAnimation::PlayOnLayer(Vec2 start, Vec2 target, bool customLayer, std::string_view customLayerName) {
    AnimatedNum.Stop();
    Owner().SetActive(true);
    if (customLayer && canvas) canvas->SetSortingLayerName(customLayerName);
    AnimatedNum = StartRoutine(Fly(start, target));
}

void CurvedAnimation::Interrupt() {
    if (!Owner().ActiveInHierarchy()) return;
    Owner().SetActive(false);
    AnimationEnd.Clear();
    AnimationReset.Raise(this);
}

Routine CurvedAnimation::Fly(Vec2 start, Vec2 target) {
    const double deadline = Time::Elapsed() + kLongestFlightSeconds;
    // Moving the icon to each world point and reading its local position converts both into the
    // parent's space. There is no wait in between, so the icon is not drawn at the target.
    Owner().SetPosition(target);
    const Vec2 to = Owner().LocalPosition();
    Owner().SetPosition(start);
    const Vec2 from = Owner().LocalPosition();
    const Vec2 control = from - Vec2(Chance().Range(-kWidestBow, kWidestBow), 0);

    for (float t = 0; t <= 1; t += speed) {
        // From (0, 0) to (0, 400) with the control at (800, 0), the middle of the flight is at
        // (400, 100).
        Owner().SetLocalPosition(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
        // Ends a flight whose `speed` is tiny or zero; the landing below still follows.
        if (Time::Elapsed() > deadline) break;
        co_await FixedStep{};
    }
    // Emptied before it runs, so that a callback set for the next flight is not lost.
    RunGuarded("landing", std::exchange(endCall, nullptr));
    co_await FixedStep{};
    AnimationEnd.Raise(this);
    AnimationReset.Raise(this);
}
