#pragma once

#include "engine/render/Drawable.h"

#include <vector>

/// Draws a line through points.
class LineRenderer final : public Drawable {
public:
    static void Describe(Schema<LineRenderer>& s);

    void Draw(Painter& painter) override;
    bool HasPicture() const override { return points.size() >= 2; }

    std::vector<Vec2> points;
    /// Otherwise the points and the width are in the object's space.
    bool useWorldSpace = false;
    bool loop = false;
    float width = 0.05f;
    Color color = kWhite;
    /// With none the whole line has one colour.
    std::optional<Color> endColor;
};
