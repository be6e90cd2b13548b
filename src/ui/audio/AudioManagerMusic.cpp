// Looping music and adaptive layers.

#include "engine/audio/AudioClip.h"
#include "ui/audio/AudioManager.h"

namespace {

// A stopped track loses 0.1 every 0.1 seconds, so from full volume it takes about a second to fall
// silent. A replaced layer goes in steps of 0.01, about a hundred of them.
constexpr float kStopFadeStep = 0.1f;
constexpr float kStopFadeStepSeconds = 0.1f;
constexpr float kLayerFadeStep = 0.01f;
constexpr float kLayerFadeStepSeconds = 0.002f;

// Lowers the volume but does not stop the source, which is up to the caller. The step must be
// above 0, or the loop has no end of its own.
Routine FadeToSilence(Ref<AudioSource> source, float step, float stepSeconds) {
    while (source && source->Volume() > 0) {
        source->SetVolume(source->Volume() - step);
        co_await Seconds{stepSeconds};
    }
}

}  // namespace

AudioId AudioManager::PlayMusicWithLoop(const AudioItemConfig& request, bool forceAdditive, float decrement,
                                        float delay, float audioStartTime, const VoiceCallback& onReplaced) {
    // A start time past the end of the clip is refused here, before any other music is touched.
    // Unlike CanPlay, this lets a volume of 0 through.
    if (!_tracks.contains(request.track) || !request.clip || request.clip->Length() < audioStartTime) return 0;
    // The others are faded before a voice is sought, because a voice counts as free from the first
    // step of its fade.
    if (!forceAdditive && !FadeOutMusicFor(request.clip, decrement, delay, onReplaced)) return 0;
    AudioPoolItem* voice = FirstFree(_musicSources);
    if (!voice) return 0;

    // A free voice may still be fading out, and would take the new track down with it.
    voice->Corutine.Stop();
    Assign(*voice, request);
    // Assign has just copied the request's own loop setting, so this has to come after it.
    voice->source->SetLoop(true);
    voice->Corutine = StartRoutine(FadeInAudioItem(voice, audioStartTime));
    return voice->ID;
}

// Going through the playing voices, it fades each one out and then hands it to `onReplaced`.
// Voices that are already fading are not marked as playing and are passed over, so they keep their
// pace.
bool AudioManager::FadeOutMusicFor(Ref<AudioClip> clip, float decrement, float delay, const VoiceCallback& onReplaced) {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since the callback may add a voice
    for (std::size_t i = 0; i < _musicSources.size(); ++i) {
        AudioPoolItem& voice = _musicSources[i];
        if (!voice.Playing || !voice.source) continue;
        if (voice.source->Clip() == clip) {
            // FadeInAudioItem lasts one frame, so a running routine on a playing voice means that
            // the track has only just started. It is then cut off at once and the new request goes
            // ahead. Without a running routine the track has settled, and the request is refused.
            if (!voice.Corutine.IsRunning()) {
                Log::Error("Not playing a new track since it's the same as the one running");
                return false;
            }
            StopAudioItem(voice);
        }
        voice.Reset();
        BeginFadeOut(voice, decrement, delay);
        onReplaced(voice);
    }
    return true;
}

void AudioManager::StopMusic() {
    for (AudioPoolItem& voice : _musicSources) {
        if (voice.Playing) BeginFadeOut(voice, kStopFadeStep, kStopFadeStepSeconds);
    }
}

void AudioManager::BeginFadeOut(AMusicItem& voice, float step, float seconds) {
    // One routine at a time may drive a voice, so the old one ends before `Corutine` is
    // overwritten.
    voice.Corutine.Stop();
    voice.Corutine = StartRoutine(FadeOutAudioItem(&voice, step, seconds));
}

// The clip stays on the source, so the voice can still be found by name afterwards.
void AudioManager::StopAudioItem(AMusicItem& voice) {
    voice.Playing = false;
    if (!voice.source) return;
    voice.source->Stop();
    voice.source->SetVolume(0);
    voice.source->SetLoop(false);
}

