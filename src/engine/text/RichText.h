#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A <link=id>text</link> span.
struct TextLink {
    std::string id;
    std::string text;
    int firstCharacter = 0;
    int characterCount = 0;
};

/// What the tags around a character say of it.
struct CharacterStyle {
    std::optional<Color> color;
    /// A factor on the font size.
    float scale = 1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// Indices into the text's links and sprites.
    std::optional<int> link;
    std::optional<int> sprite;
};

/// A text with its tags read and taken out.
struct RichText {
    /// Stands in the characters for an inline sprite.
    static constexpr char32_t kSpriteCharacter = U'\uFFFC';

    /// A tag that is unknown or malformed stays as text. `fontSize` is what <size=30> is measured against.
    static RichText Parse(std::string_view text, float fontSize);
    static RichText Plain(std::string_view text);

    std::u32string characters;
    /// One for each character.
    std::vector<CharacterStyle> styles;
    std::vector<TextLink> links;
    std::vector<std::string> sprites;
};
