/*
 * Runs the game's say dialog on top of the engine's: it sets font and volume before a line, shows
 * who speaks and on which side, and closes through an animation. `UpdateAlpha` drives opening and
 * closing from `IsBusy`, and counts the closing time in `delta` until the object can be switched
 * off. The animator is looked up when needed and may be absent, in which case the dialog works
 * without animations.
 */
#include "narrative/flowcharts/MarrowSayDialog.h"

#include "core/hub/Marrow.h"
#include "engine/animation/Animator.h"
#include "engine/flowchart/dialogs/Writer.h"
#include "engine/text/localization/Localization.h"
#include "engine/text/localization/TextHandle.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "narrative/actors/MarrowCharacter.h"
#include "narrative/actors/NActorActivityController.h"
#include "ui/audio/ToolAudioManager.h"

namespace {

constexpr std::string_view kOpenState = "open";
constexpr std::string_view kCloseState = "close";
constexpr std::string_view kSpeakerOnLeft = "CharLeft";
constexpr std::string_view kSpeakerOnRight = "CharRight";

}  // namespace

void MarrowSayDialog::Describe(Schema<MarrowSayDialog>& s) {
    s.Extends<SayDialog>();
    s.Field("characterNameBackground", &MarrowSayDialog::characterNameBackground);
    s.Field("setFont", &MarrowSayDialog::setFont);
    s.Field("MaterialId", &MarrowSayDialog::MaterialId);
    s.Field("UIAnimator", &MarrowSayDialog::UIAnimator);
}

void MarrowSayDialog::OnCreate() {
    SayDialog::OnCreate();
    FindAnimator();
    // Kept before `SetNameBackgroundColor` can change it, as that method returns to this colour
    // when there is no actor.
    if (characterNameBackground) originalColor = characterNameBackground->color;
}

void MarrowSayDialog::CheckContent(ContentCheck& check) {
    // The check does not rely on `OnCreate` having found the animator.
    FindAnimator();
    if (!UIAnimator) return;
    UIAnimator->ExpectStates(check, {kOpenState, kCloseState});
    UIAnimator->ExpectParameters(check, {kSpeakerOnLeft, kSpeakerOnRight});
}

void MarrowSayDialog::Say(SayLine line) {
    // Font and volume are set before the base class takes the line, so they already hold when it
    // starts.
    if (setFont) TextHandle(*storyText).UseFontOf(Localization::Get().CurrentLanguage(), MaterialId);
    SetWriterVolume();
    SayDialog::Say(std::move(line));
}

void MarrowSayDialog::SetCharacter(Ref<Character> character) {
    SayDialog::SetCharacter(character);
    marrowCharacter = character.As<::MarrowCharacter>();
    // Raised once `marrowCharacter` is set, so a listener that asks for it gets the new one. It is
    // raised for an empty character too.
    onCharacterSetup->Raise();
    // Such a character's name replaces the one that the base class has just set, so this must come
    // after it.
    if (marrowCharacter && marrowCharacter->IsSaveManagerValue)
        SetCharacterName(marrowCharacter->CharacterNameText, kWhite);
}

void MarrowSayDialog::SetWriterVolume() {
    const Ref<WriterAudio> audio = GetComponent<WriterAudio>();
    const Ref<ToolAudioManager> tool = Marrow::AudioManager();
    // Without a writer audio or an audio manager the volume stays as it is.
    if (audio && tool) audio->volume = tool->GetVolumeLevelForTrack(ACollectionGroup::SFX);
}

void MarrowSayDialog::PlayAnimation(std::string_view value) {
    if (UIAnimator) UIAnimator->Play(value);
}

void MarrowSayDialog::SetTrigger(std::string_view value) {
    if (UIAnimator) UIAnimator->SetTrigger(value);
}

void MarrowSayDialog::SetBool(std::string_view nameValue, bool value) {
    FindAnimator();
    if (UIAnimator) UIAnimator->SetBool(nameValue, value);
}

void MarrowSayDialog::SetDialogSide(std::string_view value) {
    // Both flags are written each time, so a change from left to right also clears the left.
    SetBool(kSpeakerOnLeft, value == "left");
    SetBool(kSpeakerOnRight, value == "right");
}

void MarrowSayDialog::SetNameBackgroundColor(Ref<NActorActivityController> actorActivity) {
    if (!characterNameBackground) return;
    characterNameBackground->color = actorActivity ? actorActivity->CharacterNarrativeColor() : originalColor;
}

void MarrowSayDialog::UpdateAlpha() {
    UpdateTargetAlpha(IsBusy());
    // A dialog that is wanted again while it closes starts over, even if its line took no time.
    if (targetAlpha > 0) {
        // Only a dialog caught in its closing state needs to be opened again here.
        if (UIAnimator && UIAnimator->IsInState(kCloseState)) PlayAnimation(kOpenState);
        // Zero marks that closing has not begun, so the next close plays its animation and gets
        // its full time.
        delta = 0;
    }
    // With a fade time the group stays opaque while the closing animation runs; without one the
    // alpha jumps to its target.
    canvasGroup->alpha = fadeDuration > 0 ? 1 : targetAlpha;
    if (targetAlpha > 0) return;

    // With no time to close in it goes at once: left active, it would keep the characters from taking taps.
    if (fadeDuration <= 0) return SetActive(false);
    // Plays on the first closing frame only, as `delta` then grows. With a `fadeDuration` of 0.5
    // and frames of 0.1 seconds, the dialog is switched off after about five frames.
    if (delta == 0) PlayAnimation(kCloseState);
    delta += Time::Delta();
    if (delta >= fadeDuration) SetActive(false);
}

void MarrowSayDialog::FindAnimator() {
    if (!UIAnimator) UIAnimator = GetComponentInChildren<Animator>();
}
