/*
 * Keeps world lines in one list and draws them as screen-space strokes. Each entry point drops
 * expired lines first, so the list cannot grow with stale ones while it is in use.
 */
#include "engine/render/DebugLines.h"

#include "engine/Time.h"
#include "engine/render/Painter.h"

namespace {

/// In screen pixels, whatever the zoom.
constexpr float kLineWidth = 2;

}  // namespace

void DebugLines::DrawLine(Vec3 from, Vec3 to, Color color, float duration, bool depthTest) {
    DropExpired();
    lines.push_back({from, to, color, depthTest, Time::Elapsed() + std::max(0.0f, duration), Time::FrameCount()});
}

const std::vector<DebugLines::Line>& DebugLines::Lines() {
    DropExpired();
    return lines;
}

void DebugLines::Draw(Painter& painter, const Affine& worldToScreen) {
    DropExpired();
    if (lines.empty()) return;
    // The ends are mapped to pixels here, so the painter must not transform them again.
    painter.SetTransform({});
    for (const Line& line : lines) {
        painter.DrawLine(worldToScreen.Point(Vec2(line.from)), worldToScreen.Point(Vec2(line.to)), kLineWidth,
                         line.color);
    }
}

void DebugLines::DropExpired() {
    const double now = Time::Elapsed();
    const std::int64_t frame = Time::FrameCount();
    // A line of no duration has already run out when it is added; the frame test keeps it until
    // the next frame.
    std::erase_if(lines, [&](const Line& line) { return line.frame != frame && line.until <= now; });
}
