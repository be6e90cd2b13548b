/*
 * Moves a panel with the pointer and keeps it within its canvas, while telling the recorder to
 * pause. A press pauses `WriteReplayInputs`, each drag step shifts the anchored position and then
 * corrects it, and the lift or the drag's end resumes. Sizes are compared in screen pixels, and
 * shifts are converted to the parent's space just before they are applied. The recorder also asks
 * `AnyHolds` whether a press belongs to a panel.
 */
#include "qa/recorder/DragAndDropUI.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "qa/recorder/WriteReplayInputs.h"

namespace {

/// A move of `screenShift` pixels, in the space of `object`'s parent.
Vec2 ToParentSpace(const GameObject& object, Vec2 from, Vec2 screenShift) {
    const Ref<GameObject> parent = object.Parent();
    if (!parent) return screenShift;
    // Converting two points and subtracting cancels the parent's own position, so that only its
    // scale and rotation affect the move.
    return ScreenToLocal(*parent, from + screenShift) - ScreenToLocal(*parent, from);
}

/// How far `inner` must move to lie inside `outer`, on each axis on its own.
Vec2 ShiftInside(const Rect& inner, const Rect& outer) {
    // An `inner` from 1800 to 2000 in an `outer` from 0 to 1920 gets a shift of -80. An axis that
    // already fits keeps 0. Where both edges stick out, the minimum edge is the one aligned.
    Vec2 shift{};
    for (int axis = 0; axis < 2; ++axis) {
        if (inner.min[axis] < outer.min[axis]) {
            shift[axis] = outer.min[axis] - inner.min[axis];
        } else if (inner.Max()[axis] > outer.Max()[axis]) {
            shift[axis] = outer.Max()[axis] - inner.Max()[axis];
        }
    }
    return shift;
}

}  // namespace

void DragAndDropUI::Describe(Schema<DragAndDropUI>& s) {
    s.Field("currentCanvas", &DragAndDropUI::currentCanvas);
}

void DragAndDropUI::OnCreate() {
    rectTransform = Owner().Rectangle();
    if (!currentCanvas) currentCanvas = Owner().GetComponentInParent<Canvas>();
}

void DragAndDropUI::OnPointerDown(const PointerEvent& event) {
    WriteReplayInputs::Instance()->PauseForPointer(event.id);
}

void DragAndDropUI::OnPointerUp(const PointerEvent&) {
    WriteReplayInputs::Instance()->Resume();
}

void DragAndDropUI::OnEndDrag(const PointerEvent&) {
    // The lift may resume the recorder as well; `Resume` only copies a flag, so calling it twice
    // changes nothing.
    WriteReplayInputs::Instance()->Resume();
}

void DragAndDropUI::OnDrag(const PointerEvent& event) {
    if (!rectTransform) return;
    GameObject& self = Owner();
    // The event carries the position after the move, so subtracting the delta gives the point
    // where the move began.
    const Vec2 before = event.position - event.delta;
    self.SetAnchoredPosition(self.AnchoredPosition() + ToParentSpace(self, before, event.delta));
    KeepOnScreen();
}

// Needs `rectTransform` to be set; both callers check it first.
Rect DragAndDropUI::WholeRect() const {
    // Parts that hang outside the panel, such as a form below it, count too.
    Rect whole = ScreenRect(*rectTransform);
    for (const Ref<GameObject>& child : Owner().Children()) {
        if (child->ActiveSelf() && child->Rectangle()) whole = whole.Union(ScreenRect(*child->Rectangle()));
    }
    return whole;
}

bool DragAndDropUI::AnyHolds(Vec2 screenPoint) {
    return std::ranges::any_of(FindObjectsOfType<DragAndDropUI>(), [&](const Ref<DragAndDropUI>& panel) {
        return panel->rectTransform && panel->WholeRect().Contains(screenPoint);
    });
}

void DragAndDropUI::KeepOnScreen() {
    if (!rectTransform) return;
    const Screen& screen = Service<Screen>();
    Rect bounds{{0, 0}, {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())}};
    // The canvas's rectangle replaces the screen's when there is one, so a canvas smaller than the
    // screen confines the panel to itself.
    if (currentCanvas && currentCanvas->Owner().Rectangle()) bounds = ScreenRect(*currentCanvas->Owner().Rectangle());
    const Rect whole = WholeRect();
    const Vec2 shift = ShiftInside(whole, bounds);
    GameObject& self = Owner();
    if (shift != Vec2{}) self.SetAnchoredPosition(self.AnchoredPosition() + ToParentSpace(self, whole.min, shift));
}
