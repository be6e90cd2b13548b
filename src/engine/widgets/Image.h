#pragma once

#include "engine/render/Mask.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Widget.h"

enum class ImageType {
    /// Keeps the sprite's borders, if it has any, and stretches the rest.
    Sliced,
    /// Stretches the borders too.
    Simple,
    Tiled,
    /// Shows the share `fillAmount`.
    Filled,
};

/// Paints its rectangle with a sprite or, with none, in plain colour.
class Image : public Graphic {
public:
    static void Describe(Schema<Image>& s);

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();
    /// A rectangle that has no size and does not stretch gets the sprite's.
    void OnCreate() override;
    void Draw(Painter& painter, const WidgetState& state) const override;

    Ref<Sprite> sprite;
    ImageType type = ImageType::Sliced;
    /// Fits the sprite, undistorted, into the middle of the rectangle.
    bool preserveAspect = false;
    /// Scales borders and tiles.
    float borderScale = 1;

    /// From 0 to 1.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// From the right, from the top, or counter-clockwise.
    bool fillReversed = false;
    /// Clockwise from twelve o'clock.
    float fillStartDegrees = 0;
};
