/*
 * Hands a list of points and triangles to the object's sprite mask, moved so that the unit square
 * is centred.
 */
#include "ui/components/OverrideSpriteGeometry.h"

#include "engine/render/SpriteMask.h"

void OverrideSpriteGeometry::Describe(Schema<OverrideSpriteGeometry>& s) {
    s.Field("vertices", &OverrideSpriteGeometry::vertices);
    s.Field("triangles", &OverrideSpriteGeometry::triangles);
    s.Action("ChangeSprite", &OverrideSpriteGeometry::ChangeSprite);
}

void OverrideSpriteGeometry::ChangeSprite() {
    std::vector<Vec2> points = vertices;
    // The corner (0, 0) becomes (-0.5, -0.5). Only the copy is shifted, so calling this again does
    // not move the shape further.
    for (Vec2& point : points) point -= Vec2(0.5f);
    GetComponent<SpriteMask>()->SetTriangles(points, triangles);
}
