#pragma once

#include "engine/base/Math.h"

#include <vector>

enum class FillMethod { Horizontal, Vertical, Radial };

/// A share of a rectangle: a bar that grows from the left or the bottom, or a clock's sweep.
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    /// From the right, from the top, or counter-clockwise.
    bool reversed = false;
    /// Where a radial fill starts, in degrees clockwise from twelve o'clock.
    float startDegrees = 0;
};

/// An area that limits drawing. Masks cut the geometry, so they never break a batch; their edges are hard.
struct Mask {
    using Polygon = std::vector<Vec2>;

    static Mask Of(const Rect& rect);
    static Mask Of(const Rect& rect, const Fill& fill);
    static Mask RoundedRect(const Rect& rect, float radius);

    Mask Transformed(const Affine& transform) const;

    /// Convex, and not overlapping one another.
    std::vector<Polygon> pieces;
    /// Draws everywhere but in the pieces.
    bool isHole = false;
};

/// The outline of a rounded rectangle, counter-clockwise. The number of points does not depend on the radius.
Mask::Polygon RoundedOutline(const Rect& rect, float radius);
