/*
 * Answers an accepted click with the sound and then `onClick`, leaving it to `Control` to decide
 * which clicks count.
 */
#include "engine/widgets/Button.h"

void Button::Describe(Schema<Button>& s) {
    s.Extends<Control>();
    s.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (!Accepts(event)) return;
    PlaySound();
    onClick.Raise();
}
