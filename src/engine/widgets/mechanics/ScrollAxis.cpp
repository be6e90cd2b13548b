/*
 * Moves a scroll offset by finger, by momentum and by a spring at the ends, with decay worked out
 * from elapsed time so that the pace hardly depends on the frame rate.
 */
#include "engine/widgets/mechanics/ScrollAxis.h"

#include "engine/base/Math.h"

namespace {

constexpr float kSpeedLeftAfterASecond = 0.08f;
constexpr float kSpringPerSecond = 14;
constexpr float kTrackingPerSecond = 20;
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.25f;

}  // namespace

void ScrollAxis::DragTo(float wanted, float give) {
    offset = wanted;
    const float beyond = Overshoot();
    // Just past an end the offset follows at about half the finger's pace, then ever less: with a
    // give of 50, 100 beyond becomes 100 * 50 / 200 = 25.
    if (beyond != 0) offset += beyond * give / (std::abs(beyond) + 2 * give) - beyond;
}

void ScrollAxis::Track(float moved, float seconds) {
    if (seconds > 0) velocity = Lerp(velocity, moved / seconds, seconds * kTrackingPerSecond);
}

void ScrollAxis::Glide(float seconds) {
    velocity *= std::pow(kSpeedLeftAfterASecond, seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    offset += velocity * seconds;

    const float beyond = Overshoot();
    if (beyond == 0) return;
    const float kept = std::exp(-kSpringPerSecond * seconds);
    velocity *= kept * kept;
    // The last fraction of a unit is dropped, since exponential decay alone would never quite
    // reach the end.
    offset = std::clamp(offset, 0.0f, range) + (std::abs(beyond) < kRestingDistance ? 0 : beyond * kept);
}

float ScrollAxis::Overshoot() const {
    return offset - std::clamp(offset, 0.0f, range);
}
