#pragma once

#include <string_view>

#include "core/hub/MarrowToolManager.h"
#include "ui/audio/ACollection.h"
#include "ui/audio/AMusicItem.h"

class AudioManager;
class AudioPropertiesSO;
struct AudioItemConfig;

/// How the game makes sound: it plays entries of the audio database by name, and sets the two volumes.
/// Take the names from ui/audio/Sounds.h, which also has the short way to play an effect.
///
/// An unknown name plays nothing and gives the id 0. With no audio manager set, every call does nothing.
class ToolAudioManager : public MarrowToolManager {
public:
    static void Describe(Schema<ToolAudioManager>& s);
    static inline PerApp<Event<>> OnAudioManagerInitialized;

    /// Makes the voices and applies the player's stored levels.
    void Init() override;

    void SetVolumeLevelForTrack(ACollectionGroup group, float decibels, float fadeTime = 0);
    /// `level` is an amplitude: 0.5 is about -6 dB.
    void SetNormalizedVolumeLevelForTrack(ACollectionGroup group, float level, float fadeTime = 0);
    /// The player's stored setting, 0 to 1; 0 when there is none.
    float GetVolumeLevelForTrack(ACollectionGroup group) const;
    /// The mixer's decibels.
    float GetVolumeForTrack(ACollectionGroup group) const;

    void PlaySoundOneShotByName(std::string_view name, bool clearClip = true);
    void PlaySFXByName(std::string_view name) { PlaySoundOneShotByName(name); }
    void PlaySoundOneShotByNameAndFolder(std::string_view folder, std::string_view name);
    /// `finished` runs when the voice is freed, and never if none was to be had.
    AudioId PlaySoundWithCallback(std::string_view name, Callback<> finished);
    AudioId PlayAudioClip(Ref<AudioClip> clip);
    /// Unless `forceAdditive`, the other loops fade out.
    AudioId PlaySoundWithLoopByName(std::string_view name, bool forceAdditive = false);
    AudioId PlaySoundWithLoopByNameAndFolder(std::string_view folder, std::string_view name, bool forceAdditive);
    AudioId PlayAdaptiveSound(std::string_view name, AudioId audioToReplace);

    /// With `clearClip`, a music voice is free again.
    void StopCurrentAudioPlaying(std::string_view name, bool clearClip);
    void StopCurrentSFXPlaying(std::string_view name);
    void StopMusic();
    /// Stops the adaptive layer or one-shot of that id.
    void StopAdaptiveSound(AudioId id, float seconds);

    Ref<AudioSource> GetAudioSourceOfAudioPlayingByName(std::string_view name) const;
    float GetCurrentTimeForMusic(std::string_view name) const;
    float GetCurrentTimeForAdaptiveAudio(AudioId id) const;
    void ChangeVolumeOfCurrentAudioPlaying(std::string_view name, bool upward, float target, float fadeTime);
    void ChangeMusicWithInterpolation(std::string_view currentName, std::string_view newName, float fadeTime);
    void ResetAudioSourceWithAudioProperties(std::string_view name);
    void ChangeAudioObjectParentByName(std::string_view name, Ref<GameObject> parent);
    void PlayNewParentedSound(std::string_view name);
    /// These hand over a stopped voice that holds the sound, under `parent`.
    Ref<AudioSource> SetSFXAudioObjectInNewParent(std::string_view name, Ref<GameObject> parent);
    Ref<AudioSource> SetMusicAudioObjectInNewParent(std::string_view name, Ref<GameObject> parent, bool forceAdditive);

    // The older calls. Each works, ignores its collection, and logs an error that it is obsolete.

    void PlaySoundFromCollection(ACollectionType collection, std::string_view name);
    void PlaySoundFromCollection(std::string_view collection, std::string_view name);
    void PlaySFXByName(ACollectionType collection, std::string_view name);
    AudioId PlayMusic(std::string_view name);
    AudioId PlayLoopedSoundFromCollection(std::string_view collection, std::string_view name);
    AudioId PlayLoopedSoundFromCollection(ACollectionType collection, std::string_view name);
    void StopLoopedSound(AudioId id, float seconds);

private:
    AudioItemConfig RequestFor(const AudioPropertiesSO& entry) const;
    AudioId PlayOnce(Ref<AudioPropertiesSO> entry, bool clearClip, Callback<> finished = {});
    AudioId PlayLooping(Ref<AudioPropertiesSO> entry, bool forceAdditive);
    AMusicItem* VoiceOf(std::string_view name) const;
    Ref<AudioSource> HandOver(std::string_view name, Ref<GameObject> parent);

    Ref<AudioManager> _aManager;
};
