/*
 * Uses two libraries on one font file: HarfBuzz turns characters into placed glyphs, and FreeType
 * turns a glyph into an image. `Open` loads the file into both. `Shape` gives lengths in ems,
 * which hold for every size, and the glyph indices that `Rasterize` takes. `Rasterize` works in
 * pixels and sets the size on the shared FreeType face at each call, so no call relies on the size
 * left by the one before.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return RoundToInt(pixels * 64);
}

/// Replaces the glyph by one whose outline lies `radius` pixels further out, with round corners.
void Spread(FT_Library library, FT_Glyph& glyph, float radius) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph keeps its plain outline.
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The flags ask for the outer border and for the old glyph to be freed once the new one takes
    // its place.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0) return {};

    // The clear margin keeps the edge smooth when the glyph is turned or sits between pixels.
    Bitmap bitmap({width + 2, height + 2}, Pixel::From(kWhite.WithAlpha(0)));
    for (int row = 0; row < height; ++row) {
        const unsigned char* coverage = glyph.bitmap.buffer + static_cast<std::ptrdiff_t>(row) * glyph.bitmap.pitch;
        // FreeType's rows start at the top and the bitmap's at the bottom: with a height of 10,
        // row 0 lands at 10 and row 9 at 1, which leaves 0 and 11 clear.
        for (int x = 0; x < width; ++x) bitmap.At(x + 1, height - row).a = coverage[x];
    }
    // Both terms step back over the margin. With a top of 10 and a height of 12, the ink starts 2
    // below the baseline and the image 3 below.
    return {std::move(bitmap), Vec2(glyph.left - 1, glyph.top - height - 1)};
}

}  // namespace

struct FontFace::Handles {
    // Also runs on half-filled handles when `Open` gives up early; both calls accept null.
    ~Handles() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    /// Owns the face.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
};

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file) {
    auto handles = std::make_unique<Handles>();
    const std::string path = file.string();
    if (FT_Init_FreeType(&handles->library) != 0) return nullptr;
    if (FT_New_Face(handles->library, path.c_str(), 0, &handles->face) != 0) return nullptr;
    if (!FT_IS_SCALABLE(handles->face)) return nullptr;

    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    handles->shaper = hb_font_create(face);
    // The font keeps its own reference to the face, and the face one to the blob, so ours can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return std::unique_ptr<FontFace>(new FontFace(std::move(handles)));
}

FontFace::FontFace(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t code) const {
    return FT_Get_Char_Index(handles->face, code) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, std::size_t first, std::size_t count,
                                         bool rightToLeft) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // The whole text goes in, so letters at the edge of the run still join by their neighbours.
    // Clusters therefore count from the start of `text`, not from `first`.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(first), static_cast<int>(count));
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Naming a language keeps the machine's locale out of it.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer.get());
    // A typewriter or a caret must be able to stop between "f" and "i".
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(handles->shaper, buffer.get(), &noLigatures, rightToLeft ? 0 : 1);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // No scale is set on the shaper, so its positions are in font units: with 1000 to the em, an
    // advance of 600 becomes 0.6.
    const float em = handles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < length; ++i) {
        const hb_glyph_position_t& at = positions[i];
        glyphs.push_back(
            {infos[i].codepoint, infos[i].cluster, Vec2(at.x_offset, at.y_offset) / em, at.x_advance / em});
    }
    return glyphs;
}

GlyphImage FontFace::Rasterize(const GlyphRaster& raster) const {
    const FT_Face face = handles->face;
    const FT_Int32 hinting = raster.isHinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    FT_Glyph glyph = nullptr;
    // A resolution of 0 stands for 72 dpi, where a point is a pixel. Embedded bitmaps are refused
    // because `Spread` needs an outline.
    if (FT_Set_Char_Size(face, 0, ToFixed(raster.shape.size), 0, 0) != 0 ||
        FT_Load_Glyph(face, raster.shape.index, hinting | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (raster.shape.spread > 0) Spread(handles->library, glyph, raster.shape.spread);

    FT_Vector shift{ToFixed(raster.shift), 0};
    GlyphImage image;
    // On success the outline is freed and `glyph` becomes the bitmap; on failure it stays as it
    // was. Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true) == 0) {
        image = ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return image;
}
