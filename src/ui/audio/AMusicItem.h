#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "engine/audio/AudioSource.h"

/// Names one play of a sound. 0 means that nothing was played.
using AudioId = std::uint64_t;

/// One of the audio manager's voices: an audio source on an object of its own.
struct AMusicItem {
    /// False for good once a taken-over voice has been destroyed with its new parent.
    bool IsFree() const { return source && !Playing; }
    /// Puts the object back under `Parent`, at the world's origin.
    void Reset() const;

    /// Busy, whether or not it can be heard.
    bool Playing = false;
    Ref<AudioSource> source;
    Ref<GameObject> Parent;
    /// A one-shot's stop step, a music voice's start or fade-out, an adaptive voice's release.
    RoutineHandle Corutine;
    /// The fade-out that an adaptive layer has ready for when it is replaced.
    std::optional<Routine> FadeCorutine;
    AudioId ID = 0;
    std::shared_ptr<const void> asyncOperationHandle;
};

/// A one-shot or music voice.
struct AudioPoolItem : AMusicItem {
    float Unimportance = std::numeric_limits<float>::max();
};
