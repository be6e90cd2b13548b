#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

/// The date and zone of the device.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual TimeSpan UtcOffset() const = 0;
    // Empty for a clock that reads real time, which passes by itself.
    /// Told how much real time each frame stands for.
    virtual void FramePassed(double /*seconds*/) {}
};

/// The machine's own clock.
class SystemClock final : public DeviceClock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;
};

/// A clock that moves only with the frames, or when told to.
class VirtualClock final : public DeviceClock {
public:
    VirtualClock(DateTime localNow, TimeSpan utcOffset) : start(localNow - utcOffset), offset(utcOffset) {}

    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override { return offset; }
    void FramePassed(double seconds) override { passedSeconds += seconds; }
    void Move(TimeSpan by) { start = start + by; }

private:
    DateTime start;
    TimeSpan offset;
    double passedSeconds = 0;
};

/// The frame times behind the `Time` functions.
struct FrameClock {
    /// Starts a frame that stands for `realSeconds`.
    void Advance(double realSeconds);
    /// Takes one fixed step out of the time owed, if there is that much.
    bool TakeFixedStep();
    void MarkSceneLoad() { sceneLoadTime = elapsed; }

    DeviceClock& device;
    std::int64_t frameCount = 0;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double elapsed = 0;
    double real = 0;
    double sceneLoadTime = 0;
    double fixedTimeOwed = 0;
    bool inFixedStep = false;
};
