/*
 * Holds a number between two ends and shows it by moving anchors. Changes pass through
 * SetValueWithoutNotify, which rounds, clamps and places fill and handle; SetValue adds the event.
 * Presses and drags reach it through MoveTo.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/RectTransform.h"

void Slider::Describe(Schema<Slider>& s) {
    s.Extends<Control>();
    s.Field("value", &Slider::value);
    s.Field("minValue", &Slider::minValue);
    s.Field("maxValue", &Slider::maxValue);
    s.Field("wholeNumbers", &Slider::wholeNumbers);
    s.Field("fill", &Slider::fill);
    s.Field("handle", &Slider::handle);
    s.Field("onValueChanged", &Slider::onValueChanged);
    s.Action("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Clamped after rounding, so the ends win: with a maxValue of 10, 10.6 rounds to 11 and is
    // held at 10. Should the ends cross, minValue is the result.
    value = std::max(minValue, std::min(wholeNumbers ? std::rint(newValue) : newValue, maxValue));
    if (fill) fill->anchorMax.x = NormalizedValue();
    if (handle) handle->anchorMin.x = handle->anchorMax.x = NormalizedValue();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Brings the old value into the new range, and moves the anchors even if the value stays,
    // since its share may differ.
    SetValue(value);
}

void Slider::OnCreate() {
    SetValueWithoutNotify(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!Accepts(event)) return;
    PlaySound();
    MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (Accepts(event)) MoveTo(event.position);
}

void Slider::MoveTo(Vec2 screenPoint) {
    const GameObject& track = handle ? *handle->Owner().Parent() : Owner();
    if (!track.Rectangle()) return;
    const Rect rect = track.Rectangle()->LocalRect();
    // On a track 200 wide, a press 50 from the left gives 0.25, which is 2 in a range from 0 to 8.
    const float share = InverseLerp(rect.min.x, rect.Max().x, ScreenToLocal(track, screenPoint).x);
    SetValue(Lerp(minValue, maxValue, share));
}
