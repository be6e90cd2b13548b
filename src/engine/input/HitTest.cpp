/*
 * Finds what lies under a screen point, front-most first. `Targets` sorts the drawn items once
 * into shapes and widget surfaces, and can then be asked about many points. `AllAt` goes through
 * both lists from back to front and puts each new hit at the head of the result; the surfaces come
 * second, so widgets end up before colliders. The free functions build new `Targets` on each call,
 * so a caller with many points does better to keep one.
 */
#include "engine/input/HitTest.h"

#include "engine/input/Collider.h"
#include "engine/input/EventTrigger.h"
#include "engine/widgets/Canvas.h"

namespace HitTest {
namespace {

bool Covers(const Graphic& graphic, const WidgetState& state, Vec2 point) {
    // The determinant is tested before the inverse is taken: a graphic scaled to nothing cannot be
    // hit.
    if (!graphic.raycastTarget || !state.takesTaps || state.toScreen.Determinant() == 0) return false;
    if (state.clip && (state.clip->IsEmpty() || !state.clip->Contains(point))) return false;
    return graphic.CoversLocal(state.toScreen.Inverse().Point(point));
}

bool PassesTapsBehind(const GameObject& object) {
    const Ref<EventTrigger> trigger = object.GetComponent<EventTrigger>();
    return trigger && trigger->IsShown() && trigger->passesTapsBehind;
}

/// An object that is hit again moves to the front.
void AddInFront(std::vector<PointerHit>& hits, GameObject& object, bool isWidget) {
    std::erase_if(hits, [&](const PointerHit& hit) { return hit.object == &object; });
    hits.insert(hits.begin(), {&object, isWidget});
}

}  // namespace

Targets::Targets() : Targets(DrawOrder()) {}

Targets::Targets(const std::vector<DrawItem>& drawn) {
    for (const DrawItem& item : drawn) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(item.drawable)) {
            canvas->VisitGraphics([&](const Graphic& graphic, const WidgetState& state) {
                // The graphic is kept as a plain pointer, so the targets must not outlive the
                // widgets they were built from.
                if (graphic.raycastTarget && state.takesTaps) surfaces.push_back({&graphic, state});
            });
        }
    }
    shapes.reserve(drawn.size());
    for (const DrawItem& item : drawn) shapes.push_back({item, dynamic_cast<const Collider*>(item.drawable)});
}

std::vector<PointerHit> Targets::AllAt(Vec2 point) const {
    std::vector<PointerHit> hits;
    for (const auto& [item, collider] : shapes) {
        GameObject& object = item.drawable->Owner();
        // A picture only brings forward an object whose collider was hit further back. If the
        // collider of A, the collider of B and a sprite of A are drawn in that order, the hits go
        // from A to B, A and end as A, B.
        const bool isHit = collider ? item.screenBounds->Contains(point) &&
                                          collider->ContainsLocal(item.toScreen.Inverse().Point(point))
                                    : std::ranges::any_of(hits, [&](auto& hit) { return hit.object == &object; });
        if (isHit) AddInFront(hits, object, false);
    }
    for (const Surface& surface : surfaces) {
        if (Covers(*surface.graphic, surface.state, point)) AddInFront(hits, surface.graphic->Owner(), true);
    }
    return hits;
}

Ref<GameObject> Targets::TapReceiverAt(Vec2 point) const {
    std::vector<PointerHit> hits = AllAt(point);
    // Only one object is looked past, even if the next one passes taps on too.
    if (hits.size() > 1 && PassesTapsBehind(*hits.front().object)) hits.erase(hits.begin());
    const Ref<GameObject> front = hits.empty() ? Ref<GameObject>() : hits.front().object;
    const Ref<GameObject> clicked = FindHandler<PointerClickHandler>(front);
    const Ref<GameObject> pressed = FindHandler<PointerDownHandler>(front);
    // When the handlers are on different objects, the inner one gets the tap.
    if (clicked && pressed) return pressed->IsChildOf(*clicked) ? pressed : clicked;
    return clicked ? clicked : pressed ? pressed : front;
}

std::vector<PointerHit> AllAt(Vec2 point) {
    return Targets().AllAt(point);
}

PointerHit FrontAt(Vec2 point) {
    const std::vector<PointerHit> hits = AllAt(point);
    return hits.empty() ? PointerHit() : hits.front();
}

Ref<GameObject> TapReceiverAt(Vec2 point) {
    return Targets().TapReceiverAt(point);
}

bool IsOverWidget(Vec2 point) {
    return FrontAt(point).isWidget;
}

}  // namespace HitTest
