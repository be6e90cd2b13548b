#pragma once

#include "engine/base/Math.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class Painter;

/// A UTF-8 text shaped, wrapped and aligned in a box. It needs no window.
///
/// Positions are relative to the box's lower left corner, y up. Characters are counted in code points, without the
/// tags; an inline sprite is one.
class TextLayout {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    /// Cheap when nothing has changed, so call it before each use.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    /// The room that the text wants at its full font size when wrapped at `width`, whatever its box. For layouts;
    /// the last answers are remembered.
    Vec2 PreferredSize(float width = kUnbounded) const;
    /// What the laid-out text takes up, which may reach outside the box.
    Rect Bounds() const;
    /// The font size after fitting.
    float FontSize() const;
    int LineCount() const;
    int CharacterCount() const;
    /// The text without its tags.
    std::string PlainText() const;

    /// The cell of a character: its advance by its line's height.
    Rect CharacterRect(int index) const;
    /// A rectangle of no width where the caret stands before character `index`, from 0 to `CharacterCount()`.
    Rect CaretRect(int index) const;
    /// The caret position nearest to `point`.
    int CaretAt(Vec2 point) const;

    std::span<const TextLink> Links() const;
    /// An index into `Links()`.
    std::optional<int> LinkAt(Vec2 point) const;
    /// Recolours a link and its underline until the text changes; no colour puts its own back.
    void SetLinkColor(int link, std::optional<Color> color);

    /// Draws with the box's lower left corner at `origin`, in the painter's local coordinates.
    void Draw(Painter& painter, Vec2 origin, const TextPaint& paint) const;

private:
    struct State;
    std::unique_ptr<State> state;
};
