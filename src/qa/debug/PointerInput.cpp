/*
 * Shows the screen's resolution and the frame rate in an overlay that other code switches through
 * static calls. OnCreate sets up the meter, hides the overlay and stores it as the instance; until
 * then IsShown gives false and SetActive only logs. While it runs, Tick feeds the meter and
 * rewrites the text.
 */
#include "qa/debug/PointerInput.h"

#include "engine/Time.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"

bool FrameRateMeter::AddFrame(float seconds) {
    ++frameCount;
    dt += seconds;
    if (dt <= 1 / measuresPerSecond) return false;
    // The mean over the whole window, not the last frame's rate: 30 frames in 0.5 seconds give 60.
    fps = static_cast<float>(frameCount) / dt;
    // Carrying the time past the window without its frames would read a steady 60 as 56.2 every other time.
    frameCount = 0;
    dt = 0;
    return true;
}

void PointerInput::Describe(Schema<PointerInput>& s) {
    s.Field("txtFps", &PointerInput::txtFps).Required();
    s.Field("updateRateSeconds", &PointerInput::updateRateSeconds);
}

bool PointerInput::IsShown() {
    const Ref<PointerInput> overlay = Instance();
    return overlay && overlay->Owner().ActiveSelf();
}

void PointerInput::SetActive(bool Status, bool OnlyPointers) {
    const Ref<PointerInput> overlay = Instance();
    Log::Info("PointerInput: {}", Status ? "shown" : "hidden");
    if (!overlay) return Log::Warning("PointerInput: there is no performance overlay in this scene");
    // The text's own object is switched on even when hiding, so visibility hangs on the overlay's
    // object alone.
    overlay->txtFps->Owner().SetActive(true);
    overlay->Owner().SetActive(Status);
    overlay->onlyPointers = OnlyPointers;
}

void PointerInput::OnCreate() {
    meter = FrameRateMeter(updateRateSeconds);
    Owner().SetActive(false);
    const Ref<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
    const RectTransform* canvasRect = canvas ? canvas->Owner().Rectangle() : nullptr;
    Log::Info("PointerInput: canvas height {}, screen height {}", canvasRect ? canvasRect->LocalRect().size.y : 0.0f,
              Service<Screen>().Height());
    *instance = Ref<PointerInput>(this);
}

void PointerInput::Tick() {
    // Unscaled time keeps the reading right when game time is slowed or stopped.
    meter.AddFrame(Time::UnscaledDelta());
    txtFps->SetText(Service<Screen>().ResolutionText() + " " + NumberText::Format(meter.Fps(), "0.0") + " FPS");
}
