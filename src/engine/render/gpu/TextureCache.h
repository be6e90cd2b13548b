#pragma once

#include "engine/render/gpu/Atlas.h"
#include "engine/text/Font.h"

#include <unordered_map>

class Picture;

/// Rasterises pictures and glyphs for the size at which they are shown, and keeps them in the atlas.
///
/// A size that is still changing, in an animation or while the window is dragged, is drawn from a nearby one. It is
/// rasterised only when it has held for a few frames.
class TextureCache {
public:
    struct Glyph {
        /// Null for a glyph with no ink.
        const Region* region = nullptr;
        /// From the pen to the region's lower left corner, in its pixels.
        Vec2 offset;
    };

    explicit TextureCache(Gpu& gpu) : atlas(gpu) {}

    /// In a `still` picture every size counts as steady.
    void NextFrame(PixelSize target, bool still);
    int RasterisedThisFrame() const { return rasterised; }
    std::size_t Bytes() const { return atlas.Bytes(); }

    /// `scale` is in screen pixels to one of the picture's. The region is good for this frame.
    const Region& Find(const Picture& picture, float scale);
    Glyph Find(const GlyphRaster& glyph);
    /// Whether text has been drawn at this scale for long enough to be fitted to the pixels.
    bool IsSteadyTextScale(float scale);

private:
    struct Rendition {
        float scale = 0;
        std::weak_ptr<Region> region;
    };
    struct StoredGlyph {
        std::weak_ptr<Region> region;
        Vec2 offset;
        bool isBlank = false;
    };
    struct GlyphHash {
        std::size_t operator()(const GlyphRaster& glyph) const;
    };
    /// A run of frames in which one size was asked for.
    struct Streak {
        std::int64_t first = 0;
        std::int64_t last = -1;
    };

    bool IsSteady(std::uint64_t subject, float size);
    float RasterScale(const Picture& picture, float scale) const;
    const Region& Use(const std::weak_ptr<Region>& region) const;
    void ForgetExpired();

    Atlas atlas;
    bool isStill = false;
    /// Screen pixels to a reference pixel.
    float screenScale = 0;
    int rasterised = 0;
    std::unordered_map<std::uint64_t, std::vector<Rendition>> renditions;
    std::unordered_map<GlyphRaster, StoredGlyph, GlyphHash> glyphs;
    std::unordered_map<std::uint64_t, Streak> streaks;
};
