/*
 * Types a line of dialogue into a text and keeps a coroutine waiting until the line is over.
 * `Write` starts the line, then waits in turn for the typewriter, for the voice-over if the line
 * asks for it, and for the player, before it stops and calls `onComplete`. The player's tap comes
 * from outside the routine: `OnNextLineEvent` sets `inputFlag`, which the last wait polls.
 * `WriterAudio` is optional and plays either the voice-over or beeps.
 */
#include "engine/flowchart/dialogs/Writer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/flowchart/dialogs/Typewriter.h"
#include "engine/widgets/Text.h"

namespace {

constexpr double kSecondsBetweenBeeps = 0.07;

}  // namespace

void WriterAudio::Describe(Schema<WriterAudio>& s) {
    s.Field("volume", &WriterAudio::volume);
    s.Field("beepSound", &WriterAudio::beepSound);
}

void WriterAudio::OnCreate() {
    source = Owner().GetOrAddComponent<AudioSource>();
}

void WriterAudio::OnLineStart(Ref<AudioClip> voiceOver) {
    // The volume is set even for a line without a voice-over, because the beeps go through the
    // same source.
    source->SetVolume(volume);
    if (!voiceOver) return;
    source->SetClip(voiceOver);
    source->Play();
}

void WriterAudio::OnGlyph(char32_t character) {
    // Spaces and control characters, up to U+0020, stay silent. At 45 characters a second the
    // letters come about 0.022 s apart, so a gap of 0.07 s lets roughly every fourth one beep.
    if (!beepSound || character <= U' ' || IsPlayingVoiceover() || Time::Real() < nextBeepAt) return;
    nextBeepAt = Time::Real() + kSecondsBetweenBeeps;
    source->PlayOneShot(beepSound);
}

void WriterAudio::StopVoiceover() {
    if (IsPlayingVoiceover()) source->Stop();
}

bool WriterAudio::IsPlayingVoiceover() const {
    return source && source->IsPlaying();
}

void Writer::Describe(Schema<Writer>& s) {
    s.Field("targetText", &Writer::targetText).Required();
    s.Field("continueMark", &Writer::continueMark);
    s.Field("writingSpeed", &Writer::writingSpeed);
}

void Writer::OnCreate() {
    typewriter = targetText->Owner().GetOrAddComponent<Typewriter>();
    if (const Ref<WriterAudio> audio = AttachedWriterAudio())
        typewriter->onCharacterVisible.Add(audio.Get(), &WriterAudio::OnGlyph);
}

void Writer::LateTick() {
    if (continueMark) continueMark->SetActive(isWriting && isWaitingForInput);
}

Routine Writer::Write(SayLine line) {
    const Ref<WriterAudio> audio = AttachedWriterAudio();
    StartLine(line);
    if (audio) audio->OnLineStart(line.voiceOverClip);
    co_await Until{[&] { return !typewriter->IsShowingText(); }};
    if (line.waitForVO && audio) co_await Until{[&] { return !audio->IsPlayingVoiceover(); }};

    // The tap that completed the line does not also end it.
    inputFlag = false;
    isWaitingForInput = line.waitForInput;
    co_await Until{[&] { return !line.waitForInput || inputFlag; }};

    if (line.stopVoiceover && audio) audio->StopVoiceover();
    // Stopping first means that the callback finds `IsWriting()` false, with `End` already raised.
    Stop();
    line.onComplete();
}

void Writer::Stop() {
    // The end of `Write`, `OnHidden` and outside callers can all get here, so the exchange turns a
    // repeated call into nothing.
    if (!std::exchange(isWriting, false)) return;
    if (typewriter) typewriter->SkipTypewriter();
    isWaitingForInput = false;
    OnWriterState->Raise(*this, WriterState::End);
}

void Writer::OnNextLineEvent() {
    if (!isWriting) return;
    inputFlag = true;
    NotifyInput();
    typewriter->SkipTypewriter();
}

void Writer::StartLine(const SayLine& line) {
    targetText->SetText(line.clearPrevious ? line.text : targetText->text + line.text);
    if (writingSpeed > 0) typewriter->charactersPerSecond = writingSpeed;
    typewriter->StartShowingText(line.clearPrevious ? 0 : typewriter->CharacterCount());
    // Both flags are set before the event, so a listener to `Start` already sees the new state.
    isWriting = true;
    isWaitingForInput = false;
    OnWriterState->Raise(*this, WriterState::Start);
}