Routine AudioManager::FadeOutAudioItem(AMusicItem* voice, float step, float seconds) {
    // Cleared before the fade and not after it, so a new request may take the voice while it is
    // still heard. PlayMusicWithLoop stops this routine before it does so.
    voice->Playing = false;
    if (voice->source) voice->source->SetLoop(false);
    co_await FadeToSilence(voice->source, step, seconds);
    StopAudioItem(*voice);
}

Routine AudioManager::FadeInAudioItem(AMusicItem* voice, float startTime) {
    voice->source->SetPlaybackTime(startTime);
    voice->source->Play();
    // Music is marked as playing here, as neither Assign nor PlayMusicWithLoop does it.
    voice->Playing = true;
    co_await NextFrame{};
}

AudioId AudioManager::PlayAdaptiveSound(const AudioItemConfig& request, AudioId idToChange, float startTime,
                                        bool fadeExit) {
    if (!CanPlay(request)) return 0;
    // Only a layer that was started with `fadeExit` has a routine waiting in `FadeCorutine`. Any
    // other layer plays on beside the new one.
    if (AMusicItem* replaced = LiveLayer(idToChange); replaced && replaced->FadeCorutine) {
        // Ends the timer of a layer that doesn't loop, since the fade now takes its place in
        // `Corutine`.
        replaced->Corutine.Stop();
        replaced->Corutine = StartRoutine(std::move(*replaced->FadeCorutine));
        replaced->FadeCorutine.reset();
    }
    // The replaced layer stays marked as playing until its fade is over, so the new one needs
    // another voice.
    AMusicItem* voice = FirstFree(_adaptiveMusicSources);
    return voice ? ConfigureAdaptiveItem(*voice, request, startTime, fadeExit) : 0;
}

AudioId AudioManager::ConfigureAdaptiveItem(AMusicItem& voice, const AudioItemConfig& request, float startTime,
                                            bool fadeExit) {
    voice.Corutine.Stop();
    voice.FadeCorutine.reset();
    Assign(voice, request);
    // LiveLayer needs both this mark and the map entry below, and the two routines made after them
    // find their voice through it.
    voice.Playing = true;
    _activeAdativeSources[voice.ID] = &voice;
    if (!request.loop) voice.Corutine = StartRoutine(StopAdativeSound(voice.ID, request.clip->Length()));
    // Kept back until another layer replaces this one.
    if (fadeExit) voice.FadeCorutine.emplace(FadeAditiveSound(voice.ID, kLayerFadeStep));
    voice.source->SetPlaybackTime(startTime);
    voice.source->Play();
    return voice.ID;
}

// Ids stay in the map after their layer ends, so the voice's current id is compared too. If layer
// 7 ended and its voice now plays layer 9, looking up 7 gives null.
AMusicItem* AudioManager::LiveLayer(AudioId id) const {
    const auto found = _activeAdativeSources.find(id);
    if (found == _activeAdativeSources.end()) return nullptr;
    return found->second->ID == id && found->second->Playing ? found->second : nullptr;
}

Routine AudioManager::FadeAditiveSound(AudioId id, float step) {
    AMusicItem* voice = LiveLayer(id);
    if (!voice) co_return;
    co_await FadeToSilence(voice->source, step, kLayerFadeStepSeconds);
    voice->Playing = false;
}

Routine AudioManager::StopAdativeSound(AudioId id, float seconds) {
    co_await Seconds{seconds};
    // Looked up after the wait, so that a voice which has meanwhile gone on to another layer is
    // left alone.
    if (AMusicItem* voice = LiveLayer(id)) StopAudioItem(*voice);
}

// Searches by the voice's current id, so the id of a track whose voice was given to another one
// yields 0.
float AudioManager::GetCurrentTimeOfMusic(AudioId id) const {
    const auto found = std::ranges::find(_musicSources, id, &AMusicItem::ID);
    return found != _musicSources.end() && found->source ? found->source->PlaybackTime() : 0;
}

float AudioManager::GetCurrentTimeOfItem(AudioId id) const {
    const auto found = _activeAdativeSources.find(id);
    return found != _activeAdativeSources.end() && found->second->source ? found->second->source->PlaybackTime() : 0;
}
