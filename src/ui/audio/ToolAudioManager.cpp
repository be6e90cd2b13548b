/*
 * Turns requests by name into calls on `_aManager`, which does the actual playing. A play call
 * looks the name up in `AudioDatabase`, copies the entry's settings into an `AudioItemConfig` and
 * passes that on; the stop, volume and parent calls find a sound that is already playing by its
 * name or id. Volumes are set per track, and a track is known by the enum name of its group.
 * `Init` has to run before sounds are played, since it prepares the manager.
 */
#include "ui/audio/ToolAudioManager.h"

#include "device/Preferences.h"
#include "engine/audio/AudioMixer.h"
#include "ui/audio/AudioDatabase.h"
#include "ui/audio/AudioManager.h"

namespace {

// A bare clip has no database entry to take a volume from, so `PlayAudioClip` uses this one.
constexpr float kLooseClipVolume = 0.6f;

void LogObsolete(std::string_view signature, std::string_view replacement) {
    Log::Error("'ToolAudioManager.{}' is obsolete: 'Use {} instead.'", signature, replacement);
}

}  // namespace

void ToolAudioManager::Describe(Schema<ToolAudioManager>& s) {
    s.Field("_aManager", &ToolAudioManager::_aManager);
    // The template arguments pick the overload that takes just a name; the address alone would be
    // ambiguous.
    s.Action<void, ToolAudioManager, std::string_view>("PlaySFXByName", &ToolAudioManager::PlaySFXByName);
    s.Action("StopMusic", &ToolAudioManager::StopMusic);
}

// The manager is initialized before the levels are set on its tracks, and the event comes last, so
// listeners find both done. Without a manager the event is not raised.
void ToolAudioManager::Init() {
    if (!_aManager) return;
    _aManager->InitializeAudioManagement();
    for (const ACollectionGroup group : {ACollectionGroup::MUSIC, ACollectionGroup::SFX}) {
        // The stored level moves linearly along the decibel scale: 0 is silence, 1 is 0 dB and 0.5
        // lies halfway between in decibels. A missing preference counts as 1.
        SetVolumeLevelForTrack(group,
                               Lerp(AudioMixerGroup::kSilentDecibels, 0.0f, Prefs().GetFloat(EnumName(group), 1)));
    }
    OnAudioManagerInitialized->Raise();
}

void ToolAudioManager::SetVolumeLevelForTrack(ACollectionGroup group, float decibels, float fadeTime) {
    if (_aManager) _aManager->SetTrackVolume(EnumName(group), decibels, fadeTime);
}

void ToolAudioManager::SetNormalizedVolumeLevelForTrack(ACollectionGroup group, float level, float fadeTime) {
    // An amplitude of 1 gives 0 dB and 0.1 gives -20 dB. Zero and negative levels take the silent
    // value, because their logarithm is not a finite number.
    SetVolumeLevelForTrack(group, level > 0 ? 20 * std::log10(level) : AudioMixerGroup::kSilentDecibels, fadeTime);
}

float ToolAudioManager::GetVolumeLevelForTrack(ACollectionGroup group) const {
    return Prefs().GetFloat(EnumName(group));
}

float ToolAudioManager::GetVolumeForTrack(ACollectionGroup group) const {
    return _aManager ? _aManager->GetTrackVolume(EnumName(group)) : 0;
}

// Collects what one-shots, loops and adaptive sounds have in common. The position is that of this
// object at the time of the call; `clearClip` and the callback are left for `PlayOnce` to fill in.
AudioItemConfig ToolAudioManager::RequestFor(const AudioPropertiesSO& entry) const {
    return {.track = EnumName(entry.CollectionGroup()),
            .clip = entry.AudioClip(),
            .position = Owner().Position(),
            .volume = entry.Volume(),
            .spatialBlend = entry.SpatialBlend(),
            .minDistance = entry.MinDistance(),
            .maxDistance = entry.MaxDistance()};
}

AudioId ToolAudioManager::PlayOnce(Ref<AudioPropertiesSO> entry, bool clearClip, Callback<> finished) {
    // This also covers a name that the database does not know. `finished` is then dropped without
    // being run.
    if (!_aManager || !entry) return 0;
    AudioItemConfig request = RequestFor(*entry);
    request.clearClip = clearClip;
    request.finishedCallback = std::move(finished);
    return _aManager->PlayOneShotSound(request);
}

AudioId ToolAudioManager::PlayLooping(Ref<AudioPropertiesSO> entry, bool forceAdditive) {
    if (!_aManager || !entry) return 0;
    // A decrement of zero or less in the entry means that it has none of its own, so the default
    // is used.
    const float decrement = entry->Decrement() > 0 ? entry->Decrement() : AudioPropertiesSO::kDefaultDecrement;
    return _aManager->PlayMusicWithLoop(RequestFor(*entry), forceAdditive, decrement, entry->Delay(),
                                        entry->StartTime());
}

