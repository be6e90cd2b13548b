/*
 * Keeps a say dialog busy until the player has tapped a fully shown text. The writer's Start state
 * begins the hold, the typewriter reports when all is shown, and taps reach the player class
 * through the writer's input event. The dialog reads the same `isTyping` flag to tell whether it
 * is busy.
 */
#include "dialogue/say/MarrowTypanim.h"

void MarrowFlowtaleTypanimPlayer::OnCreate() {
    onTextShowed.Add(this, [this] { typewriterFinished = true; });
}

void MarrowFlowtaleTypanimPlayer::OnStartFlowtaleTypewriter() {
    typewriterStarted = true;
    typewriterFinished = false;
    isTyping = true;
}

void MarrowFlowtaleTypanimPlayer::ResetTypewriter() {
    // `typewriterFinished` is left alone, as only the start of a line clears it.
    typewriterStarted = false;
    isTyping = false;
}

void MarrowTypanimWriter::Describe(Schema<MarrowTypanimWriter>& s) {
    s.Extends<Writer>();
    s.Field("textAnimator", &MarrowTypanimWriter::textAnimator).Required();
}

void MarrowTypanimWriter::OnCreate() {
    Writer::OnCreate();
    writingSpeed = 0;
    OnWriterInput->Add(this, &MarrowTypanimWriter::OnFlowtaleWriterInput);
    textAnimator->onTextShowed.Add(this, [this] { isWaitingForInput = true; });
}

void MarrowTypanimWriter::OnNextLineEvent() {
    inputFlag = true;
    // Between lines the tap only sets the flag, since there is no text to skip or release.
    if (textAnimator->IsTyping()) NotifyInput();
}

void MarrowTypanimWriter::OnFlowtaleWriterInput() {
    // A tap during typing shows the rest of the text, and the next one, after all is shown, ends
    // the hold.
    if (textAnimator->TypewriterFinished()) return textAnimator->ResetTypewriter();
    textAnimator->SkipTypewriter();
}

void MarrowTypanimSayDialog::Describe(Schema<MarrowTypanimSayDialog>& s) {
    s.Extends<MarrowSayDialog>();
    s.Field("textAnimator", &MarrowTypanimSayDialog::textAnimator).Required();
}

void MarrowTypanimSayDialog::OnCreate() {
    MarrowSayDialog::OnCreate();
    Writer::OnWriterState->Add(this, &MarrowTypanimSayDialog::OnFlowtaleWriterStates);
}

Routine MarrowTypanimSayDialog::DoSay(SayLine line) {
    // Finishes a text that is still held before the new line begins.
    if (textAnimator->IsTyping()) textAnimator->SkipTypewriter();
    // Cleared in this function's own copy of the line, so the base dialog receives no clip to
    // play.
    line.voiceOverClip = nullptr;
    co_await MarrowSayDialog::DoSay(line);
}

void MarrowTypanimSayDialog::OnFlowtaleWriterStates(Writer& /*anyWriter*/, WriterState writerState) {
    if (writerState == WriterState::Start) return textAnimator->OnStartFlowtaleTypewriter();
    // A line that ends with no tap would otherwise hold the dialog open for good.
    textAnimator->ResetTypewriter();
}
