/*
 * Queues lines for one writer and fades the box in and out around them. `Say` records each line's
 * completion in `unfinished` and starts a routine that waits for the writer. A line ends through
 * `Complete` or `ResetWriter`, and both take the entry out before calling it, so it cannot run
 * twice. While entries remain the dialog counts as busy, and `LateTick` keeps it visible.
 */
#include "engine/flowchart/dialogs/SayDialog.h"

#include "engine/flowchart/Flowchart.h"
#include "engine/flowchart/dialogs/Character.h"
#include "engine/flowchart/dialogs/Writer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void SayDialog::Describe(Schema<SayDialog>& s) {
    s.Field("fadeDuration", &SayDialog::fadeDuration);
    s.Field("closeOtherDialogs", &SayDialog::closeOtherDialogs);
    s.Field("storyText", &SayDialog::storyText).Required();
    s.Field("nameText", &SayDialog::nameText);
    s.Field("namePlate", &SayDialog::namePlate);
    s.Field("characterImage", &SayDialog::characterImage);
}

void SayDialog::OnCreate() {
    activeSayDialogs->emplace_back(this);
    canvasGroup = Owner().GetOrAddComponent<CanvasGroup>();
    canvasGroup->alpha = 0;
    writer = GetComponent<Writer>();
}

void SayDialog::OnDestroyed() {
    std::erase(*activeSayDialogs, this);
}

void SayDialog::LateTick() {
    UpdateAlpha();
    // Follows the target and not the current alpha, so taps pass through as soon as the dialog
    // starts to fade out.
    canvasGroup->blocksRaycasts = targetAlpha > 0;
}

void SayDialog::Say(SayLine line) {
    SetActive(true);
    if (!writer || !IsShown()) {
        Log::Fault("{} cannot write \"{}\"", Owner().Name(), line.text);
        // The line is completed at once so that its caller does not wait forever; no start or end
        // is signalled.
        return line.onComplete();
    }
    // The arguments must copy `onComplete` before it is replaced below, or the caller's own
    // callback would be lost.
    const SayDialogEventArgs args = CreateEventArgs(line);
    SayDialogSignals::SignalStart(args);

    const int id = ++linesSaid;
    // Recorded before the routine starts, so that `Complete` finds the entry however soon the line
    // ends.
    unfinished[id] = WrapOnComplete(args);
    line.onComplete = Callback<>(this, [this, id] { Complete(id); });
    StartRoutine(DoSay(std::move(line)));
}

void SayDialog::ResetWriter() {
    StopAllRoutines();
    if (writer) writer->Stop();
    fadeWhenDone = true;
    // The map is emptied first, so a callback may say a new line here without having it cut short
    // by this loop.
    for (const auto& [id, onComplete] : std::exchange(unfinished, {})) onComplete();
}

void SayDialog::SetCharacter(Ref<Character> character) {
    *speakingCharacter = character;
    SetCharacterName(character ? character->DisplayName() : "", character ? character->NameColor() : kWhite);
}

void SayDialog::SetCharacterName(std::string name, Color color) {
    SetNameText(std::move(name));
    if (nameText) nameText->color = color;
}

void SayDialog::SetCharacterImage(Ref<Sprite> portrait) {
    if (!characterImage) return;
    characterImage->sprite = portrait;
    characterImage->Owner().SetActive(static_cast<bool>(portrait));
}

std::string SayDialog::NameText() const {
    return nameText ? nameText->text : "";
}

void SayDialog::SetNameText(std::string name) {
    if (namePlate) namePlate->SetActive(!name.empty());
    if (nameText) nameText->SetText(std::move(name));
}

void SayDialog::UpdateAlpha() {
    UpdateTargetAlpha(HasLines());
    // With a duration of 0.25 s, a frame of 0.05 s moves alpha by 0.2, so a full fade takes five
    // frames. A duration of 0 switches at once.
    const float step = fadeDuration > 0 ? Time::Delta() / fadeDuration : 1;
    canvasGroup->alpha = Clamp01(canvasGroup->alpha + (targetAlpha > 0 ? step : -step));
    if (targetAlpha == 0 && canvasGroup->alpha == 0) SetActive(false);
}

void SayDialog::UpdateTargetAlpha(bool busy) {
    // Uses the timer from the previous frame, which bridges short gaps between lines. At 0.05 s a
    // frame, the 0.1 s run out over two idle frames and the third lets the target fall to 0.
    targetAlpha = !busy && fadeWhenDone && fadeCoolDownTimer == 0 ? 0 : 1;
    fadeCoolDownTimer = busy ? kFadeCoolDownSeconds : std::max(fadeCoolDownTimer - Time::Delta(), 0.0f);
}

Routine SayDialog::DoSay(SayLine line) {
    co_await Until{[&] { return !writer->IsWriting(); }};
    // Waits for the line's turn, so that a queued line does not change the fade setting of the one
    // being written.
    OpenFor(line);
    co_await writer->Write(line);
}

SayDialogEventArgs SayDialog::CreateEventArgs(const SayLine& line) {
    return {this,
            writer,
            line.text,
            line.clearPrevious,
            line.waitForInput,
            line.fadeWhenDone,
            line.stopVoiceover,
            line.waitForVO,
            line.voiceOverClip,
            line.onComplete};
}

Callback<> SayDialog::WrapOnComplete(const SayDialogEventArgs& args) {
    return [args] {
        // Listeners hear of the end before the caller's callback can start the next line.
        SayDialogSignals::SignalEnd(args);
        args.OnComplete();
    };
}

void SayDialog::OpenFor(const SayLine& line) {
    fadeWhenDone = line.fadeWhenDone;
    if (!closeOtherDialogs) return;
    // Hiding a dialog completes its lines, and those callbacks may change the list, hence the copy
    // and the check for empty refs. A dialog on the same object is skipped, since hiding it would
    // hide this one.
    for (const Ref<SayDialog>& other : std::vector(*activeSayDialogs)) {
        if (other && &other->Owner() != &Owner()) other->SetActive(false);
    }
}

void SayDialog::Complete(int lineId) {
    if (const auto line = unfinished.extract(lineId)) line.mapped()();
}

void DialogInput::OnPointerClick(const PointerEvent& event) {
    const Ref<SayDialog> dialog = GetComponent<SayDialog>();
    if (!event.IsPrimary() || !dialog) return;
    // A dialog with lines has a writer, because `Say` records none without one.
    if (dialog->HasLines()) return dialog->GetWriter()->OnNextLineEvent();
    if (!Flowchart::AnyExecuting()) dialog->SetFadeWhenDone(true);
}
