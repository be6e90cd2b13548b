#pragma once

#include <vector>

#include "engine/input/Pointer.h"
#include "engine/render/DrawOrder.h"
#include "engine/widgets/Widget.h"

class Collider;
class Graphic;

/// What lies under a point of the screen, given in pixels from the lower left corner.
namespace HitTest {

/// What can take a tap at one moment, worked out once for any number of points.
class Targets {
public:
    /// Those of the current view, as it is now.
    Targets();
    explicit Targets(const std::vector<DrawItem>& order);

    /// Front-most first: the widgets that take taps, as they are drawn, and behind all of them the colliders that
    /// the camera sees.
    std::vector<PointerHit> AllAt(Vec2 point) const;
    /// The object whose handler a tap would call; failing that, the object that would swallow the tap. A front-most
    /// object that passes taps on to what lies behind it counts only where nothing lies behind it.
    Ref<GameObject> TapReceiverAt(Vec2 point) const;

private:
    struct Surface {
        const Graphic* graphic;
        WidgetState state;
    };
    struct Shape {
        DrawItem item;
        /// Null for a picture, which is hit only where its object's collider is.
        const Collider* collider;
    };
    /// Back to front, as drawn.
    std::vector<Shape> shapes;
    std::vector<Surface> surfaces;
};

std::vector<PointerHit> AllAt(Vec2 point);
/// Its object is empty when nothing is there.
PointerHit FrontAt(Vec2 point);
Ref<GameObject> TapReceiverAt(Vec2 point);
bool IsOverWidget(Vec2 point);

}  // namespace HitTest
