#pragma once

#include <optional>

#include "engine/base/Math.h"

class GameObject;

/// Where things stand on the screen, in pixels from the lower left, whether they are widgets or in the world: what a
/// tutorial hand and its mask need to sit on their target at any shape of the screen.
namespace ScreenPlacement {

/// A widget's rectangle, a collider's bounds, or else just the object's origin.
Rect BoundsOf(const GameObject& object);
/// Moves the object so that its origin lies on that point of the screen.
void MoveTo(GameObject& object, Vec2 screenPoint);
/// A rectangle of the screen in the space of that object.
Rect ToLocal(const GameObject& object, const Rect& screenRect);

}  // namespace ScreenPlacement
