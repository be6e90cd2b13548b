/*
 * Draws a rectangle as a sprite or in flat colour, whole or in part. Draw first settles the
 * sprite, tint, rectangle and fill, then hands them to one painter call chosen by the image type;
 * without a sprite, plain fills take its place. The sizing methods work on the RectTransform,
 * which they add if the object lacks one.
 */
#include "engine/widgets/Image.h"

#include "engine/render/Painter.h"

namespace {

// The smaller ratio is the scale, so the shape touches two opposite sides: 100 by 50 in an area of
// 200 by 200 scales by min(2, 4) = 2 to 200 by 100, with 50 left free above and below. Both sides
// of `shape` divide, so neither may be zero.
Rect FitInside(const Rect& area, Vec2 shape) {
    const Vec2 size = shape * std::min(area.size.x / shape.x, area.size.y / shape.y);
    return {area.Center() - size * 0.5f, size};
}

}  // namespace

void Image::Describe(Schema<Image>& s) {
    s.Extends<Graphic>();
    s.Field("sprite", &Image::sprite);
    s.Field("type", &Image::type);
    s.Field("preserveAspect", &Image::preserveAspect);
    s.Field("borderScale", &Image::borderScale);
    s.Field("fillAmount", &Image::fillAmount);
    s.Field("fillMethod", &Image::fillMethod);
    s.Field("fillReversed", &Image::fillReversed);
    s.Field("fillStartDegrees", &Image::fillStartDegrees);
}

void Image::SetNativeSize() {
    if (sprite) Owner().GetOrAddComponent<RectTransform>()->SetSize(sprite->Size());
}

void Image::OnCreate() {
    const Ref<RectTransform> rect = Owner().GetOrAddComponent<RectTransform>();
    // With equal anchors the parent's size adds nothing, so a zero sizeDelta means no extent at
    // all. A size that was set is kept.
    if (rect->sizeDelta == Vec2(0) && rect->anchorMin == rect->anchorMax) SetNativeSize();
}

void Image::Draw(Painter& painter, const WidgetState& state) const {
    // An override from the widget's state wins over the image's own sprite, and its size then also
    // decides the fit.
    const Sprite* shown = state.spriteOverride ? state.spriteOverride : sprite.Get();
    const Color tint = color * state.tint;
    const Rect rect = shown && preserveAspect ? FitInside(LocalRect(), shown->Size()) : LocalRect();
    const Fill fill{fillMethod, Clamp01(fillAmount), fillReversed, fillStartDegrees};
    if (tint.a <= 0 || rect.IsEmpty()) return;

    if (!shown) {
        if (type != ImageType::Filled) return painter.FillRect(rect, tint);
        for (const Mask::Polygon& piece : Mask::Of(rect, fill).pieces) painter.FillPolygon(piece, tint);
        return;
    }
    switch (type) {
        case ImageType::Sliced: return painter.DrawSliced(*shown, rect, tint, borderScale);
        case ImageType::Simple: return painter.DrawSprite(*shown, rect, tint);
        case ImageType::Tiled: return painter.DrawTiled(*shown, rect, tint, borderScale);
        case ImageType::Filled: return painter.DrawFilled(*shown, rect, fill, tint, borderScale);
    }
}
