#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "ui/audio/ACollection.h"

class AudioFoldersSO;

/// One entry of the audio database: a named clip, and how to play it.
class AudioPropertiesSO : public Asset {
public:
    static constexpr float kDefaultDecrement = 0.1f;

    static void Describe(Schema<AudioPropertiesSO>& s);

    void OnLoaded() override;
    void CheckContent(ContentCheck& check) override;

    int ID() const { return id; }
    int LocalID() const { return localID; }
    const std::string& UniqueID() const { return uniqueID; }
    /// Must equal the clip's asset name, by which a playing voice is found; left out, it is taken from the clip.
    const std::string& DataName() const { return dataName; }
    float Volume() const { return volume; }
    float Duration() const { return duration; }
    Ref<::AudioClip> AudioClip() const { return audioClip; }
    const std::string& AudioAddressableGuid() const { return audioAddressableGuid; }
    float SpatialBlend() const { return spatialBlend; }
    float Pitch() const { return pitch; }
    /// When this music replaces others, they lose this much volume every `Delay` seconds.
    float Decrement() const { return decrement; }
    float Delay() const { return delay; }
    float StartTime() const { return startTime; }
    bool IsLoop() const { return isLoop; }
    int Priority() const { return priority; }
    /// Whether an adaptive layer fades out when it is replaced.
    bool FadeExit() const { return fadeExit; }
    float MinDistance() const { return minDistance; }
    float MaxDistance() const { return maxDistance; }
    ACollectionGroup CollectionGroup() const { return collectionGroup; }

private:
    int id = 0;
    int localID = 0;
    std::string uniqueID;
    std::string dataName;
    float volume = 1;
    float fadeTime = 0;
    float duration = 0;
    Ref<::AudioClip> audioClip;
    std::string audioAddressableGuid;
    std::string audioPath;
    Vec3 audioPosition;
    float spatialBlend = 0;
    float pitch = 1;
    float decrement = kDefaultDecrement;
    float delay = 0;
    float startTime = 0;
    bool isLoop = false;
    int priority = AudioSource::kDefaultPriority;
    bool fadeExit = false;
    float minDistance = 1;
    float maxDistance = 500;
    ACollectionGroup collectionGroup = ACollectionGroup::SFX;
    Ref<AudioFoldersSO> parentFolder;
};
