#pragma once

#include "engine/input/Pointer.h"
#include "engine/object/Action.h"

/// Raises its object's pointer calls as events, for a listener that stands on another object, or for data to wire to
/// actions: a collider in the world that is tapped, say. It takes all of them, so none bubbles past it.
class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    static void Describe(Schema<EventTrigger>& s);

    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClick.Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }

    WiredEvent<const PointerEvent&> onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag;
    /// Set by a listener that hands presses, releases and taps on to what lies behind this object, as a surface for
    /// panning does. A hit test that asks who would take a tap then looks past it.
    bool passesTapsBehind = false;
};
