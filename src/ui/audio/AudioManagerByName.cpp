// What is done to a voice that is found by the name of its sound.

#include "engine/audio/AudioClip.h"
#include "ui/audio/AudioDatabase.h"
#include "ui/audio/AudioManager.h"

namespace {

/// The volume that an upward ramp gains in its fade time.
constexpr float kRisePerFadeTime = 0.3f;

Ref<AudioPropertiesSO> EntryNamed(std::string_view name) {
    const Ref<AudioPropertiesSO> entry = AudioDatabase::GetAudioByAudioName(name);
    if (!entry) Log::Error("NO AUDIO WITH NAME {} WAS FOUND", name);
    return entry;
}

// Goes by the clip alone and does not look at Playing, so an idle voice that still has the clip is
// a match. The voice returned has a source.
template <class Items>
AMusicItem* TryGetAMusicItem(Items& items, std::string_view clipName) {
    for (AMusicItem& voice : items) {
        if (voice.source && voice.source->Clip() && voice.source->Clip()->AssetName() == clipName) return &voice;
    }
    return nullptr;
}

// Compares addresses, so it tells which set a voice belongs to whatever its id or clip.
bool Holds(const std::deque<AudioPoolItem>& items, const AMusicItem& voice) {
    return std::ranges::any_of(items, [&](const AMusicItem& item) { return &item == &voice; });
}

/// This frame's share of a fade.
float FrameShare(float fadeTime) {
    // With no fade time the whole change happens in one frame, which also avoids a division by
    // zero. A frame of 0.02 seconds in a fade of 2 seconds gives 0.01.
    return fadeTime > 0 ? Time::Delta() / fadeTime : 1;
}

}  // namespace

AMusicItem* AudioManager::GetAMusicItemOfCurrentAudioPlayingByName(std::string_view name) {
    const Ref<AudioPropertiesSO> entry = EntryNamed(name);
    if (!entry) return nullptr;
    // The search goes on with the entry's own name, because the database ignores case and the clip
    // comparison does not: "click" finds the entry "Click", and the voices are then searched for
    // "Click".
    if (AMusicItem* music = TryGetAMusicItem(_musicSources, entry->DataName())) return music;
    if (AMusicItem* layer = TryGetAMusicItem(_adaptiveMusicSources, entry->DataName())) return layer;
    return TryGetAMusicItem(_pool, entry->DataName());
}

void AudioManager::ReleaseIfMusic(AMusicItem& voice) {
    if (Holds(_musicSources, voice)) voice.Playing = false;
}

float AudioManager::GetCurrentTimeOfMusic(std::string_view name) {
    const AMusicItem* voice = GetAMusicItemOfCurrentAudioPlayingByName(name);
    return voice ? voice->source->PlaybackTime() : 0;
}

void AudioManager::ResetAudioSourceWithAudioProperties(std::string_view name) {
    const AMusicItem* voice = GetAMusicItemOfCurrentAudioPlayingByName(name);
    if (!voice) return;
    // Not checked for null, since the voice could be found only through this same entry.
    const AudioPropertiesSO& entry = *EntryNamed(name);
    AudioSource& source = *voice->source;
    source.SetVolume(entry.Volume());
    source.SetSpatialBlend(entry.SpatialBlend());
    source.SetPitch(entry.Pitch());
    source.SetLoop(entry.IsLoop());
    source.SetPriority(entry.Priority());
}

void AudioManager::PlayParentedSound(std::string_view name) {
    const AMusicItem* voice = GetAMusicItemOfCurrentAudioPlayingByName(name);
    if (!voice) return Log::Error("AudioSource with audio {} was not found", name);
    // The object of a finished one-shot is inactive, so it is woken before it plays.
    voice->source->Owner().SetActive(true);
    voice->source->Play();
}

void AudioManager::ChangeAudioObjectParentByName(std::string_view name, Ref<GameObject> parent) {
    if (AMusicItem* voice = GetAMusicItemOfCurrentAudioPlayingByName(name)) HandleAudioChange(*voice, parent);
}

// The moved voice also stays in its set. An adaptive layer is in neither set tested here, so no
// voice is added for it.
void AudioManager::HandleAudioChange(AMusicItem& voice, Ref<GameObject> parent) {
    voice.source->Owner().SetParent(parent);
    voice.source->Owner().SetLocalPosition({0, 0});
    if (Holds(_musicSources, voice)) CreateMarrowMusicItem(0);
    if (Holds(_pool, voice)) CreateMarrowAudioPoolItem();
}

// Going up, the volume gains 0.3 per `fadeTime`, so with 2 seconds it takes about 6.7 seconds to
// reach 1. Going down, the pace is set by the volume at the start: from 0.8 with 2 seconds, a
// target of 0.4 is reached after 1 second, and the source is then stopped and silenced. The source
// must exist on entry.
Routine AudioManager::ChangeVolumeByTime(bool upward, Ref<AudioSource> source, float target, float fadeTime) {
    target = Clamp01(target);
    const float change = upward ? kRisePerFadeTime : -source->Volume();
    if (upward) {
        source->SetVolume(0);
        source->Play();
    }
    // The source is tested each time round, because it can go away while the routine waits for the
    // next frame.
    while (source && (upward ? source->Volume() < target : source->Volume() > target)) {
        source->SetVolume(source->Volume() + change * FrameShare(fadeTime));
        co_await NextFrame{};
    }
    if (source && !upward) {
        source->Stop();
        source->SetVolume(0);
    }
}

Routine AudioManager::ChangeAudioWithInterpolation(std::string currentName, std::string newName, float fadeTime) {
    const AMusicItem* voice = GetAMusicItemOfCurrentAudioPlayingByName(currentName);
    // The new entry is looked up before the fade, so an unknown name leaves the current sound as
    // it was.
    const Ref<AudioPropertiesSO> next = voice ? EntryNamed(newName) : nullptr;
    if (!next) co_return;
    // Only the source is used after the wait, not the voice, which may have been given other work
    // by then.
    const Ref<AudioSource> source = voice->source;
    const RoutineHandle fadeOut = StartRoutine(ChangeVolumeByTime(false, source, 0, fadeTime));
    co_await Seconds{fadeTime};

    // Rounding can leave the ramp a frame to go, and its last step would stop the new clip.
    fadeOut.Stop();
    if (!source) co_return;
    source->SetClip(next->AudioClip());
    StartRoutine(ChangeVolumeByTime(true, source, 1, fadeTime));
}
