/*
 * Turns sprites, lines, shapes and glyphs into coloured, optionally textured polygons for the
 * batch. Callers give coordinates in local units; the current transform takes them to pixels
 * before they are added, so later changes of the transform leave queued shapes and clips alone.
 * Pictures and glyphs are first fetched from the texture cache at a resolution chosen from their
 * size on screen. Soft edges come from bands of vertices whose alpha falls to zero.
 */
#include "engine/render/Painter.h"

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/gpu/Batch.h"
#include "engine/render/gpu/TextureCache.h"

#include <array>
#include <utility>

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
// Half of one step of an 8-bit channel; anything fainter would round to nothing.
constexpr float kFaintestAlpha = 0.5f / 255;
/// A picture stretched much more along one axis is rasterised for the other, which would otherwise shimmer.
constexpr float kLargestStretch = 1.5f;
constexpr float kSmallestTilePixels = 4;
/// Places within a pixel for which a steady glyph is rasterised.
constexpr float kGlyphShifts = 4;
/// Moving glyphs are rasterised at least this much larger than they show, to stay sharp between pixels.
constexpr float kGlyphOversampling = 1.25f;
constexpr float kLargestGlyphPixels = 512;
/// A sharp turn of a line would otherwise grow a long spike.
constexpr float kLongestMitre = 2;

// Scales of 4 and 1 give 1.5, while 1.2 and 1 give 1.2.
float ScaleToRasterize(Vec2 scale) {
    return std::min(std::max(scale.x, scale.y), std::min(scale.x, scale.y) * kLargestStretch);
}

bool IsUpright(const Affine& t) {
    return t.x.y == 0 && t.y.x == 0;
}

// Sizes go up in steps of the square root of two, 20 becoming about 22.6, so a glyph that grows
// smoothly needs few rasters.
float RoundUpToHalfDoubling(float size) {
    return std::exp2(std::ceil(std::log2(size) * 2) / 2);
}

// The two points must differ, or normalising gives NaN.
Vec2 Normal(Vec2 from, Vec2 to) {
    const Vec2 along = glm::normalize(to - from);
    return {-along.y, along.x};
}

/// The sideways offset of a line of width 2 at one of its points.
Vec2 Mitre(std::span<const Vec2> points, std::size_t i) {
    const Vec2 before = i > 0 ? Normal(points[i - 1], points[i]) : Normal(points[0], points[1]);
    const Vec2 after = i + 1 < points.size() ? Normal(points[i], points[i + 1]) : before;
    // The sum over 1 + dot is the exact mitre: a right angle gives a length of 1.41. The floor of
    // 0.5 takes over at a dot of -0.5, where the length is just 2; sharper turns get shorter
    // offsets instead of a spike.
    return (before + after) / std::max(1 + glm::dot(before, after), 2 / (kLongestMitre * kLongestMitre));
}

}  // namespace

Painter::Painter(Batch& batch, TextureCache& textures) : batch(batch), textures(textures) {}

Rect Painter::Viewport() const {
    return batch.Viewport();
}

void Painter::PushClip(const Rect& rect) {
    PushClip(Mask::Of(rect));
}

void Painter::PushClip(const Mask& mask) {
    batch.PushClip(mask.Transformed(transform));
}

void Painter::PopClip() {
    batch.PopClip();
}

