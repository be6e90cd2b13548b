/*
 * Builds clip areas as lists of convex polygons: a bar is one rectangle, a radial fill is a fan of
 * triangles around the centre, and a rounded rectangle is a single outline. A fill of nothing or
 * an empty rectangle gives a mask without pieces.
 */
#include "engine/render/Mask.h"

namespace {

constexpr int kSegmentsPerCorner = 12;

Mask::Polygon Corners(const Rect& rect) {
    return {rect.min, {rect.Max().x, rect.min.y}, rect.Max(), {rect.min.x, rect.Max().y}};
}

// With a width of 10, an amount of 0.3 and reversed set, the left edge moves by 7 and the width
// becomes 3.
Rect BarShare(Rect rect, int axis, float amount, bool reversed) {
    if (reversed) rect.min[axis] += rect.size[axis] * (1 - amount);
    rect.size[axis] *= amount;
    return rect;
}

/// The point of the rectangle's edge that a clock's hand points at; the corners are at 45 degrees.
Vec2 EdgePoint(const Rect& rect, float degrees) {
    const Vec2 hand(std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree));
    // Dividing by the larger part brings it to 1 or -1, which puts the point on an edge: at 30
    // degrees (0.5, 0.87) becomes (0.58, 1), on the top.
    return rect.Center() + rect.size * 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

Mask RadialShare(const Rect& rect, float fromDegrees, float toDegrees) {
    Mask mask;
    // The first corner strictly after the start: 0 gives 45, and 45 gives 135.
    float corner = std::floor((fromDegrees + 45) / 90) * 90 + 45;
    for (float from = fromDegrees; from < toDegrees; from = corner, corner += 90) {
        // Pieces end at the corners, since one triangle across a corner would cut it off. A sweep
        // from 0 to 90 gives two, meeting at 45.
        mask.pieces.push_back({rect.Center(), EdgePoint(rect, std::min(corner, toDegrees)), EdgePoint(rect, from)});
    }
    return mask;
}

}  // namespace

Mask Mask::Of(const Rect& rect) {
    return rect.IsEmpty() ? Mask{} : Mask{{Corners(rect)}};
}

Mask Mask::Of(const Rect& rect, const Fill& fill) {
    // Written this way round so that NaN also counts as nothing.
    if (!(fill.amount > 0)) return {};
    if (fill.amount >= 1) return Of(rect);
    if (fill.method != FillMethod::Radial) {
        return Of(BarShare(rect, fill.method == FillMethod::Horizontal ? 0 : 1, fill.amount, fill.reversed));
    }
    const float sweep = 360 * fill.amount;
    // A reversed fill ends at the start angle: a quarter from 0 runs from -90 to 0.
    const float from = std::fmod(fill.startDegrees, 360.0f) - (fill.reversed ? sweep : 0);
    return RadialShare(rect, from, from + sweep);
}

Mask Mask::RoundedRect(const Rect& rect, float radius) {
    return radius <= 0 || rect.IsEmpty() ? Of(rect) : Mask{{RoundedOutline(rect, radius)}};
}

Mask Mask::Transformed(const Affine& transform) const {
    Mask moved = *this;
    for (Polygon& piece : moved.pieces) {
        for (Vec2& point : piece) point = transform.Point(point);
    }
    return moved;
}

Mask::Polygon RoundedOutline(const Rect& rect, float radius) {
    // Arcs larger than half the shorter side would cross one another.
    radius = std::max(0.0f, std::min({radius, rect.size.x / 2, rect.size.y / 2}));
    Mask::Polygon outline;
    float startDegrees = 180;
    for (const Vec2& center : Corners({rect.min + radius, rect.size - 2 * radius})) {
        // Both ends of each arc are included, even when they coincide at radius 0. That makes 13
        // points a corner and 52 in all, so two outlines can be paired point by point.
        for (int step = 0; step <= kSegmentsPerCorner; ++step) {
            const float angle = (startDegrees + 90.0f * step / kSegmentsPerCorner) * kRadiansPerDegree;
            outline.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
        startDegrees += 90;
    }
    return outline;
}
