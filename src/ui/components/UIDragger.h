#pragma once

#include "engine/input/Pointer.h"

/// A pager: a finger slides `DragTarget` sideways, and on release it snaps to a whole page. The pointer is measured in
/// the space of the target's parent, so that the pages keep under the finger at any size of screen.
class UIDragger : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    static void Describe(Schema<UIDragger>& s);

    void OnCreate() override { Rest(); }
    void Tick() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Turns the page as a flick of `delta` would.
    void FakeSwipe(float delta);
    void FakeSwipeLeft();
    void FakeSwipeRight();
    /// Back to the page at x 0, at once.
    void ResetContent();

private:
    void Rest();
    Vec2 InTargetSpace(Vec2 screenPoint) const;
    /// `pointerX` in the target's parent's space.
    void Follow(float pointerX);
    void ChoosePage(bool rightwards, float flick);

    Vec2 StartDragPositon{0, 0};
    Vec2 StartDragObjectPosition{0, 0};
    /// The two ends of the snap.
    Vec2 EndDragObjectPosition{0, 0};
    Vec2 EndTargetVector{0, 0};
    bool IsDraging = false;
    double StartTime = 0;
    Ref<GameObject> DragTarget;
    /// The limits of a pager that is not `Looped`.
    float MinX = -1;
    float MaxX = -1;
    /// The width of a page.
    float DeltaLimit = 1000;
    float DragResistance = 1;
    bool Looped = true;
};
