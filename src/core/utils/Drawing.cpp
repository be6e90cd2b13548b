#include "core/utils/Drawing.h"

#include "engine/render/Painter.h"

void Drawing::DrawLine(Painter& painter, Vec2 pointA, Vec2 pointB, Color color, float width) {
    const Affine before = painter.Transform();
    const Affine fromUpperLeft{{1, 0}, {0, -1}, {0, painter.Viewport().size.y}};
    const Vec2 run = pointB - pointA;
    const float degrees = std::atan2(run.y, run.x) / kRadiansPerDegree;
    painter.SetTransform(fromUpperLeft * Affine::Compose(pointA, degrees, {1, 1}));
    // The half pixel centres a thin line on its row of pixels.
    painter.FillRect({{0, 0.5f - width / 2}, {glm::length(run), width}}, color);
    painter.SetTransform(before);
}
