/*
 * Captures the finished frame and hands it to a callback. The public calls settle what to read,
 * either the whole screen or the span between two screen points, and start a routine that waits
 * for the end of the frame, grabs the screen, crops it if needed and converts it. A rectangle that
 * shows nothing, or a missing area or camera, still reaches the callback as an empty picture, so a
 * caller that hid its interface gets the answer it needs to restore it.
 */
#include "promo/share/ScreenTaker.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/object/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Widget.h"

namespace {

/// Halves go to the even neighbour.
int RoundHalfEven(float value) {
    // `nearbyint` follows the current rounding mode, which is half to even by default: 2.5 gives 2
    // and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

std::string Point(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

void Deliver(const ScreenTaker::ShotComplete& onShotComplete, const Bitmap& picture) {
    if (onShotComplete) onShotComplete(picture);
}

}  // namespace

Bitmap InFormat(Bitmap picture, TextureFormat format) {
    // The bitmap keeps its alpha channel; a pixel with alpha 128 becomes opaque with its colour
    // unblended.
    if (format == TextureFormat::RGB24) {
        for (Pixel& pixel : picture.Rows()) pixel.a = 255;
    }
    return picture;
}

Rect ScreenTaker::PixelArea(Vec2 screenMin, Vec2 screenMax, PixelSize screen) {
    // On a 100 by 60 screen, (10.75, 20.25) to (111.25, 70.75) measures 100.5 by 50.5, which
    // rounds to 100 by 50; the start floors to (10, 20), and clipping leaves 90 by 40.
    const int width = RoundHalfEven(screenMax.x - screenMin.x);
    const int height = RoundHalfEven(screenMax.y - screenMin.y);
    // Checked before the intersection, so inverted corners never form a rectangle with a negative
    // size.
    if (width <= 0 || height <= 0) return {};
    const Vec2 start{std::floor(screenMin.x), std::floor(screenMin.y)};
    const Rect area = Rect{start, {width, height}}.Intersection({{0, 0}, screen.ToVec2()});
    return area.IsEmpty() ? Rect{} : area;
}

void ScreenTaker::OnCreate() {
    if (!*instance) *instance = Ref<ScreenTaker>(this);
}

void ScreenTaker::OnDestroyed() {
    if (instance->Get() == this) *instance = {};
}

void ScreenTaker::CaptureScreen(ShotComplete onShotComplete, TextureFormat format) {
    Log::Info("{}-CaptureScreen", Owner().Name());
    StartRoutine(ScreenCapture(std::move(onShotComplete), format));
}

void ScreenTaker::CaptureRect(Ref<RectTransform> screenArea, ShotComplete onShotComplete, TextureFormat format,
                              Ref<Camera>) {
    Log::Info("{}-CaptureRect", Owner().Name());
    if (!screenArea) {
        Log::Error("{}-RectCapture: there is no area to capture", Owner().Name());
        return Deliver(onShotComplete, {});
    }
    Log::Info("{}-RectCapture A", Owner().Name());
    // The four corners as the screen shows them: 0 at the lower left, 2 at the upper right.
    const Rect onScreen = ScreenRect(*screenArea);
    Log::Info("{}-RectCapture B {} {}", Owner().Name(), Point(onScreen.min), Point(onScreen.Max()));
    // The corners are measured at the call and passed by value, so moving the area later in the
    // frame does not shift the shot.
    StartRoutine(RectCapture(onScreen.min, onScreen.Max(), std::move(onShotComplete), format));
}

void ScreenTaker::CaptureRect(Vec2 screenMin, Vec2 screenMax, ShotComplete onShotComplete, TextureFormat format,
                              Ref<Camera>) {
    StartRoutine(RectCapture(screenMin, screenMax, std::move(onShotComplete), format));
}

void ScreenTaker::CaptureRectPerspective(Ref<RectTransform> screenArea, ShotComplete onShotComplete,
                                         TextureFormat format, Ref<Camera> camera) {
    Log::Info("{}-RectCapturePerspective", Owner().Name());
    if (!screenArea || !camera) {
        Log::Error("{}-RectCapturePerspective: there is no area or no camera", Owner().Name());
        return Deliver(onShotComplete, {});
    }
    // Only two opposite corners are projected. If a rotation puts the first beyond the second on
    // the screen, `PixelArea` sees a size of zero or less and the picture comes out empty.
    const Rect local = screenArea->LocalRect();
    const Affine toWorld = screenArea->Owner().WorldMatrix();
    const Vec2 screenMin = camera->WorldToScreen(toWorld.Point(local.min));
    const Vec2 screenMax = camera->WorldToScreen(toWorld.Point(local.Max()));
    StartRoutine(RectCapture(screenMin, screenMax, std::move(onShotComplete), format));
}

Routine ScreenTaker::ScreenCapture(ShotComplete onShotComplete, TextureFormat format) {
    Log::Info("{}-ScreenCapture", Owner().Name());
    co_await EndOfFrame{};
    const Bitmap picture = InFormat(Service<SceneRenderer>().Capture(), format);
    Deliver(onShotComplete, picture);
}

Routine ScreenTaker::RectCapture(Vec2 screenMin, Vec2 screenMax, ShotComplete onShotComplete, TextureFormat format) {
    Log::Info("{}-RectCapture", Owner().Name());
    const View view = View::Current();
    const Rect area = PixelArea(screenMin, screenMax, {RoundToInt(view.size.x), RoundToInt(view.size.y)});
    Log::Info("{}-RectCapture C {} {}", Owner().Name(), Point(screenMin), Point(screenMax));
    co_await EndOfFrame{};
    Log::Info("{}-RectCapture D", Owner().Name());
    Bitmap picture;
    if (area.IsEmpty()) {
        Log::Warning("{}-RectCapture: the area {} to {} shows nothing on the screen", Owner().Name(), Point(screenMin),
                     Point(screenMax));
    } else {
        picture = InFormat(Service<SceneRenderer>().Capture().Cropped(area), format);
    }
    Log::Info("{}-RectCapture E", Owner().Name());
    Deliver(onShotComplete, picture);
}
