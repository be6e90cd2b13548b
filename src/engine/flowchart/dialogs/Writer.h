#pragma once

#include "engine/flowchart/dialogs/SayLine.h"
#include "engine/scene/Component.h"

class AudioSource;
class Text;
class Typewriter;

enum class WriterState { Start, End };

/// The sounds of a writer: a blip for the letters, or a voice-over in their place.
class WriterAudio final : public Component {
public:
    static void Describe(Schema<WriterAudio>& s);

    void OnCreate() override;

    void OnLineStart(Ref<AudioClip> voiceOver);
    void OnGlyph(char32_t character);
    void StopVoiceover();
    bool IsPlayingVoiceover() const;

    float volume = 1;

private:
    Ref<AudioClip> beepSound;
    Ref<AudioSource> source;
    double nextBeepAt = 0;
};

/// Puts a line into a text and waits for the player: one tap completes the line, the next goes on.
class Writer : public Component {
public:
    static void Describe(Schema<Writer>& s);
    /// Raised for every writer.
    static inline PerApp<Event<Writer&, WriterState>> OnWriterState;
    static inline PerApp<Event<Writer&>> OnWriterInput;

    void OnCreate() override;
    void OnHidden() override { Stop(); }
    void LateTick() override;

    /// Calls the line's `onComplete` if it gets to the end.
    Routine Write(SayLine line);
    /// Gives up the line, whose routine the caller stops.
    void Stop();
    /// The player has tapped to go on.
    virtual void OnNextLineEvent();

    /// From the start of a line to its end, the wait for the player included.
    bool IsWriting() const { return isWriting; }
    bool IsWaitingForInput() const { return isWaitingForInput; }
    Ref<WriterAudio> AttachedWriterAudio() const { return GetComponent<WriterAudio>(); }

protected:
    void NotifyInput() { OnWriterInput->Raise(*this); }

    /// Characters a second. At 0 the pace is left to the `Typewriter` on the text.
    float writingSpeed = 45;
    bool inputFlag = false;
    bool isWaitingForInput = false;

private:
    void StartLine(const SayLine& line);

    Ref<Text> targetText;
    /// Shown while the writer waits for a tap.
    Ref<GameObject> continueMark;
    Ref<Typewriter> typewriter;
    bool isWriting = false;
};
