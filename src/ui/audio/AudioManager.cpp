// The voice sets, the tracks and the one-shots. Music is in AudioManagerMusic.cpp, and what is done to a voice that is
// found by name in AudioManagerByName.cpp.

#include "ui/audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr int kMusicVoices = 5;

}  // namespace

void AudioManager::Describe(Schema<AudioManager>& s) {
    s.Field("_mixer", &AudioManager::_mixer);
    s.Field("_maxSounds", &AudioManager::_maxSounds);
    s.Field("_maxAdaptiveSounds", &AudioManager::_maxAdaptiveSounds);
}

void AudioManager::OnCreate() {
    ListenWhileShown(Scenes::Get().OnSceneLoaded, &AudioManager::OnSceneLoaded);
}

// Leaves `_listenerPos` null when the scene has no listener, which makes CanPlay look for one
// again.
void AudioManager::OnSceneLoaded() {
    const Ref<AudioListener> listener = AudioListener::Current();
    _listenerPos = listener ? &listener->Owner() : nullptr;
}

void AudioManager::InitializeAudioManagement() {
    if (!_mixer) return;
    // Assign increments before use, so the first id given is 2. No voice gets 0, which the play
    // methods return when nothing was played.
    _idGiver = 1;
    for (const Ref<AudioMixerGroup>& group : _mixer->Groups()) {
        // A second group of the same name replaces the first.
        if (group) _tracks[group->AssetName()] = {group->AssetName(), group};
    }
    for (int i = 0; i < _maxSounds; ++i) CreateMarrowAudioPoolItem();
    for (int i = 0; i < kMusicVoices; ++i) CreateMarrowMusicItem(i);
    for (int i = 0; i < _maxAdaptiveSounds; ++i) CreateAdaptiveSound();
}

void AudioManager::CreateMarrowAudioPoolItem() {
    Equip(_pool.emplace_back(), "MarrowAudioPoolItem");
    // One-shot objects stay inactive until ConfigurePoolObject needs them. Music and adaptive
    // objects are left active.
    _pool.back().source->Owner().SetActive(false);
}

void AudioManager::CreateMarrowMusicItem(int index) {
    Equip(_musicSources.emplace_back(), fmt::format("MarrowMusicItem {}", index));
}

void AudioManager::CreateAdaptiveSound() {
    Equip(_adaptiveMusicSources.emplace_back(), "AdaptiveMusicItem");
}

void AudioManager::Equip(AMusicItem& voice, std::string objectName) {
    voice.Parent = &Owner();
    voice.source = GameObject::Create(std::move(objectName), voice.Parent)->AddComponent<AudioSource>();
}

void AudioManager::SetTrackVolume(std::string_view track, float decibels, float fadeTime) {
    const auto found = _tracks.find(track);
    if (found == _tracks.end()) return;
    TrackInfo& info = found->second;
    // Two faders on one track would both write its volume every frame.
    info.TrackFader.Stop();
    if (fadeTime == 0) {
        _mixer->SetFloat(track, decibels);
    } else {
        // The routine gets a string of its own, because `track` need only last for this call.
        info.TrackFader = StartRoutine(SetTrackVolumeInternal(info.Name, decibels, fadeTime));
    }
}

// Fading from -20 to 0 over 2 seconds, the track is at -15 after half a second, since 0.5 / 2 is a
// quarter of the way.
Routine AudioManager::SetTrackVolumeInternal(std::string track, float decibels, float fadeTime) {
    // Read when the routine runs, so a fade that cuts another short goes on from the volume
    // reached.
    const float start = GetTrackVolume(track);
    for (float timer = 0; timer < fadeTime;) {
        timer += Time::UnscaledDelta();
        _mixer->SetFloat(track, Lerp(start, decibels, timer / fadeTime));
        co_await NextFrame{};
    }
    // The last frame rarely lands exactly on `fadeTime`, so the target is set outright. This is
    // also the only step when `fadeTime` is negative.
    _mixer->SetFloat(track, decibels);
}

