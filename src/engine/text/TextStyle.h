#pragma once

#include "engine/base/Math.h"

#include <limits>
#include <string>

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Everything that decides where the glyphs of a text go. Lengths are in the units of the text's box.
struct TextStyle {
    /// A font file's name without its extension; empty for the game's own font.
    std::string font;
    float fontSize = 28;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    /// Shrinks the text, down to `minFontSize`, until it fits the box.
    bool fit = false;
    float minFontSize = 10;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    /// Reads <color=#f00>, <b>, <i>, <u>, <size=120%>, <link=id>, <sprite=ui/coin> and <br>.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

/// How a laid-out text is painted. Changing it costs no new layout.
struct TextPaint {
    /// Its alpha also fades the outline, inline sprites and coloured spans.
    Color color = kWhite;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// Only this many characters are drawn, each where it stands in the whole text.
    int maxVisibleCharacters = std::numeric_limits<int>::max();
};
