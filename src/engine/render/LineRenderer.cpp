/*
 * Strokes the points as one path, through the painter's line drawing, so that the corners are
 * joined and the colour can run from start to end.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"

void LineRenderer::Describe(Schema<LineRenderer>& s) {
    s.Extends<Sorted>();
    s.Field("points", &LineRenderer::points);
    s.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    s.Field("loop", &LineRenderer::loop);
    s.Field("width", &LineRenderer::width);
    s.Field("color", &LineRenderer::color);
    s.Field("endColor", &LineRenderer::endColor);
}

void LineRenderer::Draw(Painter& painter) {
    if (useWorldSpace) painter.SetTransform(painter.WorldTransform());
    std::vector<Vec2> path = points;
    // Taking the first point relies on HasPicture, which turns away lists of fewer than two.
    if (loop) path.push_back(points.front());
    painter.DrawLine(path, width, color, endColor.value_or(color));
}
