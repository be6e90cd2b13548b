/*
 * Turns rich text into cells, one for each character, and the glyphs they hold, then breaks them
 * into lines. The constructor finds the levels, chooses the faces and shapes each stretch of equal
 * face and level as one run. `BreakLines` only sums the stored advances, so the same text can be
 * broken at another width without shaping again. Lengths are in ems of the unscaled font.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/Bidi.h"

namespace {

constexpr float kSpriteAdvance = 1.15f;
constexpr float kTabAdvance = 1.5f;
/// Lets a text fit a box made from its own preferred width, whatever the rounding.
constexpr float kWidthTolerance = 0.002f;

// Covers tabs, newlines and other control characters, but not the no-break space, so no line
// breaks there.
bool IsSpace(char32_t code) {
    return code <= U' ' || code == U'\u200B' || code == U'\u3000';
}

/// Chinese and Japanese have no spaces, and break between any two characters.
bool IsIdeographic(char32_t code) {
    return (code >= U'\u3001' && code <= U'\u9FFF') || (code >= U'\uFF01' && code <= U'\uFF9F');
}

bool IsClosingMark(char32_t code) {
    return std::u32string_view(U"、。，．！？」』）ー.,!?").find(code) != std::u32string_view::npos;
}

}  // namespace

ShapedText::ShapedText(RichText richText, std::string_view font)
    : text(std::move(richText)), levels(Bidi::Levels(text.characters)), cells(text.characters.size()) {
    if (cells.empty()) return;
    if (const FontFace* preferred = Fonts::FindOrDefault(font)) ChooseFaces(*preferred);
    for (std::size_t begin = 0, end = 0; begin < cells.size(); begin = end) {
        while (end < cells.size() && cells[end].face == cells[begin].face && levels[end] == levels[begin]) ++end;
        // Tabs, sprites and control characters have no face; they keep the advance from
        // `ChooseFaces`, if they got one.
        if (cells[begin].face) ShapeRun(begin, end);
    }
}

void ShapedText::ChooseFaces(const FontFace& preferred) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const char32_t code = text.characters[i];
        if (text.styles[i].sprite) {
            cells[i].advance = kSpriteAdvance * text.styles[i].scale;
        } else if (code == U'\t') {
            cells[i].advance = kTabAdvance;
        } else if (code >= U' ') {
            cells[i].face = &Fonts::ForCharacter(code, preferred);
        }
    }
}

void ShapedText::ShapeRun(std::size_t begin, std::size_t end) {
    const bool rightToLeft = IsRightToLeft(static_cast<int>(begin));
    for (ShapedGlyph glyph : cells[begin].face->Shape(text.characters, begin, end - begin, rightToLeft)) {
        Cell& cell = cells[glyph.character];
        const CharacterStyle& style = text.styles[glyph.character];
        const float widening = style.bold && glyph.advance > 0 ? kBoldSpread : 0;
        // A cell stores just its first glyph and a count, so its glyphs must come one after
        // another.
        if (cell.glyphCount++ == 0) cell.firstGlyph = glyphs.size();
        // Offsets count from the left edge of the cell, so a second glyph starts after the
        // advances added so far. Bold ink grows on both sides: the glyph moves by one spread and
        // the advance grows by two.
        glyph.offset = (glyph.offset + Vec2(widening, 0)) * style.scale + Vec2(cell.advance, 0);
        cell.advance += (glyph.advance + 2 * widening) * style.scale;
        glyphs.push_back(glyph);
    }
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float width) const {
    std::vector<Line> lines{NextLine(0, width)};
    while (lines.back().end < Count()) lines.push_back(NextLine(lines.back().end, width));
    // `NextLine` puts a newline into the line it ends, so a text that closes with one needs an
    // empty line after it.
    if (text.characters.ends_with(U'\n')) lines.push_back({Count(), Count(), Count()});
    return lines;
}

ShapedText::Line ShapedText::NextLine(int begin, float width) const {
    Line line{begin, begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (int i = begin; i < Count(); ++i) {
        const char32_t code = text.characters[i];
        pen += cells[i].advance;
        // Spaces move the pen but not `inkEnd` or `width`, so those at the end of a line hang over
        // without forcing a break.
        if (!IsSpace(code)) {
            const bool hasInk = line.inkEnd > begin;
            if (hasInk && CanBreakBefore(i)) atLastBreak = line;
            // The first ink of a line is taken whatever its width. Otherwise a very narrow box
            // would give lines that never advance.
            if (hasInk && cells[i].advance > 0 && pen > width + kWidthTolerance) {
                line.splitsWord = true;
                // `atLastBreak` was copied before the flag was set, so only a line cut within a
                // word carries it.
                return atLastBreak.value_or(line);
            }
            line.scale = hasInk ? std::max(line.scale, text.styles[i].scale) : text.styles[i].scale;
            line.inkEnd = i + 1;
            line.width = pen;
        }
        line.end = i + 1;
        if (code == U'\n') break;
    }
    return line;
}

// Looks at the character before, so `index` must be at least 1; `NextLine` asks only once the line
// has ink.
bool ShapedText::CanBreakBefore(int index) const {
    const char32_t before = text.characters[index - 1];
    const char32_t code = text.characters[index];
    if (IsSpace(before)) return true;
    // "well-known" may break after its hyphen, but in " -5" the sign stays with its number.
    if (before == U'-') return index > 1 && !IsSpace(text.characters[index - 2]);
    return (IsIdeographic(before) || IsIdeographic(code)) && !IsClosingMark(code);
}

std::vector<int> ShapedText::VisualOrder(const Line& line) const {
    // The order covers the line up to its last ink and counts from 0, hence the shift by `begin`.
    std::vector<int> order = Bidi::VisualOrder(std::span(levels).subspan(line.begin, line.inkEnd - line.begin));
    for (int& index : order) index += line.begin;
    return order;
}
