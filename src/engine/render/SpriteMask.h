#pragma once

#include "engine/render/Mask.h"
#include "engine/scene/Component.h"

#include <span>

class Sprite;

/// Shows only a share of what is drawn on this object and below it: a timer's sweep, a bar, or a shape of triangles.
class SpriteMask final : public Component {
public:
    static void Describe(Schema<SpriteMask>& s);

    /// In the object's space.
    Mask Shape() const;
    /// Masks by these triangles, three indices to each, in place of the share. Those with a bad index are left out.
    void SetTriangles(std::span<const Vec2> points, std::span<const int> indices);

    /// The share is one of this sprite's rectangle or, with none, of that of the object's `SpriteRenderer`.
    Ref<Sprite> sprite;
    /// From 0, where nothing shows, to 1, where the whole rectangle does.
    float alphaCutoff = 1;
    FillMethod method = FillMethod::Radial;
    bool reversed = false;
    float startDegrees = 0;
    /// Shows what lies outside the shape instead.
    bool hole = false;

private:
    Rect Area() const;

    std::optional<Mask> triangles;
};
