#pragma once

#include "engine/base/Math.h"
#include "engine/render/Mask.h"

#include <span>

class Batch;
class Sprite;
class TextureCache;
struct GlyphShape;
struct Region;
struct Vertex;

/// How a picture with grey levels covers an area: the dark parts first, as `threshold` goes from 0 to 1.
struct Sweep {
    float threshold = 0;
    /// The width of the soft edge, in grey levels from 0 to 1.
    float border = 0.05f;
    /// Covers the light parts first.
    bool negative = false;
};

/// Draws in painting order, and gathers what it can into one draw call.
///
/// Coordinates are local: `SetTransform` says how they map to screen pixels (origin lower left, y up). Sprites and
/// glyphs are rasterised for the size that this gives them.
class Painter {
public:
    Painter(Batch& batch, TextureCache& textures);

    /// The whole target, in pixels.
    Rect Viewport() const;
    const Affine& Transform() const { return transform; }
    void SetTransform(const Affine& localToScreen) { transform = localToScreen; }
    /// How the world maps to the screen for the drawable at work, should it draw in world coordinates.
    const Affine& WorldTransform() const { return worldTransform; }
    void SetWorldTransform(const Affine& worldToScreen) { worldTransform = worldToScreen; }

    /// Until the matching `PopClip`, draws only within `rect`, or as `mask` allows. Both are in local coordinates, and
    /// they nest.
    void PushClip(const Rect& rect);
    void PushClip(const Mask& mask);
    void PopClip();
    void PopAllClips();

    /// Stretches the whole sprite over `rect`.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint = kWhite);
    /// Keeps the sprite's borders at their size and stretches the rest. `unitsPerPixel` is the local size of one
    /// reference pixel. Borders shrink in a rectangle too small for them; a sprite with none is simply stretched.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color tint = kWhite, float unitsPerPixel = 1);
    /// Repeats the sprite from the lower left corner.
    void DrawTiled(const Sprite& sprite, const Rect& rect, Color tint = kWhite, float unitsPerPixel = 1);
    /// Draws a share of the sprite, sliced if it has borders.
    void DrawFilled(const Sprite& sprite, const Rect& rect, const Fill& fill, Color tint = kWhite,
                    float unitsPerPixel = 1);

    void FillRect(const Rect& rect, Color color);
    /// Any convex shape, such as a quad.
    void FillPolygon(std::span<const Vec2> corners, Color color);
    /// A smooth-edged line through `points`, whose colour runs from `start` to `end`.
    void DrawLine(std::span<const Vec2> points, float width, Color start, Color end);
    void DrawLine(Vec2 from, Vec2 to, float width, Color color);
    /// Covers the whole target but for a rounded hole, whose edge fades over `feather` local units.
    void FillAround(const Rect& hole, float cornerRadius, float feather, Color color);
    /// Covers as much of `rect` as the sweep has reached in the grey levels of `shape`.
    void DrawSweep(const Sprite& shape, const Rect& rect, const Sweep& sweep, Color color);

    /// Draws one glyph with its pen position at `pen`. For `TextLayout`.
    void DrawGlyph(const GlyphShape& glyph, Vec2 pen, Color color);

private:
    /// Screen pixels in one local unit, along each local axis.
    Vec2 PixelsPerUnit() const;
    bool IsVisible(const Rect& rect, Color color) const;
    /// Maps `part` of the region, in fractions, onto `rect`.
    void DrawRegion(const Region& region, const Rect& part, const Affine& toScreen, const Rect& rect, Color tint);
    /// Fills the band between two rows of points, in screen pixels.
    void FillBand(std::span<const Vertex> left, std::span<const Vertex> right);

    Batch& batch;
    TextureCache& textures;
    Affine transform;
    Affine worldTransform;
};