void Painter::PopAllClips() {
    batch.PopAllClips();
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint) {
    if (!IsVisible(rect, tint)) return;
    const Picture& picture = sprite.Source();
    // Screen pixels per picture pixel on each axis. A flipped size needs the same resolution, so
    // its sign is dropped.
    const float scale = ScaleToRasterize(PixelsPerUnit() * glm::abs(rect.size) / picture.Size());
    DrawRegion(textures.Find(picture, scale), kWhole, transform, rect, tint);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color tint, float unitsPerPixel) {
    if (!sprite.HasBorder()) return DrawSprite(sprite, rect, tint);
    if (rect.IsEmpty() || unitsPerPixel <= 0 || !IsVisible(rect, tint)) return;

    // Both axes shrink alike, so that a round corner stays round.
    const SpriteBorder border = sprite.Border();
    // The scale at which opposite borders would just meet. An axis without borders divides by zero
    // and gives infinity, which the minimum below ignores. Borders of 20 and 20 in a rect 1 unit
    // wide give 0.025, so each corner is at most half a unit wide.
    const Vec2 room = rect.size / (border.leftBottom + border.rightTop);
    const float units = std::min({unitsPerPixel, room.x, room.y});
    const Region& region = textures.Find(sprite.Source(), ScaleToRasterize(PixelsPerUnit() * units));

    // Four grid lines for each axis, in the rect here and as fractions of the sprite in the cuts.
    // The same column and row pick matching cells from both.
    const std::array<Vec2, 4> edges{rect.min, rect.min + border.leftBottom * units,
                                    rect.Max() - border.rightTop * units, rect.Max()};
    const std::array<Vec2, 4> cuts{Vec2(0), border.leftBottom / sprite.Size(), 1.0f - border.rightTop / sprite.Size(),
                                   Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
        const Vec2 min(lines[column].x, lines[row].y);
        return Rect{min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part = cell(edges, column, row);
            if (!part.IsEmpty()) DrawRegion(region, cell(cuts, column, row), transform, part, tint);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Color tint, float unitsPerPixel) {
    const Vec2 tile = sprite.Size() * unitsPerPixel;
    const Vec2 tilePixels = tile * PixelsPerUnit();
    // Tiny tiles would cost many quads for a blur, so the sprite is stretched once. A zero or
    // negative scale also ends here, which keeps the divisions by the tile below valid.
    if (std::min(tilePixels.x, tilePixels.y) < kSmallestTilePixels) return DrawSprite(sprite, rect, tint);
    if (!IsVisible(rect, tint)) return;

    const Region& region = textures.Find(sprite.Source(), ScaleToRasterize(PixelsPerUnit() * unitsPerPixel));
    // Only tiles that touch the visible area are made, so a huge rect costs no more than the
    // screen. The inverse exists because IsVisible has turned away a transform without area.
    const Rect shown = rect.Intersection(transform.Inverse().Bounds(batch.VisibleArea()));
    // With tiles 2 wide and a visible stretch from 5 to 9, this starts at column 2 and ends before
    // column 5.
    const Vec2 first = glm::floor((shown.min - rect.min) / tile);
    const Vec2 end = glm::ceil((shown.Max() - rect.min) / tile);
    for (float row = first.y; row < end.y; ++row) {
        for (float column = first.x; column < end.x; ++column) {
            const Vec2 min = rect.min + Vec2(column, row) * tile;
            // A tile that crosses the far edge is cut short, and its texture part shrinks with it,
            // so the picture is cropped and not squeezed.
            const Vec2 size = glm::min(tile, rect.Max() - min);
            DrawRegion(region, {{0, 0}, size / tile}, transform, {min, size}, tint);
        }
    }
}

void Painter::DrawFilled(const Sprite& sprite, const Rect& rect, const Fill& fill, Color tint, float unitsPerPixel) {
    // The slices are laid out for the whole rect and then clipped, so the picture stays still
    // while the amount changes.
    PushClip(Mask::Of(rect, fill));
    DrawSliced(sprite, rect, tint, unitsPerPixel);
    PopClip();
}

void Painter::FillRect(const Rect& rect, Color color) {
    if (!IsVisible(rect, color)) return;
    FillPolygon(std::array{rect.min, Vec2(rect.Max().x, rect.min.y), rect.Max(), Vec2(rect.min.x, rect.Max().y)},
                color);
}

void Painter::FillPolygon(std::span<const Vec2> corners, Color color) {
    std::vector<Vertex> shape;
    shape.reserve(corners.size());
    for (const Vec2& corner : corners) shape.push_back({transform.Point(corner), {}, color});
    batch.Add(nullptr, shape);
}

void Painter::DrawLine(std::span<const Vec2> points, float width, Color start, Color end) {
    std::vector<Vec2> path;
    for (const Vec2& point : points) path.push_back(transform.Point(point));
    // Points that meet in pixel space are merged, because a segment without length has no normal.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (path.size() < 2) return;

    // The solid core is a pixel narrower than the line, and fades out over a pixel on each side.
    const float pixels = width * std::sqrt(std::abs(transform.Determinant()));
    const float core = std::max(pixels - 1, 0.0f) / 2;
    const std::array<float, 4> offsets{-core - 1, -core, core, core + 1};
    const std::array<float, 4> alphas{0, Clamp01(pixels), Clamp01(pixels), 0};
    std::array<std::vector<Vertex>, 4> rows;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 mitre = Mitre(path, i);
        // The colour runs by point index, not by distance, so uneven spacing gives an uneven
        // gradient.
        const Color color = Lerp(start, end, static_cast<float>(i) / (path.size() - 1));
        for (std::size_t row = 0; row < rows.size(); ++row) {
            rows[row].push_back({path[i] + mitre * offsets[row], {}, color.WithAlpha(color.a * alphas[row])});
        }
    }
    for (std::size_t row = 1; row < rows.size(); ++row) FillBand(rows[row - 1], rows[row]);
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    DrawLine(std::array{from, to}, width, color, color);
}

void Painter::FillAround(const Rect& hole, float cornerRadius, float feather, Color color) {
    if (transform.Determinant() == 0 || hole.IsEmpty()) {
        // With no usable transform or no hole there is nothing to leave open, so the whole
        // viewport is filled in pixel space and the transform is put back.
        const Affine local = std::exchange(transform, {});
        FillRect(Viewport(), color);
        transform = local;
        return;
    }
    const auto ring = [&](const Rect& rect, float radius, Color ringColor) {
        std::vector<Vertex> points;
        for (const Vec2& point : RoundedOutline(rect, radius))
            points.push_back({transform.Point(point), {}, ringColor});
        // The first point is repeated to close the ring.
        points.push_back(points.front());
        return points;
    };
    // At least one pixel of fade keeps the edge smooth and the two rings apart.
    feather = std::max(feather, 1 / PixelsPerUnit().x);
    const Rect soft{hole.min - feather, hole.size + 2 * feather};
    // Reaches at least one unit beyond the soft edge, so the outer ring still encloses the rim
    // when the hole is larger than the viewport.
    const Rect everything = transform.Inverse().Bounds(Viewport()).Union({soft.min - 1.0f, soft.size + 2.0f});
    const std::vector<Vertex> rim = ring(soft, cornerRadius + feather, color);
    // The rings pair up by index, as their outlines have the same number of points at any radius.
    // The first band fades in from the hole, the second is solid.
    FillBand(ring(hole, cornerRadius, color.WithAlpha(0)), rim);
    FillBand(rim, ring(everything, 0, color));
}

void Painter::DrawSweep(const Sprite& shape, const Rect& rect, const Sweep& sweep, Color color) {
    if (sweep.threshold >= 1) return FillRect(rect, color);
    if (sweep.threshold <= 0 || !IsVisible(rect, color)) return;

    const Bitmap& levels = shape.Source().Miniature();
    // Kept above zero because the cover is divided by it.
    const float border = std::max(sweep.border, 1.0f / 255);
    // Each level sits on a vertex, so the first and last ones land exactly on the rect's edges.
    const Vec2 step = rect.size / (levels.Size().ToVec2() - 1.0f);
    std::vector<Vertex> below;
    std::vector<Vertex> row;
    for (int y = 0; y < levels.Height(); ++y) {
        for (int x = 0; x < levels.Width(); ++x) {
            const float grey = levels.At(x, y).g / 255.0f;
            // With a threshold of 0.5 and a border of 0.2, the limit is 0.6: a grey of 0.4 is
            // fully covered, 0.5 half and 0.6 not at all. Widening by the border lets even a grey
            // of 1 be covered as the threshold reaches 1.
            const float cover = Clamp01((sweep.threshold * (1 + border) - (sweep.negative ? 1 - grey : grey)) / border);
            row.push_back({transform.Point(rect.min + Vec2(x, y) * step), {}, color.WithAlpha(color.a * cover)});
        }
        // For the first row the one below is empty, and the band draws nothing.
        FillBand(below, row);
        below = std::exchange(row, {});
    }
}

void Painter::DrawGlyph(const GlyphShape& glyph, Vec2 pen, Color color) {
    // The glyph's real bounds are not known yet, so a generous box around the pen is tested.
    if (!IsVisible({pen - glyph.size - glyph.spread, Vec2(3 * glyph.size + 2 * glyph.spread)}, color)) return;

    const Vec2 scale = PixelsPerUnit();
    // Snapping to pixels suits only text that is upright, not mirrored, evenly scaled and steady
    // in size; other text would jitter as it moves.
    const bool fitsPixels = IsUpright(transform) && transform.x.x > 0 &&
                            std::abs(transform.y.y / scale.x - 1) < 1e-4f &&
                            glyph.size * scale.y <= kLargestGlyphPixels && textures.IsSteadyTextScale(scale.y);
    GlyphRaster raster{glyph};
    Affine toScreen{.origin = transform.Point(pen)};
    if (fitsPixels) {
        // A pen at 10.3 goes to 10.25, which is origin 10 with a shift of 0.25. Each glyph thus
        // needs at most four rasters across, while its height snaps to whole pixels.
        const float x = std::round(toScreen.origin.x * kGlyphShifts) / kGlyphShifts;
        toScreen.origin = {std::floor(x), std::round(toScreen.origin.y)};
        raster.shape.size = std::round(glyph.size * scale.y * 16) / 16;
        raster.shift = x - toScreen.origin.x;
        raster.isHinted = true;
    } else {
        const float pixels = glyph.size * ScaleToRasterize(scale) * kGlyphOversampling;
        raster.shape.size = std::min(RoundUpToHalfDoubling(pixels), kLargestGlyphPixels);
        // The raster is larger than the glyph's local size, so the axes are scaled by the ratio to
        // show it at the size asked for.
        toScreen.x = transform.x * (glyph.size / raster.shape.size);
        toScreen.y = transform.y * (glyph.size / raster.shape.size);
    }
    if (raster.shape.size < 1) return;
    // The spread follows the raster's scale and is rounded to eighths, so that nearly equal
    // outlines share a raster.
    raster.shape.spread = std::round(glyph.spread * raster.shape.size / glyph.size * 8) / 8;

    const auto [region, offset] = textures.Find(raster);
    if (region) DrawRegion(*region, kWhole, toScreen, {offset, region->size.ToVec2()}, color);
}

Vec2 Painter::PixelsPerUnit() const {
    return {glm::length(transform.x), glm::length(transform.y)};
}

bool Painter::IsVisible(const Rect& rect, Color color) const {
    // Rejecting zero, infinite and NaN areas here spares the callers divisions and inverses that
    // would fail.
    const float area = std::abs(transform.Determinant() * rect.size.x * rect.size.y);
    return color.a > kFaintestAlpha && area > 0 && std::isfinite(area) &&
           !transform.Bounds(rect).Intersection(batch.VisibleArea()).IsEmpty();
}

void Painter::DrawRegion(const Region& region, const Rect& part, const Affine& toScreen, const Rect& rect, Color tint) {
    const auto corner = [&](Vec2 at) {
        // The part is given in fractions of the region, which may itself be a piece of a larger
        // texture.
        const Vec2 uv = region.uv.min + region.uv.size * (part.min + part.size * at);
        return Vertex{toScreen.Point(rect.min + rect.size * at), uv, tint};
    };
    batch.Add(region.texture, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

// Joins two rows of vertices with quads. The right row needs at least as many points as the left;
// quads that are transparent at all four corners are skipped.
void Painter::FillBand(std::span<const Vertex> left, std::span<const Vertex> right) {
    for (std::size_t i = 1; i < left.size(); ++i) {
        const std::array quad{left[i - 1], left[i], right[i], right[i - 1]};
        if (std::ranges::any_of(quad, [](const Vertex& v) { return v.color.a > 0; })) batch.Add(nullptr, quad);
    }
}
