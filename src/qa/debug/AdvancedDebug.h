#pragma once

#include <glm/mat4x4.hpp>
#include <string_view>

#include "engine/base/Math.h"

class GameObject;

/// A box of the world given by its centre and half its size.
struct DebugBox {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};
};

/// Wire shapes for finding faults, drawn as timed lines that last `duration` seconds of game time (0 for one frame).
/// Every shape is a fixed number of straight lines. Without a colour a shape is opaque white; where a shape says so, a
/// colour of nothing at all (transparent black) is drawn white.
namespace AdvancedDebug {

void Point(Vec3 position, Color color, float scale = 1, float duration = 0, bool depthTest = true);
void Point(Vec3 position, float scale = 1, float duration = 0, bool depthTest = true);
void Bounds(const DebugBox& bounds, float duration = 0, bool depthTest = true);
void Bounds(const DebugBox& bounds, Color color, float duration = 0, bool depthTest = true);
/// A box of `size` around `center`, in the object's own space.
void LocalCube(const GameObject& transform, Vec3 size, Color color, Vec3 center = {}, float duration = 0,
               bool depthTest = true);
void LocalCube(const GameObject& transform, Vec3 size, Vec3 center = {}, float duration = 0, bool depthTest = true);
/// The same, with a matrix from local space to the world.
void LocalCube(const glm::mat4& space, Vec3 size, Color color, Vec3 center = {}, float duration = 0,
               bool depthTest = true);
void LocalCube(const glm::mat4& space, Vec3 size, Vec3 center = {}, float duration = 0, bool depthTest = true);
/// A ring around `up`; without it, around the world's up.
void Circle(Vec3 position, Vec3 up, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void Circle(Vec3 position, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void Circle(Vec3 position, Vec3 up, float radius = 1, float duration = 0, bool depthTest = true);
void Circle(Vec3 position, float radius = 1, float duration = 0, bool depthTest = true);
void WireSphere(Vec3 position, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void WireSphere(Vec3 position, float radius = 1, float duration = 0, bool depthTest = true);
void Cylinder(Vec3 start, Vec3 end, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void Cylinder(Vec3 start, Vec3 end, float radius = 1, float duration = 0, bool depthTest = true);
/// Its apex at `position`; `direction` gives the axis and the height, `angle` the degrees of the sides off the axis.
void Cone(Vec3 position, Vec3 direction, Color color, float angle = 45, float duration = 0, bool depthTest = true);
void Cone(Vec3 position, Vec3 direction, float angle = 45, float duration = 0, bool depthTest = true);
void Cone(Vec3 position, Color color, float angle = 45, float duration = 0, bool depthTest = true);
void Cone(Vec3 position, float angle = 45, float duration = 0, bool depthTest = true);
void Arrow(Vec3 position, Vec3 direction, Color color, float duration = 0, bool depthTest = true);
void Arrow(Vec3 position, Vec3 direction, float duration = 0, bool depthTest = true);
/// Its rounded ends reach `start` and `end`.
void Capsule(Vec3 start, Vec3 end, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void Capsule(Vec3 start, Vec3 end, float radius = 1, float duration = 0, bool depthTest = true);
/// A capsule's outline in one plane.
void DebugCapsule2D(Vec3 start, Vec3 end, Color color, float radius = 1, float duration = 0, bool depthTest = true);

}  // namespace AdvancedDebug

/// The same shapes as gizmo lines, which last one frame. Each takes the gizmo colour for its own lines and gives the
/// colour it found back.
namespace AdvancedGizmos {

void Point(Vec3 position, Color color, float size = 1);
void Point(Vec3 position, float size = 1);
void Bounds(const DebugBox& bounds, Color color);
void Bounds(const DebugBox& bounds);
void LocalCube(const GameObject& transform, Vec3 size, Color color, Vec3 center = {});
void LocalCube(const GameObject& transform, Vec3 size, Vec3 center = {});
void LocalCube(const glm::mat4& space, Vec3 size, Color color, Vec3 center = {});
void LocalCube(const glm::mat4& space, Vec3 size, Vec3 center = {});
/// An `up` of nothing is taken as the world's up.
void Circle(Vec3 position, Vec3 up, Color color, float radius = 1);
void Circle(Vec3 position, Color color, float radius = 1);
void Circle(Vec3 position, Vec3 up, float radius = 1);
void Circle(Vec3 position, float radius = 1);
void Cylinder(Vec3 start, Vec3 end, Color color, float radius = 1);
void Cylinder(Vec3 start, Vec3 end, float radius = 1);
void Cone(Vec3 position, Vec3 direction, Color color, float angle = 45);
void Cone(Vec3 position, Vec3 direction, float angle = 45);
void Cone(Vec3 position, Color color, float angle = 45);
void Cone(Vec3 position, float angle = 45);
void Arrow(Vec3 position, Vec3 direction, Color color);
void Arrow(Vec3 position, Vec3 direction);
void Capsule(Vec3 start, Vec3 end, Color color, float radius = 1);
void Capsule(Vec3 start, Vec3 end, float radius = 1);
/// Labels draw nothing yet; they may be called with anything.
void TextPoint(Vec3 position, std::string_view text);
void BracketIndicator(Vec3 startPosition, Vec3 endPosition, std::string_view text, Color color, float spacing = 1,
                      float arrowSize = 2);

}  // namespace AdvancedGizmos
