/*
 * Fades a touch marker out through its canvas group. `OnCreate` makes the marker opaque, and
 * `Desapair` starts a routine that lowers the alpha frame by frame.
 */
#include "qa/debug/TouchPoint.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/widgets/CanvasGroup.h"

namespace {

// Alpha lost per second: at 60 frames a second each frame takes 0.1, so the fade lasts about ten
// frames.
constexpr float kFadePerSecond = 6;

}  // namespace

void TouchPoint::Describe(Schema<TouchPoint>& s) {
    s.Field("Line", &TouchPoint::Line);
    s.Field("Pointer", &TouchPoint::Pointer);
    s.Field("Text", &TouchPoint::text);
    s.Field("visible", &TouchPoint::visible);
    s.Action("Desapair", &TouchPoint::Desapair);
}

void TouchPoint::OnCreate() {
    CanvasG = Owner().GetOrAddComponent<CanvasGroup>();
    CanvasG->alpha = 1;
}

void TouchPoint::Desapair() {
    // Clearing the flag before the routine starts means that a second call cannot start another
    // fade over the first.
    if (!visible) return;
    visible = false;
    Fade = StartRoutine(FadeOut());
}

Routine TouchPoint::FadeOut() {
    float faded = 0;
    while (CanvasG && CanvasG->alpha > 0) {
        co_await NextFrame{};
        faded += kFadePerSecond * Time::Delta();
        // One long frame can overshoot: 0.5 seconds gives a `faded` of 3, which the clamp turns
        // into alpha 0, and the loop ends.
        CanvasG->alpha = std::clamp(1 - faded, 0.0f, 1.0f);
    }
}
