#pragma once

#include <string>

#include "engine/object/Callback.h"

class AudioClip;

/// One line for a say dialog, and how to say it.
struct SayLine {
    std::string text;
    bool clearPrevious = true;
    bool waitForInput = true;
    bool fadeWhenDone = true;
    bool stopVoiceover = true;
    bool waitForVO = false;
    Ref<AudioClip> voiceOverClip;
    /// Called exactly once: when the line is over, or when it is cut short.
    Callback<> onComplete;
};
