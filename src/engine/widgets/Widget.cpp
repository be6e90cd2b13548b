/*
 * Works out where an object lies on the screen and how the widgets above it change its drawing and
 * its taps. WidgetState::Of walks from the root down, joining matrices and letting the shown
 * widgets at each level alter the state through Affect. The free functions at the end reach the
 * screen directly, from the world matrix.
 */
#include "engine/widgets/Widget.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/widgets/Canvas.h"

WidgetState WidgetState::Of(const GameObject& object) {
    WidgetState state = object.Parent() ? Of(*object.Parent()) : WidgetState();
    state.toScreen = state.toScreen * object.LocalMatrix();
    // A canvas that sorts itself starts afresh: its matrix comes from ToScreen and clips from
    // above no longer apply, while tint and takesTaps carry on.
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>(); canvas && canvas->SortsItself()) {
        state.toScreen = ToScreen(object);
        state.clip.reset();
    }
    state.TakeEffectsOf(object);
    return state;
}

void WidgetState::TakeEffectsOf(const GameObject& object) {
    // Cleared before the object's own widgets run, so that an override set by its parent does not
    // reach it.
    spriteOverride = nullptr;
    for (const auto& component : object.OwnedComponents()) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        if (widget && widget->IsShown()) widget->Affect(*this);
    }
}

void Graphic::Describe(Schema<Graphic>& s) {
    s.Field("color", &Graphic::color);
    s.Field("raycastTarget", &Graphic::raycastTarget);
}

void Cutout::Describe(Schema<Cutout>& s) {
    s.Extends<Graphic>();
    s.Field("cornerRadius", &Cutout::cornerRadius);
    s.Field("feather", &Cutout::feather);
}

void Cutout::Draw(Painter& painter, const WidgetState& state) const {
    const Color tint = color * state.tint;
    if (tint.a > 0) painter.FillAround(LocalRect(), cornerRadius, feather, tint);
}

void ClipMask::Affect(WidgetState& state) const {
    if (!Owner().Rectangle()) return;
    const Rect own = state.toScreen.Bounds(Owner().Rectangle()->LocalRect());
    // Nested masks can only narrow the clip, never widen it.
    state.clip = state.clip ? state.clip->Intersection(own) : own;
}

Affine ToScreen(const GameObject& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    // Under an overlay canvas world units already are screen pixels, so the camera is left out.
    if (canvas && canvas->Root().IsOverlay()) return object.WorldMatrix();
    return View::Current().worldToScreen * object.WorldMatrix();
}

Vec2 ScreenToLocal(const GameObject& object, Vec2 screenPoint) {
    return ToScreen(object).Inverse().Point(screenPoint);
}

Rect ScreenRect(const RectTransform& rect) {
    return ToScreen(rect.Owner()).Bounds(rect.LocalRect());
}