float AudioManager::GetTrackVolume(std::string_view track) const {
    // A known track whose volume can't be read from the mixer counts as 0.
    return _tracks.contains(track) ? _mixer->GetFloat(track).value_or(0) : std::numeric_limits<float>::lowest();
}

Ref<AudioMixerGroup> AudioManager::GetAudioGroupFromTrackName(std::string_view track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second.Group;
}

// A missing listener is looked up again, but does not refuse the request. An unknown track, no
// clip or a volume of exactly 0 does.
bool AudioManager::CanPlay(const AudioItemConfig& request) {
    if (!_listenerPos) OnSceneLoaded();
    return _tracks.contains(request.track) && request.clip && request.volume != 0;
}

// The id and the handle are written after Reset, so that they outlast it. Each use of a voice gets
// a new id, which is how a late routine can tell that the voice has gone on to another sound.
// Marking the voice as playing is left to the callers.
void AudioManager::Assign(AMusicItem& voice, const AudioItemConfig& request) {
    voice.Reset();
    voice.ID = ++_idGiver;
    voice.asyncOperationHandle = request.operationHandle;

    AudioSource& source = *voice.source;
    source.Stop();
    source.SetOutputGroup(GetAudioGroupFromTrackName(request.track));
    source.SetClip(request.clip);
    source.SetVolume(request.volume);
    source.SetLoop(request.loop);
    source.SetSpatialBlend(request.spatialBlend);
    source.SetDistanceRange(request.minDistance, request.maxDistance);
    source.Owner().SetPosition(request.position);
}

AudioId AudioManager::PlayOneShotSound(const AudioItemConfig& request) {
    AudioPoolItem* voice = CanPlay(request) ? FirstFree(_pool) : nullptr;
    return voice ? ConfigurePoolObject(*voice, request) : 0;
}

AudioId AudioManager::NewPlayOneShotSound(const AudioItemConfig& request) {
    if (!CanPlay(request)) return 0;
    for (AudioPoolItem& voice : _pool) {
        // Reset comes before the test, so a voice that was taken over can pass it. The scan ends
        // at the first free voice, and those after it are not reset.
        voice.Reset();
        if (voice.IsFree()) return ConfigurePoolObject(voice, request);
    }
    return 0;
}

// Takes the request by value because it is read only after the wait. The track and the free voice
// are also checked then, so the request can still be dropped.
Routine AudioManager::PlayOneShotSoundDelayed(AudioItemConfig request, float seconds) {
    co_await Seconds{seconds};
    PlayOneShotSound(request);
}

AudioId AudioManager::ConfigurePoolObject(AudioPoolItem& voice, const AudioItemConfig& request) {
    Assign(voice, request);
    voice.Playing = true;
    voice.source->Owner().SetActive(true);
    voice.source->Play();
    // A one-shot is ended by the clock: a clip of 3 seconds is stopped 3 seconds after it starts.
    // A looping one gets no timer and runs until StopSound is called with its id.
    if (!request.loop) {
        voice.Corutine = StartRoutine(
            StopSoundDelayed(voice.ID, request.clip->Length(), request.clearClip, request.finishedCallback));
    }
    // StopSoundDelayed finds the voice through this entry, and does nothing for an id without one.
    _activePool[voice.ID] = &voice;
    return voice.ID;
}

void AudioManager::StopSound(AudioId id, float seconds) {
    StartRoutine(StopSoundDelayed(id, seconds, true, {}));
}

Routine AudioManager::StopSoundDelayed(AudioId id, float seconds, bool clearClip, Callback<> finished) {
    co_await Seconds{seconds};
    // Taking the entry out lets just one routine end the sound. If StopSound ends a clip of 3
    // seconds after 1 second, the clip's own timer finds nothing at 3 seconds and returns, and the
    // request's callback is not called.
    const auto active = _activePool.extract(id);
    if (!active) co_return;
    AudioPoolItem& voice = *active.mapped();
    if (voice.source) {
        voice.source->Owner().SetActive(false);
        if (clearClip) voice.source->SetClip({});
    }
    // With `clearClip` false the voice stays marked as playing and keeps its clip, though its
    // object is now inactive.
    if (clearClip) voice.Playing = false;
    finished();
}
