#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

class Collider;
class TapsToFinish;

/// Lets the dish's holder be dragged, while `CanDrag`. Nothing in the game sets that: dishes are served by a tap.
class DragOrder : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    static void Describe(Schema<DragOrder>& s);
    static inline PerApp<Event<>> OnDragStarted;
    static inline PerApp<Event<>> OnDragEnded;

    void OnCreate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool CanDrag() const { return canDrag; }

private:
    void DisableDrag() { canDrag = false; }

    Ref<TapsToFinish> tapsToFinish;

    Ref<Collider> col;
    Vec2 defaultPos{0, 0};
    bool canDrag = false;
};

/// The area over a balloon that takes its taps and drops.
class BalloonDropCollider : public Component {
public:
    static void Describe(Schema<BalloonDropCollider>& s);

    void OnStart() override;

    void ToggleCollider(bool toggle);

private:
    void SetColliderScale();

    Ref<GameObject> balloon;
    Vec2 tabletScale{1, 1};
    Vec2 longScale{1, 1};
};
