/*
 * Lays a text out in a box measured in reference pixels, and turns pixels into world units only at
 * the end, when the text is drawn or measured.
 */
#include "engine/render/WorldText.h"

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

namespace {

constexpr Affine kPixelsToUnits{{1 / kPixelsPerUnit, 0}, {0, 1 / kPixelsPerUnit}};

}  // namespace

void WorldText::Describe(Schema<WorldText>& s) {
    s.Extends<Sorted>();
    s.Field("text", &WorldText::text);
    s.Field("size", &WorldText::size);
    s.Field("font", &WorldText::font);
    s.Field("fontSize", &WorldText::fontSize);
    s.Field("alignment", &WorldText::alignment);
    s.Field("wrap", &WorldText::wrap);
    s.Field("fit", &WorldText::fit);
    s.Field("minFontSize", &WorldText::minFontSize);
    s.Field("lineSpacing", &WorldText::lineSpacing);
    s.Field("richText", &WorldText::richText);
    s.Field("color", &WorldText::color);
    s.Field("outlineWidth", &WorldText::outlineWidth);
    s.Field("outlineColor", &WorldText::outlineColor);
    s.Action("SetText", &WorldText::SetText);
}

// Hands over the present text, style and box on each call, so a change to a public field such as
// `size` needs no notice.
const TextLayout& WorldText::Layout() const {
    layout.Set(text, *this, size);
    return layout;
}

void WorldText::Draw(Painter& painter) {
    painter.SetTransform(painter.Transform() * kPixelsToUnits);
    // The layout starts at the box's corner: a box of 240 by 48 starts at (-120, -24), which puts
    // its centre on the object.
    Layout().Draw(painter, -size * 0.5f, *this);
}

std::optional<Rect> WorldText::LocalBounds() const {
    const Rect ink = Layout().Bounds();
    return kPixelsToUnits.Bounds({ink.min - size * 0.5f - outlineWidth, ink.size + 2 * outlineWidth});
}
