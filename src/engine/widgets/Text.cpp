/*
 * Lays out a string in its rectangle and draws it, with an optional caret. Drawing, measuring and
 * lookups go through Layout(), which first brings the kept layout up to date. The layout counts
 * from the rectangle's lower left corner, so LocalRect().min is added to what comes out and taken
 * from points that go in.
 */
#include "engine/widgets/Text.h"

#include "engine/render/Painter.h"

namespace {

constexpr float kCaretWidth = 2;

}  // namespace

void Text::Describe(Schema<Text>& s) {
    s.Extends<Graphic>();
    s.Field("text", &Text::text);
    s.Field("font", &Text::font);
    s.Field("fontSize", &Text::fontSize);
    s.Field("alignment", &Text::alignment);
    s.Field("wrap", &Text::wrap);
    s.Field("fit", &Text::fit);
    s.Field("minFontSize", &Text::minFontSize);
    s.Field("lineSpacing", &Text::lineSpacing);
    s.Field("richText", &Text::richText);
    s.Field("outlineWidth", &Text::outlineWidth);
    s.Field("outlineColor", &Text::outlineColor);
    s.Action("SetText", &Text::SetText);
}

Text::Text() {
    raycastTarget = false;
}

TextLayout& Text::Layout() const {
    // Text, style and size can change at any time without notice, so they are handed over on each
    // call.
    layout.Set(text, *this, LocalRect().size);
    return layout;
}

Vec2 Text::PreferredSize() {
    // This call also refreshes `layout`, which is used directly below when the text wraps.
    const Vec2 unwrapped = Layout().PreferredSize();
    // Rounded up, so that a rectangle of just this width never wraps the last word.
    return {std::ceil(unwrapped.x), wrap ? layout.PreferredSize(LocalRect().size.x).y : unwrapped.y};
}

std::optional<int> Text::LinkAt(Vec2 screenPoint) const {
    return Layout().LinkAt(ScreenToLocal(Owner(), screenPoint) - LocalRect().min);
}

Rect Text::CaretRect(int character) const {
    const Rect mark = Layout().CaretRect(character);
    return {mark.min + LocalRect().min, {kCaretWidth, mark.size.y}};
}

void Text::OnCreate() {
    Owner().GetOrAddComponent<RectTransform>();
}

void Text::Draw(Painter& painter, const WidgetState& state) const {
    const Color tint = color * state.tint;
    // A fully transparent tint leaves out the outline and the caret as well.
    if (tint.a <= 0) return;
    Layout().Draw(painter, LocalRect().min, {tint, outlineWidth, outlineColor, maxVisibleCharacters});
    if (caret) painter.FillRect(CaretRect(*caret), tint);
}
