#include "engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace {

/// After a stall the game takes one long step rather than leaping ahead.
constexpr double kLongestFrameSeconds = 1.0 / 3;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

FrameClock& Frames() {
    return Engine::Current().Clock();
}

}  // namespace

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromTicks(kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

TimeSpan SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return TimeSpan::FromSeconds(local ? local->tm_gmtoff : 0);
}

DateTime VirtualClock::UtcNow() const {
    return start + TimeSpan::FromTicks(std::chrono::round<Ticks>(std::chrono::duration<double>(passedSeconds)).count());
}

void FrameClock::Advance(double realSeconds) {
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
