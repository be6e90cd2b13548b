#pragma once

#include "engine/widgets/Control.h"

/// A value between two ends, set by pressing or dragging along a horizontal track.
class Slider : public Control, public DragHandler {
public:
    static void Describe(Schema<Slider>& s);

    float Value() const { return value; }
    /// Holds the value within the range, and raises `onValueChanged` only when it then differs.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// From 0 to 1.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    WiredEvent<float> onValueChanged;

private:
    void MoveTo(Vec2 screenPoint);

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Each is anchored at the value's share of its parent's width; the handle's parent is the track.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
};
