/*
 * Shows an image for two frames and hides it again, either started and left to itself through
 * `MakeFlash` or awaited through `MakeFlashCo`; each newly created flash takes over the shared
 * instance.
 */
#include "promo/share/FlashEffect.h"

#include "engine/base/Log.h"
#include "engine/object/Schema.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Image.h"

void FlashEffect::Describe(Schema<FlashEffect>& s) {
    s.Field("spriteIMG", &FlashEffect::spriteIMG);
    s.Action("MakeFlash", &FlashEffect::MakeFlash);
}

void FlashEffect::OnCreate() {
    *instance = Ref<FlashEffect>(this);
    if (!spriteIMG) spriteIMG = GetComponent<Image>();
}

void FlashEffect::OnDestroyed() {
    // An older flash that goes away must not clear a newer one's place.
    if (instance->Get() == this) *instance = {};
}

void FlashEffect::MakeFlash() {
    if (spriteIMG) spriteIMG->SetEnabled(true);
    StartRoutine(DisableFlash());
}

Routine FlashEffect::MakeFlashCo() {
    if (spriteIMG) spriteIMG->SetEnabled(true);
    co_await DisableFlash();
}

Routine FlashEffect::DisableFlash() {
    Log::Info("FLASHING SOUND");
    co_await NextFrame{};
    co_await NextFrame{};
    if (spriteIMG) spriteIMG->SetEnabled(false);
}
