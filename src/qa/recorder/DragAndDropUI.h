#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

class Canvas;
class RectTransform;

/// Lets a tester drag a panel about its canvas, kept whole on the screen. While it is held the recorder writes
/// nothing, so that moving the panel does not end up in the macro.
class DragAndDropUI : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public DragHandler,
                      public EndDragHandler {
public:
    static void Describe(Schema<DragAndDropUI>& s);

    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Whether a shown panel, or what it shows outside its rectangle, lies under a point of the screen.
    static bool AnyHolds(Vec2 screenPoint);

    /// Moves the panel, with whatever it shows outside its rectangle, back inside its canvas.
    void KeepOnScreen();

private:
    Rect WholeRect() const;

    Ref<RectTransform> rectTransform;
    /// The nearest canvas above, when none is set.
    Ref<Canvas> currentCanvas;
};
