#include "engine/input/HitTest.h"

#include "engine/input/Collider.h"
#include "engine/render/DrawOrder.h"
#include "engine/widgets/Canvas.h"

namespace HitTest {
namespace {

bool Covers(const Graphic& graphic, const WidgetState& state, Vec2 point) {
    if (!graphic.raycastTarget || !state.takesTaps || state.toScreen.Determinant() == 0) return false;
    if (state.clip && (state.clip->IsEmpty() || !state.clip->Contains(point))) return false;
    return graphic.CoversLocal(state.toScreen.Inverse().Point(point));
}

/// An object that is hit again moves to the front.
void AddInFront(std::vector<PointerHit>& hits, GameObject& object, bool isWidget) {
    std::erase_if(hits, [&](const PointerHit& hit) { return hit.object == &object; });
    hits.insert(hits.begin(), {&object, isWidget});
}

void AddColliders(std::vector<PointerHit>& hits, const std::vector<DrawItem>& order, Vec2 point) {
    for (const DrawItem& item : order) {
        GameObject& object = item.drawable->Owner();
        const auto* collider = dynamic_cast<const Collider*>(item.drawable);
        const bool isHit = collider ? item.screenBounds->Contains(point) &&
                                          collider->ContainsLocal(item.toScreen.Inverse().Point(point))
                                    : std::ranges::any_of(hits, [&](auto& hit) { return hit.object == &object; });
        if (isHit) AddInFront(hits, object, false);
    }
}

void AddWidgets(std::vector<PointerHit>& hits, const std::vector<DrawItem>& order, Vec2 point) {
    for (const DrawItem& item : order) {
        const auto* canvas = dynamic_cast<const Canvas*>(item.drawable);
        if (!canvas) continue;
        canvas->VisitGraphics([&](const Graphic& graphic, const WidgetState& state) {
            if (Covers(graphic, state, point)) AddInFront(hits, graphic.Owner(), true);
        });
    }
}

}  // namespace

std::vector<PointerHit> AllAt(Vec2 point) {
    return AllAt(point, DrawOrder());
}

std::vector<PointerHit> AllAt(Vec2 point, const std::vector<DrawItem>& order) {
    std::vector<PointerHit> hits;
    AddColliders(hits, order, point);
    AddWidgets(hits, order, point);
    return hits;
}

PointerHit FrontAt(Vec2 point) {
    const std::vector<PointerHit> hits = AllAt(point);
    return hits.empty() ? PointerHit() : hits.front();
}

Ref<GameObject> TapReceiverAt(Vec2 point) {
    return TapReceiverAt(point, DrawOrder());
}

Ref<GameObject> TapReceiverAt(Vec2 point, const std::vector<DrawItem>& order) {
    const std::vector<PointerHit> hits = AllAt(point, order);
    const Ref<GameObject> front = hits.empty() ? Ref<GameObject>() : hits.front().object;
    const Ref<GameObject> clicked = FindHandler<PointerClickHandler>(front);
    const Ref<GameObject> pressed = FindHandler<PointerDownHandler>(front);
    if (clicked && pressed) return pressed->IsChildOf(*clicked) ? pressed : clicked;
    return clicked ? clicked : pressed ? pressed : front;
}

bool IsOverWidget(Vec2 point) {
    return FrontAt(point).isWidget;
}

}  // namespace HitTest
