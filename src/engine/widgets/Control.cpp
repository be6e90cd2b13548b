/*
 * Keeps the press state of a control and turns it into a look. Pointer events record only whether
 * it is pressed and since when; `Squash` works out the amount from the clock at each drawing, and
 * `Affect` applies it to the state, so the object's own transform stays untouched.
 */
#include "engine/widgets/Control.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/CanvasGroup.h"

namespace {

constexpr float kSquashSeconds = 0.05f;
constexpr float kReboundSeconds = 0.4f;
constexpr float kReboundDecayPerSecond = 12;
constexpr float kReboundRadiansPerSecond = 26;

}  // namespace

void Control::Describe(Schema<Control>& s) {
    s.Field("interactable", &Control::interactable);
    s.Field("sound", &Control::sound);
    s.Field("pressedScale", &Control::pressedScale);
    s.Field("disabledSprite", &Control::disabledSprite);
    s.Field("disabledTint", &Control::disabledTint);
    s.Action("SetInteractable", &Control::SetInteractable);
}

bool Control::TakesInput() const {
    return interactable && IsShown() && CanvasGroup::AllowsInteraction(Owner());
}

void Control::OnHidden() {
    // A control hidden in mid-press comes back at rest.
    pressed = false;
    pressChangedAt.reset();
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event)) return;
    pressed = true;
    pressChangedAt = Time::Real();
}

void Control::OnPointerUp(const PointerEvent&) {
    // `Accepts` is not asked, so a control that was locked during the press is still released.
    // Without an accepted press there is no rebound.
    if (std::exchange(pressed, false)) pressChangedAt = Time::Real();
}

void Control::Affect(WidgetState& state) const {
    if (!interactable) {
        state.tint = state.tint * disabledTint;
        state.spriteOverride = disabledSprite.Get();
    }
    // Hit tests see the control unsquashed, so its tap area does not move under the finger.
    const float squash = state.drawing ? Squash() : 0;
    if (squash == 0 || !Owner().Rectangle()) return;
    const Vec2 centre = Owner().Rectangle()->LocalRect().Center();
    const Vec2 scale = LerpUnclamped(Vec2(1), pressedScale, squash);
    // The offset keeps the centre in place: for centre (50, 20) and scale (0.96, 0.9) it is (2,
    // 2), and 48 + 2 is 50 again.
    state.toScreen = state.toScreen * Affine::Compose(centre - centre * scale, 0, scale);
}

void Control::PlaySound() const {
    PlayInterfaceSound(sound);
}

float Control::Squash() const {
    if (!pressChangedAt) return 0;
    const auto seconds = static_cast<float>(Time::Real() - *pressChangedAt);
    if (pressed) return Clamp01(seconds / kSquashSeconds);
    if (seconds > kReboundSeconds) return 0;
    // Starts at 1 and first crosses zero after about 0.06 seconds. By the cut-off at 0.4 seconds
    // less than 0.01 is left, so the end shows no jump.
    return std::exp(-kReboundDecayPerSecond * seconds) * std::cos(kReboundRadiansPerSecond * seconds);
}
