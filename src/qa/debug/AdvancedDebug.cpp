/*
 * Turns wire shapes into straight lines and draws them either as timed debug lines or as gizmos. A
 * public function makes a Pen with Timed or Gizmo and passes it to a shared Draw function, which
 * works out the points and calls Pen::Line; the overloads without a colour or an axis fill in
 * white or the world's up. Round shapes take their axes from FrameAround, which rests on Slerp.
 * Cylinder, cone, arrow and capsule receive their ring function as a parameter, because gizmo
 * rings treat a zero axis differently from timed ones. The only shared state touched is the gizmo
 * colour, which is put back after each line.
 */
#include "qa/debug/AdvancedDebug.h"

#include <array>
#include <limits>

#include "engine/object/AppState.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr float kDegreesToRadians = 0.017453292f;
// Gives steps of 4 degrees. DrawCircle counts in whole degrees, so a number that does not divide
// 360 would make chords of uneven length.
constexpr int kCircleSteps = 90;
// Tied to the 10 degrees per step written out in DrawWireSphere: 36 * 10 = 360 closes the circles,
// so change both together.
constexpr int kSphereSteps = 36;
constexpr int kArcSteps = 25;
constexpr float kTimedArrowHead = 0.25f;
constexpr float kGizmoArrowHead = 0.333f;
constexpr float kArrowAngle = 15;

/// Draws the lines of one shape, timed or as gizmos, in one colour.
struct Pen {
    bool timed = true;
    // Duration and depth test reach timed lines only; the gizmo branch of Line ignores them.
    float duration = 0;
    bool depthTest = true;
    // The share of an arrow's length that its head takes up.
    float arrowHead = kTimedArrowHead;
    /// Gizmos also take white for transparent black in circles.
    Color color = kWhite;

    void Line(Vec3 from, Vec3 to) const {
        DebugLines& lines = Service<DebugLines>();
        if (!timed) {
            // Gizmo lines take their colour from shared state, so it is swapped in for this one
            // line and restored at once; otherwise later gizmos of other code would inherit it.
            const Color found = std::exchange(lines.gizmoColor, color);
            lines.DrawGizmoLine(from, to);
            lines.gizmoColor = found;
            return;
        }
        lines.DrawLine(from, to, color, duration, depthTest);
    }
    void Ray(Vec3 from, Vec3 direction) const { Line(from, from + direction); }
    Pen WithColor(Color other) const {
        Pen pen = *this;
        pen.color = other;
        return pen;
    }
};

Pen Timed(Color color, float duration, bool depthTest) {
    return {.timed = true, .duration = duration, .depthTest = depthTest, .color = color};
}

Pen Gizmo(Color color) {
    return {.timed = false, .arrowHead = kGizmoArrowHead, .color = color};
}

// Alpha counts in the sum, so opaque black (0, 0, 0, 1) gives 1 and stays black; only a colour
// with all four parts near zero turns white.
Color WhiteForNothing(Color color) {
    const float squares = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
    return squares < 1e-10f ? kWhite : color;
}

// A vector too short to have a direction gives zero instead of a division by zero, so shapes built
// on it shrink to a point rather than spread NaN.
Vec3 Normalised(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

/// Turns `a` toward `b` by the share `t` of the angle between them, and its length toward `b`'s.
Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // Without a direction there is no angle to turn by, so the vectors are blended in a straight
    // line.
    if (lengthA < 1e-5f || lengthB < 1e-5f) return a + (b - a) * t;
    const Vec3 from = a / lengthA;
    const Vec3 to = b / lengthB;
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = lengthA + (lengthB - lengthA) * t;
    // For nearly equal directions `across` would be close to zero and could not be normalised, so
    // only the length is blended.
    if (angle < 1e-6f) return from * length;
    // Removes from `to` its part along `from`, which leaves the direction of the turn. From (1, 0,
    // 0) to (0, 1, 0) with t = 0.5 the angle is 90 degrees, `across` is (0, 1, 0) and the result
    // is about (0.707, 0.707, 0).
    Vec3 across = to - from * cosine;
    if (glm::length(across) < 1e-6f) {
        // Opposite directions: any perpendicular will do; take one that the world's axes give steadily.
        across = glm::cross(from, std::abs(from.y) < 0.99f ? kUp : kRight);
    }
    across = glm::normalize(across);
    return (from * std::cos(angle * t) + across * std::sin(angle * t)) * length;
}

