/*
 * Turns pointer steps, wheel turns and keystrokes into handler calls on scene objects. `Dispatch`
 * passes the steps to `Deliver`, which makes one hit test, updates the hover and then runs press,
 * drag and release in that order. What a press found is kept in the pointer's `Tracked` entry, so
 * later steps reach the same objects wherever the pointer has gone. The selection is shared by all
 * pointers and receives the keystrokes.
 */
#include "engine/input/EventSystem.h"

#include <utility>

#include "engine/input/HitTest.h"
#include "engine/render/Screen.h"

namespace {

/// How far a press must move to become a drag, as a share of the screen's height.
constexpr float kDragThreshold = 10 / kReferenceScreen.y;

// Kept in the order of showing, so when the first system is hidden the next one becomes `Current`.
PerApp<std::vector<Ref<EventSystem>>> shownSystems;

template <class Argument>
void TellSelection(Ref<GameObject> object, void (SelectionHandler::*method)(Argument),
                   std::type_identity_t<Argument> argument) {
    if (!object) return;
    for (const Ref<SelectionHandler>& handler : object->GetComponents<SelectionHandler>()) {
        // The reference is tested right before its call, since an earlier handler in the loop may
        // have destroyed this one.
        if (handler) RunGuarded("selection handler", [&] { ((*handler).*method)(argument); });
    }
}

bool Holds(const std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

Ref<EventSystem> EventSystem::Current() {
    return shownSystems->empty() ? nullptr : shownSystems->front();
}

void EventSystem::OnShown() {
    shownSystems->emplace_back(this);
}

void EventSystem::OnHidden() {
    std::erase(*shownSystems, this);
    for (auto& [id, pointer] : pointers) {
        // Hiding the system cancels a press in progress: the pressed object gets its up call, but
        // no click.
        if (pointer.held) Release(pointer, true);
        Hover(pointer, nullptr);
    }
    SetSelected(nullptr);
}

void EventSystem::Dispatch(Input& input) {
    for (const PointerStep& step : input.PointerSteps()) {
        // Tested again for each step, because a handler called for an earlier one may have hidden
        // this system.
        if (IsShown()) Deliver(step);
    }
    if (input.Wheel() != Vec2(0)) {
        PointerEvent event{.position = input.PointerPosition(), .wheel = input.Wheel()};
        event.hit = HitTest::FrontAt(event.position);
        BubblePointerEvent(event.hit.object, &WheelHandler::OnWheel, event);
    }
    if (!input.Keystrokes().empty()) TellSelection(selected, &SelectionHandler::OnKeystrokes, input);
}

PointerEvent EventSystem::Deliver(const PointerStep& step) {
    using Kind = PointerStep::Kind;
    Tracked& pointer = pointers[step.id];
    // A second down without an up between them cancels the old press first, so that its object is
    // not left pressed.
    if (step.kind == Kind::Down && pointer.held) Release(pointer, true);

    PointerEvent& event = pointer.event;
    event.id = step.id;
    // A finger may land far from where it last lifted, and that jump must not count as movement.
    event.delta = step.kind == Kind::Down ? Vec2(0) : step.position - event.position;
    event.position = step.position;
    event.hit = HitTest::FrontAt(step.position);
    Hover(pointer, event.hit.object);

    if (step.kind == Kind::Down) Press(pointer);
    // An up step can bring movement of its own, so it goes through `Drag` before the release.
    if (step.kind != Kind::Cancel) Drag(pointer);
    if (step.kind == Kind::Up || step.kind == Kind::Cancel) {
        if (pointer.held) Release(pointer, step.kind == Kind::Cancel);
        // A lifted finger is over nothing, whereas the mouse still points at something after its
        // button is up.
        if (step.id != kMousePointer) Hover(pointer, nullptr);
    }
    return event;
}

void EventSystem::SetSelected(Ref<GameObject> object) {
    if (object == selected) return;
    // `selected` changes before the old object is told. If its handler selects something else, the
    // test below fails and `object` is not told of a selection it has already lost.
    TellSelection(std::exchange(selected, object), &SelectionHandler::OnSelectionChanged, false);
    if (object == selected) TellSelection(object, &SelectionHandler::OnSelectionChanged, true);
}

void EventSystem::Press(Tracked& pointer) {
    PointerEvent& event = pointer.event;
    const Ref<GameObject> target = event.hit.object;
    pointer.held = true;
    pointer.clickable = FindHandler<PointerClickHandler>(target);
    event.pressPosition = event.position;
    event.pressHit = event.hit;
    event.dragged = FindHandler<DragHandler>(target);
    event.pressed = FindHandler<PointerDownHandler>(target);

    // Without a down handler the press belongs to the click handler's object, or else to that of
    // an up handler, so that `Release` knows where to send the up call.
    if (!event.pressed) event.pressed = pointer.clickable ? pointer.clickable : FindHandler<PointerUpHandler>(target);
    if (event.IsPrimary()) SetSelected(FindHandler<SelectionHandler>(target));
    SendPointerEvent(event.pressed, &PointerDownHandler::OnPointerDown, event);
}

void EventSystem::Drag(Tracked& pointer) {
    PointerEvent& event = pointer.event;
    if (!event.dragged || event.delta == Vec2(0)) return;
    if (!event.dragging) {
        // The threshold grows with the screen: at twice the reference height, a press must travel
        // 20 pixels before it drags.
        if (glm::distance(event.position, event.pressPosition) < kDragThreshold * Service<Screen>().Size().y) return;
        event.dragging = true;
        SendPointerEvent(event.dragged, &BeginDragHandler::OnBeginDrag, event);
        // The start of a drag takes the click from any other object, and the pressed one gets its
        // up call early. An object that handles both click and drag keeps its press and can still
        // be clicked at the end.
        if (pointer.clickable != event.dragged) pointer.clickable = nullptr;
        if (event.pressed != event.dragged) {
            SendPointerEvent(std::exchange(event.pressed, nullptr), &PointerUpHandler::OnPointerUp, event);
        }
    }
    SendPointerEvent(event.dragged, &DragHandler::OnDrag, event);
}

void EventSystem::Release(Tracked& pointer, bool cancelled) {
    // The event is copied and the pointer reset before any call goes out, so a handler that
    // delivers steps of its own finds the pointer already released.
    const PointerEvent event = pointer.event;
    const Ref<GameObject> clickable = std::exchange(pointer.clickable, nullptr);
    const bool clicks = !cancelled && clickable == FindHandler<PointerClickHandler>(event.hit.object);
    pointer.held = false;
    pointer.event.pressed = nullptr;
    pointer.event.dragged = nullptr;
    pointer.event.dragging = false;

    SendPointerEvent(event.pressed, &PointerUpHandler::OnPointerUp, event);
    if (clicks) SendPointerEvent(clickable, &PointerClickHandler::OnPointerClick, event);
    if (!event.dragging) return;
    // The drop target is called before the dragged object hears that the drag is over. A cancelled
    // drag ends without a drop.
    if (!cancelled) BubblePointerEvent(event.hit.object, &DropHandler::OnDrop, event);
    SendPointerEvent(event.dragged, &EndDragHandler::OnEndDrag, event);
}

void EventSystem::Hover(Tracked& pointer, Ref<GameObject> over) {
    std::vector<Ref<GameObject>> now;
    for (; over; over = over->Parent()) now.push_back(over);
    // An object's ancestors count as hovered with it. Moving between two children of one parent
    // therefore tells only the children, as the parent is in both lists.
    const std::vector<Ref<GameObject>> before = std::exchange(pointer.hovered, now);
    for (const Ref<GameObject>& object : before) {
        if (!Holds(now, object)) SendPointerEvent(object, &PointerExitHandler::OnPointerExit, pointer.event);
    }
    for (const Ref<GameObject>& object : now) {
        if (!Holds(before, object)) SendPointerEvent(object, &PointerEnterHandler::OnPointerEnter, pointer.event);
    }
}
