#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

class Painter;

/// Straight lines in the world for finding faults, drawn over the scene: `Service<DebugLines>()`.
///
/// A timed line stays for its duration of game time, and always for the frame it was added in. A gizmo line lasts
/// that one frame and takes the gizmo colour. The world is flat, so z is carried but not drawn, and nothing hides a
/// line: the depth test is kept for callers that read it.
class DebugLines {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        bool depthTest = true;
        double until = 0;
        std::int64_t frame = 0;
    };

    void DrawLine(Vec3 from, Vec3 to, Color color, float duration = 0, bool depthTest = true);
    void DrawRay(Vec3 from, Vec3 direction, Color color, float duration = 0, bool depthTest = true) {
        DrawLine(from, from + direction, color, duration, depthTest);
    }
    void DrawGizmoLine(Vec3 from, Vec3 to) { DrawLine(from, to, gizmoColor, 0, false); }

    /// The lines that are still shown.
    const std::vector<Line>& Lines();
    /// Over the scene, `worldToScreen` taking the world to screen pixels.
    void Draw(Painter& painter, const Affine& worldToScreen);

    Color gizmoColor = kWhite;

private:
    void DropExpired();

    std::vector<Line> lines;
};