/// The two axes across `axis`, each `radius` long.
std::pair<Vec3, Vec3> FrameAround(Vec3 axis, float radius) {
    // Halfway through a half turn is a quarter turn, so this is perpendicular to `axis` by way of
    // Slerp's branch for opposite directions. It keeps the length of `axis`, so callers must scale
    // that to `radius` first. For axis (0, 1, 0) and radius 1, forward is (0, 0, -1) and right is
    // (-1, 0, 0).
    const Vec3 forward = Slerp(axis, -axis, 0.5f);
    const Vec3 right = Normalised(glm::cross(axis, forward)) * radius;
    return {forward, right};
}

// Three crossing lines, each `scale` long and centred on the position: with scale 1 at the origin
// the upright one runs from y = 0.5 to y = -0.5.
void DrawPoint(const Pen& pen, Vec3 position, float scale) {
    for (const Vec3& axis : {kUp, kRight, kForward}) pen.Ray(position + axis * scale * 0.5f, -axis * scale);
}

void DrawBounds(const Pen& pen, const DebugBox& box) {
    const Vec3 lo = box.center - box.extents;
    const Vec3 hi = box.center + box.extents;
    // Corners go round the rectangle in turn and top[i] lies right above bottom[i]; the loops
    // below rely on both to draw the 12 edges and no diagonals.
    const std::array<Vec3, 4> top{Vec3{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    const std::array<Vec3, 4> bottom{
        Vec3{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}};
    for (int i = 0; i < 4; ++i) pen.Line(top[i], top[(i + 1) % 4]);
    for (int i = 0; i < 4; ++i) pen.Line(top[i], bottom[i]);
    for (int i = 0; i < 4; ++i) pen.Line(bottom[i], bottom[(i + 1) % 4]);
}

// Works out the corners in local space and sends each through `toWorld` before joining them, so
// the box follows whatever the transform does to its corners. Size (2, 4, 6) around the origin
// puts lower[0] at (-1, -2, -3) before the transform.
template <class ToWorld>
void DrawLocalCube(const Pen& pen, Vec3 size, Vec3 center, ToWorld toWorld) {
    const Vec3 half = size * 0.5f;
    const std::array<Vec2, 4> signs{Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::array<Vec3, 4> lower;
    std::array<Vec3, 4> upper;
    for (int i = 0; i < 4; ++i) {
        lower[i] = toWorld(center + Vec3(signs[i].x * half.x, -half.y, signs[i].y * half.z));
        upper[i] = toWorld(center + Vec3(signs[i].x * half.x, half.y, signs[i].y * half.z));
    }
    for (int i = 0; i < 4; ++i) pen.Line(lower[i], lower[(i + 1) % 4]);
    for (int i = 0; i < 4; ++i) pen.Line(upper[i], upper[(i + 1) % 4]);
    for (int i = 0; i < 4; ++i) pen.Line(lower[i], upper[i]);
}

// The object's matrix is applied to x and y only; z passes through unchanged, so the depth of a
// box comes from its size and centre alone.
Vec3 ObjectToWorld(const GameObject& transform, Vec3 point) {
    const Vec2 flat = transform.WorldMatrix().Point(Vec2(point));
    return {flat, point.z};
}

// The 1 as fourth component lets the matrix's translation take effect. There is no division by the
// resulting w, so the matrix should be affine, not a projection.
Vec3 MatrixToWorld(const glm::mat4& space, Vec3 point) {
    return Vec3(space * glm::vec4(point, 1));
}

// Joins 90 points around `up` with chords; step 90 lands on 360 degrees and closes the ring. The
// length of `up` does not matter, but a zero `up` makes both axes zero and the ring collapses onto
// `position`.
void DrawCircle(const Pen& pen, Vec3 position, Vec3 up, float radius) {
    const Pen ring = pen.WithColor(WhiteForNothing(pen.color));
    const Vec3 axis = Normalised(up) * radius;
    const auto [forward, right] = FrameAround(axis, radius);
    const auto at = [&](int step) {
        const int degrees = step * 360 / kCircleSteps;
        const float theta = static_cast<float>(degrees) * kDegreesToRadians;
        return position + right * std::cos(theta) + forward * std::sin(theta);
    };
    for (int step = 1; step <= kCircleSteps; ++step) ring.Line(at(step - 1), at(step));
}

// Has the same parameters as DrawCircle so that either can serve as a `ring`. The limit is on the
// squared length, so it matches the 1e-5 below which Normalised gives zero.
void DrawGizmoCircle(const Pen& pen, Vec3 position, Vec3 up, float radius) {
    DrawCircle(pen, position, glm::dot(up, up) < 1e-10f ? kUp : up, radius);
}

// Three circles in the YZ, XZ and XY planes of the world, drawn side by side in chords of 10
// degrees, 108 lines in all.
void DrawWireSphere(const Pen& pen, Vec3 position, float radius) {
    const auto points = [&](float theta) {
        const float c = radius * std::cos(theta);
        const float s = radius * std::sin(theta);
        return std::array<Vec3, 3>{position + Vec3(0, s, c), position + Vec3(c, 0, s), position + Vec3(c, s, 0)};
    };
    for (int step = 1; step <= kSphereSteps; ++step) {
        const auto from = points(static_cast<float>(10 * (step - 1)) * kDegreesToRadians);
        const auto to = points(static_cast<float>(10 * step) * kDegreesToRadians);
        for (int circle = 0; circle < 3; ++circle) pen.Line(from[circle], to[circle]);
    }
}

// Rings at both ends and in the middle, four sides, and a cross in each end. When start equals end
// the axis is zero: the sides and crosses shrink to points, and so do timed rings, while gizmo
// rings lie flat around the world's up.
template <class Ring>
void DrawCylinder(const Pen& pen, Vec3 start, Vec3 end, float radius, Ring ring) {
    const Vec3 axis = Normalised(end - start) * radius;
    const auto [forward, right] = FrameAround(axis, radius);
    ring(pen, start, axis, radius);
    ring(pen, end, -axis, radius);
    ring(pen, (start + end) * 0.5f, axis, radius);
    for (const Vec3& side : {right, -right, forward, -forward}) pen.Line(start + side, end + side);
    for (const Vec3& at : {start, end}) {
        pen.Line(at - right, at + right);
        pen.Line(at - forward, at + forward);
    }
}

template <class Ring>
void DrawCone(const Pen& pen, Vec3 position, Vec3 direction, float angle, Ring ring) {
    const Vec3 forward = Slerp(direction, -direction, 0.5f);
    const Vec3 right = Normalised(glm::cross(direction, forward));
    const float length = glm::length(direction);
    const Vec3 along = Normalised(direction);
    // A quarter turn separates `direction` from `forward`, so angle / 90 is the share for Slerp:
    // 45 degrees gives 0.5.
    const float share = angle / 90;
    const Vec3 edge = Normalised(Slerp(direction, forward, share));
    const Vec3 normal = Normalised(-along);
    const float facing = glm::dot(edge, normal);
    // The length of a side from the apex to the plane of the base, found by meeting ray and plane.
    // For direction (0, 2, 0) and 45 degrees, `facing` is about -0.707 and the distance -2 /
    // -0.707 = 2.83, which makes the base radius 2. A side parallel to the base never meets it and
    // gets length 0; towards 90 degrees the sides grow very long.
    const float distance = std::abs(facing) < 8 * std::numeric_limits<float>::denorm_min()
                               ? 0
                               : (glm::dot(position + direction, normal) - glm::dot(position, normal)) / facing;
    for (const Vec3& toward : {forward, -forward, right * length, -right * length}) {
        // Normalising drops the length that Slerp blended in, so the four sides come out equally
        // long.
        pen.Ray(position, Normalised(Slerp(direction, toward, share)) * distance);
    }
    ring(pen, position + direction, along, glm::length(direction - edge * distance));
    // Halving both the height and the side gives the ring halfway up, with half the radius of the
    // base.
    ring(pen, position + direction * 0.5f, along, glm::length(direction * 0.5f - edge * distance * 0.5f));
}

template <class Ring>
void DrawArrow(const Pen& pen, Vec3 position, Vec3 direction, Ring ring) {
    pen.Ray(position, direction);
    // The head is a cone with its apex at the arrow's tip, opening back along the shaft, so it
    // adds nothing to the length. For a direction 4 long a timed head is 1 long.
    DrawCone(pen, position + direction, -pen.arrowHead * direction, kArrowAngle, ring);
}

// `first` and `second` are the centres of the rounded ends, not their tips. The other three are
// perpendicular to each other and `radius` long, with `up` pointing from start to end.
struct CapsuleFrame {
    Vec3 up, forward, right, first, second;
};

CapsuleFrame FrameOfCapsule(Vec3 start, Vec3 end, float radius) {
    const Vec3 up = Normalised(end - start) * radius;
    const auto [forward, right] = FrameAround(up, radius);
    // Half the distance between the two centres. From (0, 0, 0) to (0, 4, 0) with radius 1 it is
    // 1, so the centres lie at y = 1 and y = 3 and the caps reach 0 and 4. If the ends are closer
    // than two radii it is held at 0: both centres meet in the middle and the caps reach past
    // start and end.
    const float straight = std::max(0.0f, glm::distance(start, end) / 2 - radius);
    const Vec3 middle = (start + end) * 0.5f;
    return {up, forward, right, middle + Normalised(start - middle) * straight,
            middle + Normalised(end - middle) * straight};
}

// Draws a quarter circle from each side to the tip of each cap, in 25 chords. Side and cap are
// equally long and perpendicular, so Slerp keeps to the circle. The first cap uses -up because it
// bulges away from the second.
void DrawArcs(const Pen& pen, const CapsuleFrame& frame, std::span<const Vec3> sides) {
    for (int step = 1; step <= kArcSteps; ++step) {
        const float now = static_cast<float>(step) / kArcSteps;
        const float before = static_cast<float>(step - 1) / kArcSteps;
        for (const auto& [center, cap] : {std::pair{frame.first, -frame.up}, std::pair{frame.second, frame.up}}) {
            for (const Vec3& side : sides) {
                pen.Line(center + Slerp(side, cap, now), center + Slerp(side, cap, before));
            }
        }
    }
}

template <class Ring>
void DrawCapsule(const Pen& pen, Vec3 start, Vec3 end, float radius, Ring ring) {
    const CapsuleFrame frame = FrameOfCapsule(start, end, radius);
    // The rings sit where the straight part meets the caps, not at the tips.
    ring(pen, frame.first, frame.up, radius);
    ring(pen, frame.second, -frame.up, radius);
    const std::array<Vec3, 4> sides{frame.right, -frame.right, frame.forward, -frame.forward};
    for (const Vec3& side : sides) pen.Line(frame.first + side, frame.second + side);
    DrawArcs(pen, frame, sides);
}

}  // namespace

namespace AdvancedDebug {

void Point(Vec3 position, Color color, float scale, float duration, bool depthTest) {
    // Transparent black is replaced here because DrawPoint uses the pen's colour as it is; among
    // rings, DrawCircle does this itself.
    DrawPoint(Timed(WhiteForNothing(color), duration, depthTest), position, scale);
}
void Point(Vec3 position, float scale, float duration, bool depthTest) {
    Point(position, kWhite, scale, duration, depthTest);
}
void Bounds(const DebugBox& bounds, float duration, bool depthTest) {
    Bounds(bounds, kWhite, duration, depthTest);
}
void Bounds(const DebugBox& bounds, Color color, float duration, bool depthTest) {
    DrawBounds(Timed(color, duration, depthTest), bounds);
}
void LocalCube(const GameObject& transform, Vec3 size, Color color, Vec3 center, float duration, bool depthTest) {
    DrawLocalCube(Timed(color, duration, depthTest), size, center,
                  [&](Vec3 point) { return ObjectToWorld(transform, point); });
}
void LocalCube(const GameObject& transform, Vec3 size, Vec3 center, float duration, bool depthTest) {
    LocalCube(transform, size, kWhite, center, duration, depthTest);
}
void LocalCube(const glm::mat4& space, Vec3 size, Color color, Vec3 center, float duration, bool depthTest) {
    // This overload turns transparent black white; the one that takes an object passes the colour
    // on unchanged.
    DrawLocalCube(Timed(WhiteForNothing(color), duration, depthTest), size, center,
                  [&](Vec3 point) { return MatrixToWorld(space, point); });
}
void LocalCube(const glm::mat4& space, Vec3 size, Vec3 center, float duration, bool depthTest) {
    LocalCube(space, size, kWhite, center, duration, depthTest);
}
void Circle(Vec3 position, Vec3 up, Color color, float radius, float duration, bool depthTest) {
    DrawCircle(Timed(color, duration, depthTest), position, up, radius);
}
void Circle(Vec3 position, Color color, float radius, float duration, bool depthTest) {
    Circle(position, kUp, color, radius, duration, depthTest);
}
void Circle(Vec3 position, Vec3 up, float radius, float duration, bool depthTest) {
    Circle(position, up, kWhite, radius, duration, depthTest);
}
void Circle(Vec3 position, float radius, float duration, bool depthTest) {
    Circle(position, kUp, kWhite, radius, duration, depthTest);
}
void WireSphere(Vec3 position, Color color, float radius, float duration, bool depthTest) {
    DrawWireSphere(Timed(color, duration, depthTest), position, radius);
}
void WireSphere(Vec3 position, float radius, float duration, bool depthTest) {
    WireSphere(position, kWhite, radius, duration, depthTest);
}
void Cylinder(Vec3 start, Vec3 end, Color color, float radius, float duration, bool depthTest) {
    DrawCylinder(Timed(color, duration, depthTest), start, end, radius, DrawCircle);
}
void Cylinder(Vec3 start, Vec3 end, float radius, float duration, bool depthTest) {
    Cylinder(start, end, kWhite, radius, duration, depthTest);
}
void Cone(Vec3 position, Vec3 direction, Color color, float angle, float duration, bool depthTest) {
    DrawCone(Timed(color, duration, depthTest), position, direction, angle, DrawCircle);
}
void Cone(Vec3 position, Vec3 direction, float angle, float duration, bool depthTest) {
    Cone(position, direction, kWhite, angle, duration, depthTest);
}
void Cone(Vec3 position, Color color, float angle, float duration, bool depthTest) {
    // With the world's up as direction the apex is at `position` and the base one unit above it.
    Cone(position, kUp, color, angle, duration, depthTest);
}
void Cone(Vec3 position, float angle, float duration, bool depthTest) {
    Cone(position, kUp, kWhite, angle, duration, depthTest);
}
void Arrow(Vec3 position, Vec3 direction, Color color, float duration, bool depthTest) {
    DrawArrow(Timed(color, duration, depthTest), position, direction, DrawCircle);
}
void Arrow(Vec3 position, Vec3 direction, float duration, bool depthTest) {
    Arrow(position, direction, kWhite, duration, depthTest);
}
void Capsule(Vec3 start, Vec3 end, Color color, float radius, float duration, bool depthTest) {
    DrawCapsule(Timed(color, duration, depthTest), start, end, radius, DrawCircle);
}
void Capsule(Vec3 start, Vec3 end, float radius, float duration, bool depthTest) {
    Capsule(start, end, kWhite, radius, duration, depthTest);
}
// Uses only the two sides along `right` and no rings, which leaves a flat outline. If start and
// end share the same z, `right` lies in the XY plane, and so does the outline.
void DebugCapsule2D(Vec3 start, Vec3 end, Color color, float radius, float duration, bool depthTest) {
    const Pen pen = Timed(color, duration, depthTest);
    const CapsuleFrame frame = FrameOfCapsule(start, end, radius);
    const std::array<Vec3, 2> sides{frame.right, -frame.right};
    for (const Vec3& side : sides) pen.Line(frame.first + side, frame.second + side);
    DrawArcs(pen, frame, sides);
}

}  // namespace AdvancedDebug

namespace AdvancedGizmos {

void Point(Vec3 position, Color color, float size) {
    DrawPoint(Gizmo(color), position, size);
}
void Point(Vec3 position, float size) {
    Point(position, kWhite, size);
}
void Bounds(const DebugBox& bounds, Color color) {
    DrawBounds(Gizmo(color), bounds);
}
void Bounds(const DebugBox& bounds) {
    Bounds(bounds, kWhite);
}
void LocalCube(const GameObject& transform, Vec3 size, Color color, Vec3 center) {
    // The lambda holds the transform by reference, which is fine because DrawLocalCube calls it
    // before returning and does not keep it.
    DrawLocalCube(Gizmo(color), size, center, [&](Vec3 point) { return ObjectToWorld(transform, point); });
}
void LocalCube(const GameObject& transform, Vec3 size, Vec3 center) {
    LocalCube(transform, size, kWhite, center);
}
void LocalCube(const glm::mat4& space, Vec3 size, Color color, Vec3 center) {
    DrawLocalCube(Gizmo(color), size, center, [&](Vec3 point) { return MatrixToWorld(space, point); });
}
void LocalCube(const glm::mat4& space, Vec3 size, Vec3 center) {
    LocalCube(space, size, kWhite, center);
}
void Circle(Vec3 position, Vec3 up, Color color, float radius) {
    DrawGizmoCircle(Gizmo(color), position, up, radius);
}
void Circle(Vec3 position, Color color, float radius) {
    Circle(position, kUp, color, radius);
}
void Circle(Vec3 position, Vec3 up, float radius) {
    Circle(position, up, kWhite, radius);
}
void Circle(Vec3 position, float radius) {
    Circle(position, kUp, kWhite, radius);
}
void Cylinder(Vec3 start, Vec3 end, Color color, float radius) {
    // DrawGizmoCircle as the ring gives the fallback to the world's up when start and end
    // coincide; the timed version passes DrawCircle and has none.
    DrawCylinder(Gizmo(color), start, end, radius, DrawGizmoCircle);
}
void Cylinder(Vec3 start, Vec3 end, float radius) {
    Cylinder(start, end, kWhite, radius);
}
void Cone(Vec3 position, Vec3 direction, Color color, float angle) {
    DrawCone(Gizmo(color), position, direction, angle, DrawGizmoCircle);
}
void Cone(Vec3 position, Vec3 direction, float angle) {
    Cone(position, direction, kWhite, angle);
}
void Cone(Vec3 position, Color color, float angle) {
    Cone(position, kUp, color, angle);
}
void Cone(Vec3 position, float angle) {
    Cone(position, kUp, kWhite, angle);
}
void Arrow(Vec3 position, Vec3 direction, Color color) {
    // The gizmo pen brings its own head share of 0.333, so the same direction gets a longer head
    // than with the timed arrow.
    DrawArrow(Gizmo(color), position, direction, DrawGizmoCircle);
}
void Arrow(Vec3 position, Vec3 direction) {
    Arrow(position, direction, kWhite);
}
void Capsule(Vec3 start, Vec3 end, Color color, float radius) {
    DrawCapsule(Gizmo(color), start, end, radius, DrawGizmoCircle);
}
void Capsule(Vec3 start, Vec3 end, float radius) {
    Capsule(start, end, kWhite, radius);
}
// The debug drawing draws no text, so a labelled point and a bracket draw nothing and keep nothing.
void TextPoint(Vec3, std::string_view) {}
void BracketIndicator(Vec3, Vec3, std::string_view, Color, float, float) {}

}  // namespace AdvancedGizmos
