/*
 * Draws a sprite at its own size, sliced or tiled, in a rectangle placed around the pivot. `Draw`
 * and `UnflippedRect` need a sprite; `HasPicture` and `LocalBounds` test for one.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

void SpriteRenderer::Describe(Schema<SpriteRenderer>& s) {
    s.Extends<Sorted>();
    s.Field("sprite", &SpriteRenderer::sprite);
    s.Field("color", &SpriteRenderer::color);
    s.Field("flipX", &SpriteRenderer::flipX);
    s.Field("flipY", &SpriteRenderer::flipY);
    s.Field("size", &SpriteRenderer::size);
    s.Field("tiled", &SpriteRenderer::tiled);
}

void SpriteRenderer::Draw(Painter& painter) {
    // The flip applies before the object's transform and mirrors around the local origin, so the
    // pivot stays put.
    painter.SetTransform(painter.Transform() * Flip());
    if (!size) {
        painter.DrawSprite(*sprite, UnflippedRect(), color);
    } else if (tiled) {
        // One reference pixel is 1/72 of a world unit, so a tile 72 pixels wide covers one unit.
        painter.DrawTiled(*sprite, UnflippedRect(), color, 1 / kPixelsPerUnit);
    } else {
        painter.DrawSliced(*sprite, UnflippedRect(), color, 1 / kPixelsPerUnit);
    }
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    // Never nullopt, which `WorldBounds` and `SpriteMask` count on. With `flipX`, a span from 0 to
    // 2 becomes -2 to 0.
    return sprite ? Flip().Bounds(UnflippedRect()) : Rect{};
}

Rect SpriteRenderer::WorldBounds() const {
    return Owner().WorldMatrix().Bounds(*LocalBounds());
}

Rect SpriteRenderer::UnflippedRect() const {
    // A size of 4 x 2 with a centred pivot starts at (-2, -1).
    return size ? Rect{-sprite->Pivot() * *size, *size} : sprite->Bounds();
}

Affine SpriteRenderer::Flip() const {
    return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
}
