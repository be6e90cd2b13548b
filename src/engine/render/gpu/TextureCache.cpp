/*
 * Finds the atlas region for a picture or glyph, and rasterises it when there is none that will
 * do. The atlas owns the regions and the maps here hold weak pointers, so an entry whose room was
 * taken back is made anew when next asked for. While a size keeps changing, a rendition of a
 * nearby scale stands in; streaks of frames tell when it has settled. `NextFrame` must come before
 * the frame's lookups, as it sets the frame number and screen scale they use.
 */
#include "engine/render/gpu/TextureCache.h"

#include "engine/render/Picture.h"
#include "engine/render/Screen.h"

#include <bit>

namespace {

constexpr std::int64_t kFramesToSettle = 6;
constexpr std::int64_t kFramesBetweenSweeps = 256;
/// Pictures are rasterised at the screen's scale times a power of two, in steps of a quarter.
constexpr float kStepsPerDoubling = 4;
/// How much smaller or larger than wanted a rendition may be, to stand in while a size is changing.
constexpr float kSmallestStandIn = 0.55f;
constexpr float kLargestStandIn = 3;
/// On a coarse screen a sprite that sits between pixels would blur, so it is rasterised at twice its size.
constexpr float kCoarseScreenScale = 1.3f;
constexpr float kLargestDoubledArea = 200 * 200;
/// No picture is rasterised with more pixels than a square of this side has.
constexpr float kLargestRasterSide = 4096;

// Subjects of streaks that are no picture.
constexpr std::uint64_t kScreenSubject = 0xffffffff;
constexpr std::uint64_t kTextSubject = 0xfffffffe;

}  // namespace

std::size_t TextureCache::GlyphHash::operator()(const GlyphRaster& glyph) const {
    std::size_t hash = std::hash<const void*>{}(glyph.shape.face) + glyph.shape.index;
    for (const float part : {glyph.shape.size, glyph.shape.spread, glyph.shift}) {
        hash = hash * 1000003 + std::bit_cast<std::uint32_t>(part);
    }
    return hash;
}

void TextureCache::NextFrame(PixelSize target, bool still) {
    atlas.NextFrame();
    isStill = still;
    rasterised = 0;
    const float scale = target.height / kReferenceScreen.y;
    // While the window is being resized the old scale stays, so pictures are not rasterised again
    // at each step. The first frame has no old scale and takes the new one at once.
    if (IsSteady(kScreenSubject, scale) || screenScale == 0) screenScale = scale;
    if (atlas.Frame() % kFramesBetweenSweeps == 0) ForgetExpired();
}

const Region& TextureCache::Find(const Picture& picture, float scale) {
    const float wanted = RasterScale(picture, scale);
    std::vector<Rendition>& known = renditions[picture.Id()];
    std::erase_if(known, [](const Rendition& rendition) { return rendition.region.expired(); });

    // Too large and too small count alike: half and double the wanted scale both give 2. An exact
    // match gives 1, the least possible.
    const auto mismatch = [&](const Rendition& r) { return std::max(r.scale / wanted, wanted / r.scale); };
    if (const auto nearest = std::ranges::min_element(known, {}, mismatch); nearest != known.end()) {
        const float ratio = nearest->scale / wanted;
        const bool canStandIn = ratio >= kSmallestStandIn && ratio <= kLargestStandIn;
        // With 3 wanted and 2 at hand, the ratio of 0.67 stands in until 3 is steady; then a new
        // rendition is made.
        if (ratio == 1 || (canStandIn && !IsSteady(picture.Id(), wanted))) return Use(nearest->region);
    }

    const Vec2 size = glm::max(picture.Size() * wanted, Vec2(1));
    Bitmap bitmap = picture.Rasterize({RoundToInt(size.x), RoundToInt(size.y)});
    bitmap.BleedEdges();
    ++rasterised;
    return Use(known.emplace_back(wanted, atlas.Add(bitmap)).region);
}

TextureCache::Glyph TextureCache::Find(const GlyphRaster& glyph) {
    StoredGlyph& stored = glyphs[glyph];
    // A blank glyph, such as a space, has no region, so without the flag it would be rasterised at
    // each lookup.
    if (!stored.isBlank && stored.region.expired()) {
        const GlyphImage image = glyph.shape.face->Rasterize(glyph);
        ++rasterised;
        stored.offset = image.offset;
        stored.isBlank = image.bitmap.IsEmpty();
        if (!stored.isBlank) stored.region = atlas.Add(image.bitmap);
    }
    return stored.isBlank ? Glyph{} : Glyph{&Use(stored.region), stored.offset};
}

bool TextureCache::IsSteadyTextScale(float scale) {
    return scale == screenScale || IsSteady(kTextSubject, scale);
}

bool TextureCache::IsSteady(std::uint64_t subject, float size) {
    if (isStill) return true;
    // The subject fills the upper 32 bits of the key and the size's bits the lower, so no
    // picture's id may equal one of the two special subjects.
    const auto [entry, isNew] = streaks.try_emplace(subject << 32 | std::bit_cast<std::uint32_t>(size));
    Streak& streak = entry->second;
    // A missed frame starts the streak again. One that begins at frame 10 is steady from frame 16.
    if (isNew || streak.last < atlas.Frame() - 1) streak.first = atlas.Frame();
    streak.last = atlas.Frame();
    return streak.last - streak.first >= kFramesToSettle;
}

float TextureCache::RasterScale(const Picture& picture, float scale) const {
    const Vec2 size = picture.Size();
    // At a screen scale of 1, a scale of 1.5 is 2.34 steps, rounded to 2, which gives 1.41. Nearby
    // scales thus share a rendition.
    const float steps = std::round(std::log2(scale / screenScale) * kStepsPerDoubling);
    float stepped = screenScale * std::exp2(steps / kStepsPerDoubling);
    if (screenScale < kCoarseScreenScale && size.x * size.y * stepped * stepped <= kLargestDoubledArea) stepped *= 2;

    const float longestSide = std::max(size.x, size.y);
    const float largest = std::min(atlas.LargestSide() / longestSide, kLargestRasterSide / std::sqrt(size.x * size.y));
    // The upper limits win over the minimum of one pixel on the longest side. With an atlas side
    // of 8190, a drawing of 1000 by 1000 stops at 4.096 by area, one of 1000 by 100 at 8.19 by
    // length.
    return std::min({std::max(stepped, 1 / longestSide), largest, picture.IsDrawing() ? largest : 1.0f});
}

const Region& TextureCache::Use(const std::weak_ptr<Region>& region) const {
    // Callers make sure that the region has not expired. The atlas keeps it alive after the lock
    // ends, and the mark stops later additions in this frame from taking its room.
    Region& held = *region.lock();
    held.lastUsed = atlas.Frame();
    return held;
}

void TextureCache::ForgetExpired() {
    const auto isGone = [](const auto& stored) { return stored.region.expired(); };
    std::erase_if(renditions, [&](const auto& entry) { return std::ranges::all_of(entry.second, isGone); });
    std::erase_if(glyphs, [&](const auto& entry) { return isGone(entry.second); });
    // A streak that missed a frame would start again anyway, so nothing is lost with it.
    std::erase_if(streaks, [&](const auto& entry) { return entry.second.last < atlas.Frame() - 1; });
}
