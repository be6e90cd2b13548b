#pragma once

#include "engine/object/AppState.h"
#include "engine/scene/Component.h"

class Text;

/// Counts frames into a rate, measured a few times a second: each measurement is the frames since the last one over
/// their time.
class FrameRateMeter {
public:
    explicit FrameRateMeter(float measuresPerSecond = 4) : measuresPerSecond(measuresPerSecond) {}

    /// True when this frame finished a measurement.
    bool AddFrame(float seconds);
    float Fps() const { return fps; }

private:
    float measuresPerSecond;
    std::int32_t frameCount = 0;
    float dt = 0;
    float fps = 0;
};

/// The performance overlay: the screen's resolution and the measured frame rate, for testers. It hides itself at its
/// start and measures only while shown, which the touch-overlay cheat switches.
class PointerInput : public Component {
public:
    static void Describe(Schema<PointerInput>& s);
    /// The one started last; empty before.
    static Ref<PointerInput> Instance() { return *instance; }
    static bool IsShown();
    /// `OnlyPointers` is kept for callers that draw touches; the overlay itself draws none.
    static void SetActive(bool Status, bool OnlyPointers);

    void OnCreate() override;
    void Tick() override;

private:
    static inline PerApp<Ref<PointerInput>> instance;

    Ref<Text> txtFps;
    float updateRateSeconds = 4;
    FrameRateMeter meter;
    bool onlyPointers = false;
};
