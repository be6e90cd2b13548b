#pragma once

// What a component implements to be tapped or dragged. It is called when the pointer hits a widget or a collider of
// its own object, or of a descendant that has no such handler itself.

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

/// Something under a point of the screen.
struct PointerHit {
    Ref<GameObject> object;
    /// False for a collider.
    bool isWidget = false;
};

/// Positions are screen pixels from the lower left corner.
struct PointerEvent {
    int id = kMousePointer;
    Vec2 position;
    /// Since this pointer's previous event.
    Vec2 delta;
    Vec2 pressPosition;
    /// In notches, for a `WheelHandler`.
    Vec2 wheel;
    /// The front-most thing under the pointer now, and when it was pressed.
    PointerHit hit;
    PointerHit pressHit;
    /// The objects that took the press and that take the drag.
    Ref<GameObject> pressed;
    Ref<GameObject> dragged;
    bool dragging = false;

    /// A finger or the left mouse button.
    bool IsPrimary() const { return id >= kMousePointer; }
};

struct PointerDownHandler {
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then; also when an ancestor's drag takes over.
struct PointerUpHandler {
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same handler, unless another object's drag took over in between.
struct PointerClickHandler {
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Goes to every object that the pointer comes over, with its ancestors.
struct PointerEnterHandler {
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// The nearest `DragHandler` decides which object is dragged; the beginning and the end go to that same object.
struct DragHandler {
    virtual void OnDrag(const PointerEvent& event) = 0;
};

struct BeginDragHandler {
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

struct EndDragHandler {
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// Goes to what lies under a drag when it is released, before `OnEndDrag`.
struct DropHandler {
    virtual void OnDrop(const PointerEvent& event) = 0;
};

struct WheelHandler {
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// `object` or its nearest ancestor with a shown `Handler`.
template <class Handler>
Ref<GameObject> FindHandler(Ref<GameObject> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->OwnedComponents()) {
            if (component->IsShown() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

/// Calls the shown handlers of `object` alone: `SendPointerEvent(object, &PointerUpHandler::OnPointerUp, event)`.
template <class Handler>
void SendPointerEvent(Ref<GameObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        Handler* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsShown()) RunGuarded("pointer handler", [&] { (handler->*method)(event); });
    }
}

/// Calls the nearest handlers at or above `object`, and returns their object.
template <class Handler>
Ref<GameObject> BubblePointerEvent(Ref<GameObject> object, void (Handler::*method)(const PointerEvent&),
                                   const PointerEvent& event) {
    const Ref<GameObject> receiver = FindHandler<Handler>(object);
    SendPointerEvent(receiver, method, event);
    return receiver;
}
