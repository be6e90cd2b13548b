#pragma once

#include "engine/text/TextLayout.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layout.h"

/// Rich text, wrapped and aligned in its rectangle. Unlike an image it takes no taps unless told to.
class Text : public Graphic, public TextStyle, public SizedContent {
public:
    static void Describe(Schema<Text>& s);

    Text();

    void SetText(std::string value) { text = std::move(value); }
    /// The text as it now stands in the rectangle, measured from the rectangle's lower left corner.
    TextLayout& Layout() const;
    /// The height is that of the text wrapped at the present width, the width that of its longest unwrapped line.
    Vec2 PreferredSize() override;
    /// The link under a point of the screen, as an index into `Layout().Links()`.
    std::optional<int> LinkAt(Vec2 screenPoint) const;
    /// In the object's space.
    int CaretAt(Vec2 point) const { return Layout().CaretAt(point - LocalRect().min); }
    Rect CaretRect(int character) const;

    void OnCreate() override;
    void Draw(Painter& painter, const WidgetState& state) const override;

    std::string text;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// Only this many characters are drawn, each where it stands in the whole text.
    int maxVisibleCharacters = std::numeric_limits<int>::max();
    /// Draws a caret before this character.
    std::optional<int> caret;

private:
    mutable TextLayout layout;
};
