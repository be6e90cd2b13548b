#pragma once

#include "engine/base/Math.h"

class Painter;

/// Straight lines for tester overlays, in pixels from the screen's upper left corner with y pointing down.
namespace Drawing {

inline constexpr Color kContentColor = kWhite;

void DrawLine(Painter& painter, Vec2 pointA, Vec2 pointB, Color color = kContentColor, float width = 1);

inline void DrawLine(Painter& painter, Vec2 pointA, Vec2 pointB, float width) {
    DrawLine(painter, pointA, pointB, kContentColor, width);
}

/// These draw the rectangle's diagonal.
inline void DrawLine(Painter& painter, const Rect& rect, Color color = kContentColor, float width = 1) {
    DrawLine(painter, rect.min, rect.Max(), color, width);
}

inline void DrawLine(Painter& painter, const Rect& rect, float width) {
    DrawLine(painter, rect, kContentColor, width);
}

}  // namespace Drawing
