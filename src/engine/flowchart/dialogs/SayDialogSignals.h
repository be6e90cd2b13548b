#pragma once

#include "engine/flowchart/dialogs/SayLine.h"
#include "engine/object/AppState.h"
#include "engine/object/Event.h"

class Character;
class Image;
class SayDialog;
class Sprite;
class Writer;
class WriterAudio;

/// What there is to know of one line said.
struct SayDialogEventArgs {
    /// Whoever is speaking now.
    Ref<::Character> Character() const;
    Ref<Image> CharacterImage() const;
    Ref<Sprite> ImageSprite() const;
    Ref<::WriterAudio> WriterAudio() const;
    std::string ToString() const;

    Ref<::SayDialog> SayDialog;
    Ref<::Writer> Writer;
    std::string TextToWrite;
    bool ClearPrevious = true;
    bool WaitForInput = true;
    bool FadeWhenDone = true;
    bool StopVoiceover = true;
    bool WaitForVO = false;
    Ref<AudioClip> VoiceOverClip;
    Callback<> OnComplete;
};

/// Tells of the start and the end of every line, in any say dialog.
struct SayDialogSignals {
    static inline PerApp<Event<const SayDialogEventArgs&>> Started;
    static inline PerApp<Event<const SayDialogEventArgs&>> Ended;

    static void SignalStart(const SayDialogEventArgs& args) { Started->Raise(args); }
    static void SignalEnd(const SayDialogEventArgs& args) { Ended->Raise(args); }
};
