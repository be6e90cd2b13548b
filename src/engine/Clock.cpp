/*
 * Turns the real length of each frame into the times that the game reads. `Advance` runs once per
 * frame, then `TakeFixedStep` is called until it returns false, and the `Time` functions read the
 * running engine's clock.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/base/SystemTime.h"

namespace {

/// After a stall the game takes one long step rather than leaping ahead.
constexpr double kLongestFrameSeconds = 1.0 / 3;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

FrameClock& Frames() {
    return Engine::Current().Clock();
}

}  // namespace

DateTime SystemClock::UtcNow() const {
    return SystemTime::UtcDate(SystemTime::Now());
}

TimeSpan SystemClock::UtcOffset() const {
    return SystemTime::UtcOffsetAt(SystemTime::Now().seconds);
}

DateTime VirtualClock::UtcNow() const {
    // Rounded from the whole sum rather than frame by frame, so rounding errors do not pile up.
    return start + TimeSpan::FromTicks(std::chrono::round<Ticks>(std::chrono::duration<double>(passedSeconds)).count());
}

void FrameClock::Advance(double realSeconds) {
    // A stall of 2 seconds at scale 1 adds 2 to `real` and to the device clock, but only a third
    // of a second to `elapsed`, which allows 16 fixed steps.
    const double step = std::min(realSeconds, kLongestFrameSeconds);
    device.FramePassed(realSeconds);
    ++frameCount;
    real += realSeconds;
    elapsed += step * scale;
    fixedTimeOwed += step * scale;
    unscaledDelta = static_cast<float>(step);
    delta = unscaledDelta * scale;
}

bool FrameClock::TakeFixedStep() {
    // The call that finds too little time owed also clears the flag, which returns `Delta` to the
    // frame's own value.
    inFixedStep = fixedTimeOwed >= Time::kFixedStepSeconds;
    if (inFixedStep) fixedTimeOwed -= Time::kFixedStepSeconds;
    return inFixedStep;
}

namespace Time {

float Delta() {
    return Frames().inFixedStep ? kFixedStepSeconds : Frames().delta;
}
float UnscaledDelta() {
    return Frames().unscaledDelta;
}
double Elapsed() {
    return Frames().elapsed;
}
double SinceSceneLoad() {
    return Frames().elapsed - Frames().sceneLoadTime;
}
double Real() {
    return Frames().real;
}
std::int64_t FrameCount() {
    return Frames().frameCount;
}
float Scale() {
    return Frames().scale;
}
void SetScale(float scale) {
    // A negative scale would make `elapsed` run backwards, so it becomes 0, a full stop.
    Frames().scale = std::max(scale, 0.0f);
}
DateTime DeviceNow() {
    return DeviceUtcNow() + UtcOffset();
}
DateTime DeviceUtcNow() {
    return Frames().device.UtcNow();
}
TimeSpan UtcOffset() {
    return Frames().device.UtcOffset();
}

}  // namespace Time
