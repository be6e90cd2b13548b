#pragma once

#include <vector>

#include "engine/input/Pointer.h"
#include "engine/render/DrawOrder.h"

/// What lies under a point of the screen, given in pixels from the lower left corner.
namespace HitTest {

/// Front-most first: the widgets that take taps, as they are drawn, and behind all of them the colliders that the
/// camera sees.
std::vector<PointerHit> AllAt(Vec2 point);
/// The same, in an order already worked out: for many points of one moment.
std::vector<PointerHit> AllAt(Vec2 point, const std::vector<DrawItem>& order);
/// Its object is empty when nothing is there.
PointerHit FrontAt(Vec2 point);
/// The object whose handler a tap would call; failing that, the object that would swallow the tap.
Ref<GameObject> TapReceiverAt(Vec2 point);
Ref<GameObject> TapReceiverAt(Vec2 point, const std::vector<DrawItem>& order);
bool IsOverWidget(Vec2 point);

}  // namespace HitTest
