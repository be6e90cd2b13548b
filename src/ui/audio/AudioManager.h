#pragma once

#include <deque>
#include <map>
#include <string>

#include "ui/audio/AMusicItem.h"
#include "ui/audio/AudioItemConfig.h"

class AudioMixer;

/// A group of the mixer.
struct TrackInfo {
    std::string Name;
    Ref<AudioMixerGroup> Group;
    RoutineHandle TrackFader;
};

/// Owns the game's voices, in three fixed sets (one-shots, looping music, adaptive layers), and the tracks' volumes.
/// Only `ToolAudioManager` calls it. A request that finds no free voice is dropped.
class AudioManager : public Component {
public:
    using VoiceCallback = Callback<AMusicItem&>;

    static void Describe(Schema<AudioManager>& s);

    void OnCreate() override;

    /// Each call adds a full set of voices and starts the ids afresh. Does nothing without a mixer.
    void InitializeAudioManagement();

    /// At once for a `fadeTime` of 0, else linearly in decibels over that much real time.
    void SetTrackVolume(std::string_view track, float decibels, float fadeTime);
    /// The lowest float for a name that is no track.
    float GetTrackVolume(std::string_view track) const;
    Ref<AudioMixerGroup> GetAudioGroupFromTrackName(std::string_view track) const;

    AudioId PlayOneShotSound(const AudioItemConfig& request);
    /// Also resets every voice that it looks at, which takes back those that were taken over.
    AudioId NewPlayOneShotSound(const AudioItemConfig& request);
    Routine PlayOneShotSoundDelayed(AudioItemConfig request, float seconds);
    /// Stops and frees a one-shot after `seconds` of game time.
    void StopSound(AudioId id, float seconds);

    /// Unless `forceAdditive`, the other tracks lose `decrement` of their volume every `delay` seconds, and each is
    /// handed to `onReplaced`.
    AudioId PlayMusicWithLoop(const AudioItemConfig& request, bool forceAdditive, float decrement, float delay,
                              float audioStartTime, const VoiceCallback& onReplaced = {});
    void StopMusic();
    void StopAudioItem(AMusicItem& voice);
    /// Frees a music voice, and leaves any other as it is.
    void ReleaseIfMusic(AMusicItem& voice);
    /// The voice is free from the first step.
    Routine FadeOutAudioItem(AMusicItem* voice, float step, float seconds);
    /// Music starts at its full volume; the routine lasts one frame.
    Routine FadeInAudioItem(AMusicItem* voice, float startTime);

    AudioId PlayAdaptiveSound(const AudioItemConfig& request, AudioId idToChange, float startTime, bool fadeExit);
    Routine StopAdativeSound(AudioId id, float seconds);

    /// The first music, adaptive or one-shot voice that holds the named entry's clip, busy or not.
    AMusicItem* GetAMusicItemOfCurrentAudioPlayingByName(std::string_view name);
    float GetCurrentTimeOfMusic(std::string_view name);
    float GetCurrentTimeOfMusic(AudioId id) const;
    /// Of an adaptive layer.
    float GetCurrentTimeOfItem(AudioId id) const;
    void ResetAudioSourceWithAudioProperties(std::string_view name);
    void PlayParentedSound(std::string_view name);
    /// Moves the voice under `parent`, and adds a voice to its set in its stead.
    void ChangeAudioObjectParentByName(std::string_view name, Ref<GameObject> parent);
    /// Upward starts the source from silence; downward ends by stopping it.
    Routine ChangeVolumeByTime(bool upward, Ref<AudioSource> source, float target, float fadeTime);
    Routine ChangeAudioWithInterpolation(std::string currentName, std::string newName, float fadeTime);

private:
    template <class Items>
    static auto FirstFree(Items& items) -> decltype(&items.front()) {
        const auto found = std::ranges::find_if(items, &AMusicItem::IsFree);
        return found == items.end() ? nullptr : &*found;
    }

    void OnSceneLoaded();
    void CreateMarrowAudioPoolItem();
    void CreateMarrowMusicItem(int index);
    void CreateAdaptiveSound();
    void Equip(AMusicItem& voice, std::string objectName);
    Routine SetTrackVolumeInternal(std::string track, float decibels, float fadeTime);

    bool CanPlay(const AudioItemConfig& request);
    /// Gives the voice the request and a new id.
    void Assign(AMusicItem& voice, const AudioItemConfig& request);
    AudioId ConfigurePoolObject(AudioPoolItem& voice, const AudioItemConfig& request);
    Routine StopSoundDelayed(AudioId id, float seconds, bool clearClip, Callback<> finished);

    /// False when `clip` is playing already.
    bool FadeOutMusicFor(Ref<AudioClip> clip, float decrement, float delay, const VoiceCallback& onReplaced);
    void BeginFadeOut(AMusicItem& voice, float step, float seconds);

    AudioId ConfigureAdaptiveItem(AMusicItem& voice, const AudioItemConfig& request, float startTime, bool fadeExit);
    /// Null once the layer has ended, even if its voice has gone on to another.
    AMusicItem* LiveLayer(AudioId id) const;
    Routine FadeAditiveSound(AudioId id, float step);

    void HandleAudioChange(AMusicItem& voice, Ref<GameObject> parent);

    Ref<AudioMixer> _mixer;
    int _maxSounds = 10;
    int _maxAdaptiveSounds = 4;
    std::map<std::string, TrackInfo, std::less<>> _tracks;
    // Voices are kept in deques, so that they stay where they are while the sets grow.
    std::deque<AudioPoolItem> _pool;
    std::map<AudioId, AudioPoolItem*> _activePool;
    AudioId _idGiver = 0;
    Ref<GameObject> _listenerPos;
    std::deque<AudioPoolItem> _musicSources;
    std::deque<AMusicItem> _adaptiveMusicSources;
    std::map<AudioId, AMusicItem*> _activeAdativeSources;
};
