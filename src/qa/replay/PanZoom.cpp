/*
 * Each frame, turns the movement of exactly two fingers into a change of the main camera's
 * orthographic size. The earlier distance between them is worked out by taking each finger's delta
 * off its position, so no state is kept between frames.
 */
#include "qa/replay/PanZoom.h"

#include "engine/render/Camera.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/VirtualTouch.h"

namespace {

/// Of the pinch's change in distance between the fingers, in pixels.
constexpr float kZoomPerPixel = 0.01f;

}  // namespace

void PanZoom::Describe(Schema<PanZoom>& s) {
    s.Field("zoomOutMin", &PanZoom::zoomOutMin);
    s.Field("zoomOutMax", &PanZoom::zoomOutMax);
}

void PanZoom::Tick() {
    std::vector<Touch> real;
    for (const Touch& touch : Service<Input>().Touches()) {
        // Ids from `kFirstPointerId` up are left out, so that a replay's fingers do not count as
        // the player's.
        if (touch.fingerId < VirtualTouch::kFirstPointerId) real.push_back(touch);
    }
    const Ref<ReadReplayInputs> player = ReadReplayInputs::Existing();
    const bool replayed = player && player->IsReading();
    if (replayed ? VirtualTouch::TouchCount() != 2 : real.size() != 2) return;
    const Touch first = replayed ? VirtualTouch::GetTouch(0) : real[0];
    const Touch second = replayed ? VirtualTouch::GetTouch(1) : real[1];
    const float before = glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    const float now = glm::distance(first.position, second.position);
    // Fingers that go from 200 to 300 pixels apart give 100 * 0.01 = 1, so a size of 5 becomes 4.
    Zoom((now - before) * kZoomPerPixel);
}

void PanZoom::Zoom(float increment) {
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->orthographicSize = std::clamp(camera->orthographicSize - increment, zoomOutMin, zoomOutMax);
    }
}
