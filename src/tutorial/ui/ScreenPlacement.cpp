/*
 * Brings widgets, colliders and bare origins to one screen rectangle, and inverts the
 * object-to-screen transform to go back.
 */
#include "tutorial/ui/ScreenPlacement.h"

#include "engine/input/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Widget.h"

namespace ScreenPlacement {

Rect BoundsOf(const GameObject& object) {
    if (const RectTransform* rect = object.Rectangle()) return ScreenRect(*rect);
    if (const Ref<Collider> collider = object.GetComponent<Collider>()) {
        if (const std::optional<Rect> bounds = collider->LocalBounds()) return ToScreen(object).Bounds(*bounds);
    }
    return Rect{ToScreen(object).Point({0, 0}), {0, 0}};
}

void MoveTo(GameObject& object, Vec2 screenPoint) {
    if (const Ref<GameObject> parent = object.Parent()) {
        object.SetLocalPosition(ScreenToLocal(*parent, screenPoint));
    } else {
        // Without a parent, the point is first taken into the object's own space, then through its
        // local matrix into the space its position is measured in.
        object.SetLocalPosition(object.LocalMatrix().Point(ToScreen(object).Inverse().Point(screenPoint)));
    }
}

Rect ToLocal(const GameObject& object, const Rect& screenRect) {
    return ToScreen(object).Inverse().Bounds(screenRect);
}

}  // namespace ScreenPlacement
