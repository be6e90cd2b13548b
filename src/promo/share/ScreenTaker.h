#pragma once

#include "engine/object/AppState.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

class Camera;
class RectTransform;

/// The channels of a captured picture.
enum class TextureFormat { RGB24, RGBA32 };

/// Grabs the screen, or a rectangle of it, at the end of the frame, once everything is laid out. The first one made
/// serves everyone: `ScreenTaker::Instance()`.
///
/// A rectangle is clipped to the screen. One that is empty, inverted or wholly off the screen gives an empty picture,
/// which callers take as "no shot".
class ScreenTaker : public Component {
public:
    using ShotComplete = Callback<const Bitmap&>;

    /// Empty while there is none.
    static Ref<ScreenTaker> Instance() { return *instance; }

    /// The pixels a capture between two screen points reads: the size from the two points, rounded to the nearest
    /// whole pixel with halves to even, from the lower left point, and then clipped to the screen.
    static Rect PixelArea(Vec2 screenMin, Vec2 screenMax, PixelSize screen);

    void OnCreate() override;
    void OnDestroyed() override;

    void CaptureScreen(ShotComplete onShotComplete, TextureFormat format);
    /// `screenArea` as the screen shows it. `camera` plays no part.
    void CaptureRect(Ref<RectTransform> screenArea, ShotComplete onShotComplete, TextureFormat format,
                     Ref<Camera> camera);
    /// Between two screen points, in pixels from the lower left. `camera` plays no part.
    void CaptureRect(Vec2 screenMin, Vec2 screenMax, ShotComplete onShotComplete, TextureFormat format,
                     Ref<Camera> camera);
    /// `screenArea`'s corners in the world, as `camera` shows them.
    void CaptureRectPerspective(Ref<RectTransform> screenArea, ShotComplete onShotComplete, TextureFormat format,
                                Ref<Camera> camera);

private:
    Routine ScreenCapture(ShotComplete onShotComplete, TextureFormat format);
    Routine RectCapture(Vec2 screenMin, Vec2 screenMax, ShotComplete onShotComplete, TextureFormat format);

    static inline PerApp<Ref<ScreenTaker>> instance;
};

/// The picture in that format: RGB24 drops the transparency.
Bitmap InFormat(Bitmap picture, TextureFormat format);
