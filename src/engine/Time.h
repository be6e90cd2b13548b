#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

/// The running app's one source of time. Nothing else in the game reads a clock.
namespace Time {

inline constexpr float kFixedStepSeconds = 0.02f;

/// Scaled seconds since the last frame; during a fixed step, the length of that step.
float Delta();
float UnscaledDelta();
/// Scaled seconds since launch, and since the last scene that replaced the others.
double Elapsed();
double SinceSceneLoad();
/// Real seconds from launch to the start of this frame. It never goes back, whatever the device's clock does.
double Real();
std::int64_t FrameCount();
float Scale();
void SetScale(float scale);

/// The device's clock, which the player can set either way.
DateTime DeviceNow();
DateTime DeviceUtcNow();
TimeSpan UtcOffset();

}  // namespace Time
