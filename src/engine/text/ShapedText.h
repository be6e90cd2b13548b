#pragma once

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <span>
#include <vector>

/// A text with its glyphs chosen. Lengths are in ems of the font size, so one shaping serves every size.
class ShapedText {
public:
    /// A line reaches this far above and below its baseline, in every font, so that fallbacks do not move it.
    static constexpr float kAscent = 0.95f;
    static constexpr float kDescent = 0.25f;
    /// How much <b> widens the ink on each side.
    static constexpr float kBoldSpread = 0.02f;

    /// What one character shows. Glyph offsets count from the cell's left edge on the baseline.
    struct Cell {
        const FontFace* face = nullptr;
        float advance = 0;
        std::size_t firstGlyph = 0;
        std::size_t glyphCount = 0;
    };
    struct Line {
        int begin = 0;
        /// Where the spaces and the line break at its end begin.
        int inkEnd = 0;
        int end = 0;
        float width = 0;
        /// The largest <size> in it.
        float scale = 1;
        /// A word too long for any line was split here.
        bool splitsWord = false;
    };

    ShapedText() = default;
    ShapedText(RichText text, std::string_view font);

    const RichText& Text() const { return text; }
    int Count() const { return static_cast<int>(cells.size()); }
    const Cell& CellAt(int index) const { return cells[index]; }
    std::span<const ShapedGlyph> GlyphsOf(const Cell& cell) const {
        return std::span(glyphs).subspan(cell.firstGlyph, cell.glyphCount);
    }
    bool IsRightToLeft(int index) const { return levels[index] % 2 == 1; }

    /// Always at least one line.
    std::vector<Line> BreakLines(float width) const;
    /// The line's characters up to its ink's end, from left to right.
    std::vector<int> VisualOrder(const Line& line) const;

private:
    void ChooseFaces(const FontFace& preferred);
    void ShapeRun(std::size_t begin, std::size_t end);
    Line NextLine(int begin, float width) const;
    bool CanBreakBefore(int index) const;

    RichText text;
    std::vector<std::uint8_t> levels;
    std::vector<Cell> cells;
    std::vector<ShapedGlyph> glyphs;
};
