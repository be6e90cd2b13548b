/*
 * Turns a tagged text into placed glyphs, sprites and caret positions, and paints them. Set() runs
 * Shape() when the text or style changes and Arrange() when the box does too, so a new box reuses
 * the chosen glyphs. Shaped lengths are in ems and are multiplied by the font size here. Arrange()
 * fills `placed`, which hit tests, carets and drawing then read by character index.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Strings.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/text/ShapedText.h"

namespace {

// In ems.
constexpr float kLineHeight = ShapedText::kAscent + ShapedText::kDescent;
constexpr float kSpriteSide = 1.1f;
// Italics pivot at this height and sprites are centred on it.
constexpr float kHalfCapitalHeight = 0.35f;
constexpr float kUnderlineDepth = 0.16f;
constexpr float kUnderlineThickness = 0.07f;

constexpr float kItalicSlant = 0.2f;
constexpr float kSmallestFontSize = 0.001f;
/// Fitted sizes come in steps of a part of the full size, so that labels share their glyphs.
constexpr int kFitSteps = 32;

using Line = ShapedText::Line;

/// The share of the spare room that goes to the left of and below the text.
Vec2 Anchor(TextAlignment alignment) {
    // Relies on the order of TextAlignment, three to a row from the top. Right is 5, so column 2
    // and row 1 give {1, 0.5}: all spare width on the left, half the spare height below.
    const int index = static_cast<int>(alignment);
    const int row = index / 3;
    return {index % 3 * 0.5f, 1 - row * 0.5f};
}

/// Where a character stands.
struct Placed {
    Rect cell;
    float baseline = 0;
};

struct Measurement {
    float width = 0;
    Vec2 size;
};

}  // namespace

struct TextLayout::State {
    void Shape() {
        shaped =
            ShapedText(style.richText ? RichText::Parse(source, style.fontSize) : RichText::Plain(source), style.font);
        // Colours set for the old text's links go, since the indices now belong to other links.
        linkColors.assign(shaped.Text().links.size(), std::nullopt);
        sprites.clear();
        // Null entries stay in, so that the sprite indices in the styles keep matching;
        // DrawSprite() skips them.
        for (const std::string& name : shaped.Text().sprites) sprites.push_back(Sprite::FindInline(name));
    }

    float FullSize() const { return std::max(style.fontSize, kSmallestFontSize); }

    std::vector<Line> Break(float width, float size) const {
        // BreakLines() works in ems: a box 280 wide at size 28 gives lines of 10.
        return shaped.BreakLines(style.wrap ? width / size : kUnbounded);
    }

    Vec2 Extent(std::span<const Line> broken, float size) const {
        // Spacing stretches only the distance between lines, so the last line counts at its plain
        // height. Two lines of scale 1 at spacing 1.5 start from 1.2 * -0.5 = -0.6 and add 1.8
        // twice, which makes 3. `broken` must not be empty.
        Vec2 extent(0, broken.back().scale * kLineHeight * (1 - style.lineSpacing));
        for (const Line& line : broken) {
            extent = {std::max(extent.x, line.width), extent.y + line.scale * kLineHeight * style.lineSpacing};
        }
        return extent * size;
    }

    bool Fits(float size) const {
        const std::vector<Line> broken = Break(box.x, size);
        const Vec2 spare = box - Extent(broken, size) * 0.999f;
        // A split word counts as not fitting, so the size shrinks further before a word is cut.
        return spare.x >= 0 && spare.y >= 0 && std::ranges::none_of(broken, &Line::splitsWord);
    }

    float FittedSize() const {
        const float smallest = std::clamp(style.minFontSize, kSmallestFontSize, FullSize());
        // Goes from large to small, so the first size that fits is the largest. From 28 with a
        // minimum of 10 it tries 28, 27.125 and so on to 10.5; 9.625 is too small, and 10 is
        // returned unchecked, so the text may still overflow.
        for (int step = kFitSteps; step > 0; --step) {
            const float size = FullSize() * step / kFitSteps;
            if (size <= smallest) break;
            if (Fits(size)) return size;
        }
        return smallest;
    }

    void Arrange() {
        fontSize = style.fit ? FittedSize() : FullSize();
        lines = Break(box.x, fontSize);
        const Vec2 extent = Extent(lines, fontSize);
        // For a text larger than the box the spare room is negative, and the same shares spread
        // the overflow: centred text evenly on both sides, top-left text to the right and below.
        bounds = {(box - extent) * Anchor(style.alignment), extent};
        placed.assign(shaped.Count() + 1, {});
        float top = bounds.Max().y;
        for (const Line& line : lines) {
            PlaceLine(line, top);
            top -= line.scale * fontSize * kLineHeight * style.lineSpacing;
        }
    }

    void PlaceLine(const Line& line, float top) {
        const float em = line.scale * fontSize;
        float pen = (box.x - line.width * fontSize) * Anchor(style.alignment).x;
        const auto place = [&](int index, float width) {
            placed[index] = {{{pen, top - em * kLineHeight}, {width, em * kLineHeight}},
                             top - em * ShapedText::kAscent};
            pen += width;
        };
        // Advances are in ems of the text's font size, so they take fontSize and not `em`, which
        // has the line's scale in it.
        for (const int index : shaped.VisualOrder(line)) place(index, shaped.CellAt(index).advance * fontSize);
        // VisualOrder() stops at the ink's end. Trailing spaces still need cells for the caret, so
        // they follow on the right in text order.
        for (int index = line.inkEnd; index < line.end; ++index) place(index, shaped.CellAt(index).advance * fontSize);
        if (line.end == shaped.Count()) place(line.end, 0);
    }

    /// Widens the ink by `outline`.
    void DrawCharacter(Painter& painter, Vec2 origin, int index, float outline, Color color) const {
        const CharacterStyle& look = shaped.Text().styles[index];
        const ShapedText::Cell& cell = shaped.CellAt(index);
        const float em = fontSize * look.scale;
        const Vec2 pen = origin + Vec2(placed[index].cell.min.x, placed[index].baseline);
        const Affine upright = painter.Transform();
        if (look.italic) {
            const float axis = pen.y + kHalfCapitalHeight * em;
            // Slants about the middle of the capitals, so that the letter leans without drifting
            // out of its cell: a point 10 above the axis moves 2 to the right, one 10 below moves
            // 2 to the left.
            painter.SetTransform(upright * Affine{.y = {kItalicSlant, 1}, .origin = {-kItalicSlant * axis, 0}});
        }
        const float spread = outline + (look.bold ? ShapedText::kBoldSpread * em : 0);
        for (const ShapedGlyph& glyph : shaped.GlyphsOf(cell)) {
            painter.DrawGlyph({cell.face, glyph.index, em, spread}, pen + glyph.offset * fontSize, color);
        }
        painter.SetTransform(upright);
        if (!look.underline) return;
        const Rect bar{pen - Vec2(0, kUnderlineDepth * em), {placed[index].cell.size.x, kUnderlineThickness * em}};
        painter.FillRect({bar.min - outline, bar.size + 2 * outline}, color);
    }

    void DrawSprite(Painter& painter, Vec2 origin, int index, float alpha) const {
        const CharacterStyle& look = shaped.Text().styles[index];
        const Ref<Sprite>& sprite = sprites[*look.sprite];
        if (!sprite) return;
        const float em = fontSize * look.scale;
        // Scales the longer side to 1.1 em and keeps the proportions: 64 by 32 at an em of 20
        // becomes 22 by 11.
        const Vec2 size = sprite->Size() * (kSpriteSide * em / std::max(sprite->Size().x, sprite->Size().y));
        const Vec2 center(placed[index].cell.Center().x, placed[index].baseline + kHalfCapitalHeight * em);
        painter.DrawSprite(*sprite, {origin + center - size * 0.5f, size}, kWhite.WithAlpha(alpha));
    }

    Color ColorOf(int index, Color base) const {
        const CharacterStyle& look = shaped.Text().styles[index];
        // A colour from SetLinkColor() wins over the one from the tags; either is faded by the
        // paint's alpha.
        const std::optional<Color> own = look.link && linkColors[*look.link] ? linkColors[*look.link] : look.color;
        return own ? own->WithAlpha(own->a * base.a) : base;
    }

    /// Calls `visit` for each of the first `limit` characters that is not trailing space.
    void ForEachInked(int limit, const auto& visit) const {
        for (const Line& line : lines) {
            for (int index = line.begin; index < std::min(line.inkEnd, limit); ++index) visit(index);
        }
    }

    std::string source;
    TextStyle style;
    Vec2 box{0, 0};

    ShapedText shaped;
    std::vector<Ref<Sprite>> sprites;
    std::vector<std::optional<Color>> linkColors;
    std::optional<Measurement> unwrapped;
    std::optional<Measurement> wrapped;

    float fontSize = 0;
    std::vector<Line> lines;
    /// One for each character, and one for the end of the text.
    std::vector<Placed> placed;
    Rect bounds;
};

// Arranged at once, so that an empty text already has its one line and a place for caret 0.
TextLayout::TextLayout() : state(std::make_unique<State>()) {
    state->Arrange();
}

// A layout that was moved from has no state and may only be assigned to or destroyed.
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;
TextLayout::~TextLayout() = default;

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    const bool isNewText = text != state->source || style != state->style;
    if (!isNewText && box == state->box) return;
    if (isNewText) {
        state->source = text;
        state->style = style;
        // Measurements don't depend on the box, so only a new text or style drops them.
        state->unwrapped = state->wrapped = std::nullopt;
        state->Shape();
    }
    state->box = box;
    state->Arrange();
}

Vec2 TextLayout::PreferredSize(float width) const {
    // The unwrapped size has its own slot, so that asking for both sizes in turn doesn't measure
    // again each time.
    std::optional<Measurement>& known = width == kUnbounded ? state->unwrapped : state->wrapped;
    if (!known || known->width != width) {
        known = {width, state->Extent(state->Break(width, state->FullSize()), state->FullSize())};
    }
    return known->size;
}

Rect TextLayout::Bounds() const {
    return state->bounds;
}

float TextLayout::FontSize() const {
    return state->fontSize;
}

int TextLayout::LineCount() const {
    return static_cast<int>(state->lines.size());
}

int TextLayout::CharacterCount() const {
    return state->shaped.Count();
}

std::string TextLayout::PlainText() const {
    std::u32string characters = state->shaped.Text().characters;
    // Sprites count as characters elsewhere, so positions in this string can differ from character
    // indices.
    std::erase(characters, RichText::kSpriteCharacter);
    return Strings::EncodeUtf8(characters);
}

Rect TextLayout::CharacterRect(int index) const {
    return state->placed[std::clamp(index, 0, CharacterCount())].cell;
}

Rect TextLayout::CaretRect(int index) const {
    index = std::clamp(index, 0, CharacterCount());
    const auto isRightToLeft = [&](int i) { return i >= 0 && i < CharacterCount() && state->shaped.IsRightToLeft(i); };
    // In right-to-left text the caret before a character is at its right edge. At the end no
    // character follows, so the last one's left edge serves: with three such characters, caret 3
    // is at the left of cell 2.
    const bool endsRightToLeft = index == CharacterCount() && isRightToLeft(index - 1);
    const Rect cell = CharacterRect(endsRightToLeft ? index - 1 : index);
    return {{isRightToLeft(index) ? cell.Max().x : cell.min.x, cell.min.y}, {0, cell.size.y}};
}

int TextLayout::CaretAt(Vec2 point) const {
    // The nearest line counts first, then the nearest place on it.
    const auto distance = [&](int index) {
        // Cells on one line share their height, so their y distances tie and x decides.
        const Vec2 away = glm::abs(CaretRect(index).Center() - point);
        return std::pair(away.y, away.x);
    };
    int nearest = 0;
    for (int index = 1; index <= CharacterCount(); ++index) {
        if (distance(index) < distance(nearest)) nearest = index;
    }
    return nearest;
}

std::span<const TextLink> TextLayout::Links() const {
    return state->shaped.Text().links;
}

std::optional<int> TextLayout::LinkAt(Vec2 point) const {
    std::optional<int> found;
    state->ForEachInked(CharacterCount(), [&](int index) {
        if (!found && state->placed[index].cell.Contains(point)) found = state->shaped.Text().styles[index].link;
    });
    return found;
}

void TextLayout::SetLinkColor(int link, std::optional<Color> color) {
    if (link >= 0 && link < std::ssize(state->linkColors)) state->linkColors[link] = color;
}

void TextLayout::Draw(Painter& painter, Vec2 origin, const TextPaint& paint) const {
    // All outlines go first, or each would cut into the letter before it.
    if (paint.outlineWidth > 0) {
        // The outline lies under the whole letter and would show through a fading one, so it fades faster.
        const Color outline = paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a * paint.color.a);
        // At a paint alpha of 0.5 an opaque outline is drawn at 0.25.
        state->ForEachInked(paint.maxVisibleCharacters, [&](int index) {
            state->DrawCharacter(painter, origin, index, paint.outlineWidth, outline);
        });
    }
    state->ForEachInked(paint.maxVisibleCharacters, [&](int index) {
        if (state->shaped.Text().styles[index].sprite) {
            state->DrawSprite(painter, origin, index, paint.color.a);
        } else {
            state->DrawCharacter(painter, origin, index, 0, state->ColorOf(index, paint.color));
        }
    });
}