void ToolAudioManager::PlaySoundOneShotByName(std::string_view name, bool clearClip) {
    PlayOnce(AudioDatabase::GetAudioByAudioName(name), clearClip);
}

void ToolAudioManager::PlaySoundOneShotByNameAndFolder(std::string_view folder, std::string_view name) {
    // Unlike `PlaySoundOneShotByName`, this leaves the caller no choice about `clearClip`.
    PlayOnce(AudioDatabase::GetAudioByFolderNameAndAudioName(folder, name), true);
}

AudioId ToolAudioManager::PlaySoundWithCallback(std::string_view name, Callback<> finished) {
    return PlayOnce(AudioDatabase::GetAudioByAudioName(name), true, std::move(finished));
}

// Bypasses the database: the clip goes to the SFX track with a fixed volume and a spatial blend of
// 1, and the distances keep the defaults of `AudioItemConfig`.
AudioId ToolAudioManager::PlayAudioClip(Ref<AudioClip> clip) {
    if (!_aManager) return 0;
    return _aManager->PlayOneShotSound({.track = EnumName(ACollectionGroup::SFX),
                                        .clip = clip,
                                        .position = Owner().Position(),
                                        .volume = kLooseClipVolume,
                                        .spatialBlend = 1});
}

AudioId ToolAudioManager::PlaySoundWithLoopByName(std::string_view name, bool forceAdditive) {
    return PlayLooping(AudioDatabase::GetAudioByAudioName(name), forceAdditive);
}

AudioId ToolAudioManager::PlaySoundWithLoopByNameAndFolder(std::string_view folder, std::string_view name,
                                                           bool forceAdditive) {
    return PlayLooping(AudioDatabase::GetAudioByFolderNameAndAudioName(folder, name), forceAdditive);
}

AudioId ToolAudioManager::PlayAdaptiveSound(std::string_view name, AudioId audioToReplace) {
    const Ref<AudioPropertiesSO> entry = AudioDatabase::GetAudioByAudioName(name);
    if (!_aManager || !entry) return 0;
    // The start time and the exit fade come from the new entry, not from the sound it replaces.
    return _aManager->PlayAdaptiveSound(RequestFor(*entry), audioToReplace, entry->StartTime(), entry->FadeExit());
}

// A result that is not null also proves that `_aManager` is set, so callers that have checked the
// voice may use the manager without another test.
AMusicItem* ToolAudioManager::VoiceOf(std::string_view name) const {
    return _aManager ? _aManager->GetAMusicItemOfCurrentAudioPlayingByName(name) : nullptr;
}

void ToolAudioManager::StopCurrentAudioPlaying(std::string_view name, bool clearClip) {
    AMusicItem* voice = VoiceOf(name);
    if (!voice) return;
    voice->source->Stop();
    // A voice stopped without `clearClip` keeps its clip, which `HandOver` relies on to give away
    // a source that still holds the sound.
    if (!clearClip) return;
    voice->source->SetClip({});
    _aManager->ReleaseIfMusic(*voice);
}

// Clears the clip in any case but, unlike `StopCurrentAudioPlaying`, does not offer the voice back
// through `ReleaseIfMusic`.
void ToolAudioManager::StopCurrentSFXPlaying(std::string_view name) {
    const AMusicItem* voice = VoiceOf(name);
    if (!voice) return;
    if (!voice->source) return Log::Error("NO SFX NAMED {} IS NOT PLAYING", name);
    voice->source->Stop();
    voice->source->SetClip({});
}

void ToolAudioManager::StopMusic() {
    if (_aManager) _aManager->StopMusic();
}

void ToolAudioManager::StopAdaptiveSound(AudioId id, float seconds) {
    if (!_aManager) return;
    // The id may belong to a one-shot or to an adaptive layer, so both ways of stopping are tried
    // with the same fade time.
    _aManager->StopSound(id, seconds);
    _aManager->StartRoutine(_aManager->StopAdativeSound(id, seconds));
}

Ref<AudioSource> ToolAudioManager::GetAudioSourceOfAudioPlayingByName(std::string_view name) const {
    const AMusicItem* voice = VoiceOf(name);
    return voice ? voice->source : nullptr;
}

float ToolAudioManager::GetCurrentTimeForMusic(std::string_view name) const {
    return _aManager ? _aManager->GetCurrentTimeOfMusic(name) : 0;
}

float ToolAudioManager::GetCurrentTimeForAdaptiveAudio(AudioId id) const {
    return _aManager ? _aManager->GetCurrentTimeOfItem(id) : 0;
}

