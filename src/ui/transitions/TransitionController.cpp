/*
 * Runs a fade as a routine that moves fadeValue to 1 or 0 frame by frame and copies it to the
 * material's threshold. Input goes off when the routine sets to work and comes back a frame after
 * the callback. One handle holds the running fade, so two never write the value in turn. The
 * setters keep a copy of each setting and change the same material.
 */
#include "ui/transitions/TransitionController.h"

#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "ui/transitions/TransitionMaterial.h"

void TransitionController::Describe(Schema<TransitionController>& s) {
    s.Field("fadeValue", &TransitionController::fadeValue);
    s.Field("fadeMaterial", &TransitionController::fadeMaterial);
    s.Field("textureToStartWith", &TransitionController::textureToStartWith);
    s.Field("pingPong", &TransitionController::pingPong);
    s.Action("ForceTransition", &TransitionController::ForceTransition);
}

void TransitionController::OnCreate() {
    if (!fadeMaterial) fadeMaterial = TransitionMaterial::LoadShared();
    if (!fadeMaterial) return;
    // Scenes share this material, so it may still carry the threshold that another scene left.
    fadeMaterial->threshold = 0;
    fadeMaterial->cutoff = fadeValue;
    fadeMaterial->transitionTexture.sprite = textureToStartWith;
    for (TransitionMaterial::Texture* texture : {&fadeMaterial->transitionTexture, &fadeMaterial->patternTexture}) {
        // Makes the tiles about square: on a 16:9 screen, 9 repeats up give 16 across.
        texture->scale.x = Service<Screen>().Aspect() * texture->scale.y;
    }
}

void TransitionController::FadeIn(float speed, Callback<> callback) {
    StartFade(true, speed, std::move(callback));
}

void TransitionController::FadeOut(float speed, Callback<> callback) {
    StartFade(false, speed, std::move(callback));
}

void TransitionController::ForceTransition() {
    SetFadeValue(1);
}

void TransitionController::StartFade(bool covering, float seconds, Callback<> callback) {
    fadeRoutine.Stop();
    fadeRoutine = StartRoutine(Fade(covering, seconds, std::move(callback)));
}

Routine TransitionController::Fade(bool covering, float seconds, Callback<> callback) {
    co_await EndOfFrame{};
    SuspendInput();
    // Covering takes the light parts first. For uncovering, the dark parts rank first, so the
    // light ones are the first to clear as the threshold falls: the sweep passes on instead of
    // turning back.
    if (fadeMaterial && !pingPong) fadeMaterial->negative = covering;

    float progress = 0;
    while (covering ? fadeValue < 1 : fadeValue > 0) {
        // Clamping lands the last step exactly on 1 or 0, which ends the loop: 2 seconds in
        // half-second frames give 0.25, 0.5, 0.75, 1. A duration of 0 takes a single step.
        progress = seconds > 0 ? Clamp01(progress + Time::Delta() / seconds) : 1;
        SetFadeValue(covering ? progress : 1 - progress);
        co_await NextFrame{};
    }
    (covering ? EndFadeIn : EndFadeOut).Raise();
    RunGuarded("fade callback", callback);

    // If the callback starts another fade, as CameraFade's does, this routine is stopped here, and
    // input stays off until the later fade ends.
    co_await NextFrame{};
    ResumeInput();
}

void TransitionController::SetFadeValue(float value) {
    fadeValue = value;
    if (fadeMaterial) fadeMaterial->threshold = value;
}

void TransitionController::SuspendInput() {
    const Ref<EventSystem> current = EventSystem::Current();
    // A fade that replaces another keeps the object that the first one switched off, so that
    // ResumeInput can switch it on again.
    if (!eventSystemObj && current) eventSystemObj = &current->Owner();
    if (eventSystemObj) eventSystemObj->SetActive(false);
}

// A scene that was loaded behind the cover may have brought an event system of its own.
void TransitionController::ResumeInput() {
    if (!eventSystemObj) return;
    eventSystemObj->SetActive(true);
    for (const Ref<EventSystem>& system : FindObjectsOfType<EventSystem>()) {
        if (system && eventSystemObj != &system->Owner()) system->Owner().Destroy();
    }
}

void TransitionController::SetFadeMaterial(Ref<TransitionMaterial> material) {
    fadeMaterial = material;
    // Keeps the screen as covered as it was. The new material's textures, border and colours stay
    // its own.
    SetFadeValue(fadeValue);
}

void TransitionController::SetTransitionTexture(Ref<Sprite> texture) {
    transitionTexture = texture;
    if (fadeMaterial) fadeMaterial->transitionTexture.sprite = texture;
}

void TransitionController::SetPatternTexture(Ref<Sprite> texture) {
    patternTexture = texture;
    if (fadeMaterial) fadeMaterial->patternTexture.sprite = texture;
}

void TransitionController::SetFadeBorder(float border) {
    fadeBorder = border;
    if (fadeMaterial) fadeMaterial->fadeBorder = border;
}

void TransitionController::SetNegative(bool value) {
    negative = value;
    if (fadeMaterial) fadeMaterial->negative = value;
}

void TransitionController::SetTransitionColor(Color color) {
    transitionColor = color;
    if (fadeMaterial) fadeMaterial->color = color;
}

void TransitionController::SetUseColor(bool value) {
    useColor = value;
    if (fadeMaterial) fadeMaterial->useColor = value;
}
