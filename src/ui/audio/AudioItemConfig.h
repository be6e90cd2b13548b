#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"

/// A request to the audio manager to play a clip.
struct AudioItemConfig {
    bool operator==(const AudioItemConfig& other) const;
    std::size_t Hash() const;
    std::string ToString() const;

    /// The name of a mixer group.
    std::string track;
    Ref<AudioClip> clip;
    Vec2 position{0, 0};
    float volume = 1;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    int priority = AudioSource::kDefaultPriority;
    bool loop = false;
    /// Without it a one-shot's voice stays busy, clip and all, for the caller to take over.
    bool clearClip = true;
    Callback<> finishedCallback;
    /// The load that the clip came from, if any. The voice holds on to it.
    std::shared_ptr<const void> operationHandle;
};