void ToolAudioManager::ChangeVolumeOfCurrentAudioPlaying(std::string_view name, bool upward, float target,
                                                         float fadeTime) {
    if (const Ref<AudioSource> source = GetAudioSourceOfAudioPlayingByName(name)) {
        // `_aManager` needs no check here, since a source can be found only through it.
        StartRoutine(_aManager->ChangeVolumeByTime(upward, source, target, fadeTime));
    }
}

void ToolAudioManager::ChangeMusicWithInterpolation(std::string_view currentName, std::string_view newName,
                                                    float fadeTime) {
    if (!_aManager) return;
    // The names are copied into strings because the routine can go on after this call returns,
    // when the caller's views may no longer be valid.
    StartRoutine(_aManager->ChangeAudioWithInterpolation(std::string(currentName), std::string(newName), fadeTime));
}

void ToolAudioManager::ResetAudioSourceWithAudioProperties(std::string_view name) {
    if (_aManager) _aManager->ResetAudioSourceWithAudioProperties(name);
}

void ToolAudioManager::ChangeAudioObjectParentByName(std::string_view name, Ref<GameObject> parent) {
    if (_aManager) _aManager->ChangeAudioObjectParentByName(name, parent);
}

void ToolAudioManager::PlayNewParentedSound(std::string_view name) {
    if (_aManager) _aManager->PlayParentedSound(name);
}

Ref<AudioSource> ToolAudioManager::SetSFXAudioObjectInNewParent(std::string_view name, Ref<GameObject> parent) {
    // Playing the sound is the way to get a voice that holds its clip; `HandOver` stops it
    // straight away. `clearClip` is false so that the clip is not asked to be removed.
    PlaySoundOneShotByName(name, false);
    return HandOver(name, parent);
}

Ref<AudioSource> ToolAudioManager::SetMusicAudioObjectInNewParent(std::string_view name, Ref<GameObject> parent,
                                                                  bool forceAdditive) {
    // Unless `forceAdditive` is set, this fades out the other loops, even though the new one is
    // stopped at once.
    PlaySoundWithLoopByName(name, forceAdditive);
    return HandOver(name, parent);
}

// The source is fetched before the stop, so the result does not depend on whether a stopped voice
// can still be found by name. It is null when the sound got no voice.
Ref<AudioSource> ToolAudioManager::HandOver(std::string_view name, Ref<GameObject> parent) {
    const Ref<AudioSource> source = GetAudioSourceOfAudioPlayingByName(name);
    StopCurrentAudioPlaying(name, false);
    ChangeAudioObjectParentByName(name, parent);
    return source;
}

// Plays with the default `clearClip` of true, as the other obsolete one-shot calls do.
void ToolAudioManager::PlaySoundFromCollection(ACollectionType, std::string_view name) {
    LogObsolete("PlaySoundFromCollection(ACollectionType, string)", "PlaySoundOneShotByName");
    PlaySoundOneShotByName(name);
}

void ToolAudioManager::PlaySoundFromCollection(std::string_view, std::string_view name) {
    LogObsolete("PlaySoundFromCollection(string, string)", "PlaySoundOneShotByName");
    PlaySoundOneShotByName(name);
}

void ToolAudioManager::PlaySFXByName(ACollectionType, std::string_view name) {
    LogObsolete("PlaySFXByName(ACollectionType, string)", "PlaySoundOneShotByName");
    PlaySoundOneShotByName(name);
}

// `forceAdditive` stays false, so starting music this way fades out the other loops.
AudioId ToolAudioManager::PlayMusic(std::string_view name) {
    LogObsolete("PlayMusic(string)", "PlaySoundWithLoopByName");
    return PlaySoundWithLoopByName(name);
}

AudioId ToolAudioManager::PlayLoopedSoundFromCollection(std::string_view, std::string_view name) {
    LogObsolete("PlayLoopedSoundFromCollection(string, string)", "PlaySoundWithLoopByName");
    return PlaySoundWithLoopByName(name);
}

AudioId ToolAudioManager::PlayLoopedSoundFromCollection(ACollectionType, std::string_view name) {
    LogObsolete("PlayLoopedSoundFromCollection(ACollectionType, string)", "PlaySoundWithLoopByName");
    return PlaySoundWithLoopByName(name);
}

// Calls just `StopSound`. The suggested replacement also starts the routine that stops an adaptive
// layer, so the two are not interchangeable for such layers.
void ToolAudioManager::StopLoopedSound(AudioId id, float seconds) {
    LogObsolete("StopLoopedSound(ulong, float)", "StopAdaptiveSound");
    if (_aManager) _aManager->StopSound(id, seconds);
}
