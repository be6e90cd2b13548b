/*
 * Gives the clip shape that `DrawScene` pushes before it draws a masked item: triangles once they
 * are set, or else a share of a rectangle.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/SpriteRenderer.h"

void SpriteMask::Describe(Schema<SpriteMask>& s) {
    s.Field("sprite", &SpriteMask::sprite);
    s.Field("alphaCutoff", &SpriteMask::alphaCutoff);
    s.Field("method", &SpriteMask::method);
    s.Field("reversed", &SpriteMask::reversed);
    s.Field("startDegrees", &SpriteMask::startDegrees);
    s.Field("hole", &SpriteMask::hole);
}

Mask SpriteMask::Shape() const {
    Mask shape = triangles ? *triangles : Mask::Of(Area(), {method, alphaCutoff, reversed, startDegrees});
    // Set on the copy, so it applies to both kinds of shape and leaves the stored triangles as
    // they are.
    shape.isHole = hole;
    return shape;
}

void SpriteMask::SetTriangles(std::span<const Vec2> points, std::span<const int> indices) {
    // Replaces earlier triangles. Even with no valid index the mask stays in triangle mode, now
    // with no pieces. One or two indices left at the end are ignored.
    triangles = Mask{};
    for (; indices.size() >= 3; indices = indices.subspan(3)) {
        const auto isPoint = [&](int index) { return index >= 0 && index < std::ssize(points); };
        if (!std::ranges::all_of(indices.first(3), isPoint)) continue;
        triangles->pieces.push_back({points[indices[0]], points[indices[1]], points[indices[2]]});
    }
}

Rect SpriteMask::Area() const {
    if (sprite) return sprite->Bounds();
    const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>();
    // The dereference relies on `SpriteRenderer::LocalBounds` returning a rectangle even without a
    // sprite.
    return renderer ? *renderer->LocalBounds() : Rect{};
}
