#pragma once

#include "engine/input/EventSystem.h"
#include "engine/widgets/Widget.h"

class AudioClip;

/// What buttons, toggles, sliders, dropdowns and text fields share: the squash and the sound of a press, and the look
/// of being disabled. Both looks are applied only in drawing, so they never fight an animator or a layout.
class Control : public Widget, public PointerDownHandler, public PointerUpHandler, public SelectionHandler {
public:
    static void Describe(Schema<Control>& s);

    bool Interactable() const { return interactable; }
    /// A control that is not interactable looks disabled, and still swallows the taps on it.
    void SetInteractable(bool value) { interactable = value; }
    /// Shown, interactable, and in no canvas group that forbids it.
    bool TakesInput() const;

    void OnHidden() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Affect(WidgetState& state) const override;

protected:
    bool Accepts(const PointerEvent& event) const { return event.IsPrimary() && TakesInput(); }
    void PlaySound() const;

private:
    /// From 0 at rest to 1 when fully pressed; it swings below 0 after a release.
    float Squash() const;

    bool interactable = true;
    Ref<AudioClip> sound;
    Vec2 pressedScale{0.96f, 0.9f};
    /// Replaces the sprite of the image on the same object.
    Ref<Sprite> disabledSprite;
    Color disabledTint{0.85f, 0.85f, 0.85f, 0.6f};

    bool pressed = false;
    std::optional<double> pressChangedAt;
};
