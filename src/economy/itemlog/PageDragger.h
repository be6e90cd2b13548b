#pragma once

#include "engine/input/Pointer.h"

/// Slides a strip of pages with a drag, and lets it glide to a whole page on release.
class PageDragger : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    static void Describe(Schema<PageDragger>& s);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnHidden() override { isHeld = false; }
    void Tick() override;

private:
    float StripX() const { return strip->LocalPosition().x; }
    void MoveStrip(float x);

    Ref<GameObject> strip;
    float pageWidth = 1000;
    /// Where the strip was when the drag began, and where it comes to rest.
    float grabbedAt = 0;
    float restsAt = 0;
    bool isHeld = false;
};
