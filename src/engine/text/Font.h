#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

class FontFace;

/// One glyph at one size.
struct GlyphShape {
    const FontFace* face = nullptr;
    std::uint32_t index = 0;
    float size = 0;
    /// How far the ink is widened on every side, for outlines and bold.
    float spread = 0;

    bool operator==(const GlyphShape&) const = default;
};

/// A glyph to rasterise, measured in pixels.
struct GlyphRaster {
    GlyphShape shape;
    /// To the right, within one pixel.
    float shift = 0;
    /// Fits the heights of the letter to whole pixels.
    bool isHinted = false;

    bool operator==(const GlyphRaster&) const = default;
};

/// White ink, and the way from the pen to its lower left corner.
struct GlyphImage {
    Bitmap bitmap;
    Vec2 offset;
};

/// A glyph that shaping chose. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t index = 0;
    /// The first character that it stands for.
    std::size_t character = 0;
    Vec2 offset;
    float advance = 0;
};

/// One font file.
class FontFace {
public:
    /// Null when the file is no scalable font.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file);
    ~FontFace();

    bool Has(char32_t code) const;
    /// Shapes `count` characters of `text` from `first`; the rest is context. The glyphs come from left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t first, std::size_t count,
                                   bool rightToLeft) const;
    GlyphImage Rasterize(const GlyphRaster& glyph) const;

private:
    struct Handles;

    explicit FontFace(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
};

/// The fonts installed on the machine, by file name without extension. They never change, so the process shares them.
namespace Fonts {

/// Null when no such font is installed.
const FontFace* Find(std::string_view name);
/// The font `name`; the game's own when it is empty or missing. Null only on a machine with no font we know.
const FontFace* FindOrDefault(std::string_view name);
/// `preferred` if it has the character, or else the first fallback that has; `preferred` again when none has.
const FontFace& ForCharacter(char32_t code, const FontFace& preferred);

}  // namespace Fonts
