/*
 * Keeps the list of sounds in progress and moves them on by real time, whether or not an output is
 * set. `Advance` runs in the input phase and drops what has ended; `Publish` runs at the frame's
 * end and on save, and turns the rest into voices. The voice id ties a playback to the blender's
 * own position: a new id starts at `seconds`, a known one runs on.
 */
#include "engine/audio/AudioPlayer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace {

// A held sound neither advances nor is published, but it stays in the list and so goes on from the
// same place.
bool IsHeld(const Playback& playback) {
    return playback.paused || *AudioListener::pause || Engine::Current().IsPaused();
}

bool Loops(const Playback& playback) {
    // A clip of zero length must not loop: the remainder by 0 in `Advance` would be NaN, which
    // never counts as ended.
    return !playback.isOneShot && playback.source && playback.source->Loop() && playback.clip->Length() > 0;
}

float PitchOf(const Playback& playback) {
    return playback.source ? playback.source->Pitch() : 1;
}

float GainOf(const Playback& playback) {
    const AudioSource* source = playback.source.Get();
    const Ref<AudioMixerGroup> group = source ? source->OutputGroup() : playback.group;
    return playback.volume * (source ? source->HeardVolume() : 1) * (group ? group->Gain() : 1) *
           *AudioListener::volume;
}

}  // namespace

AudioPlayer::AudioPlayer() {
    App::On(Phase::Input).Add(this, &AudioPlayer::Advance);
    App::On(Phase::FrameEnd).Add(this, &AudioPlayer::Publish);
    // No frame need follow when the app is paused, and it must fall silent all the same.
    App::On(Phase::Save).Add(this, &AudioPlayer::Publish);
}

void AudioPlayer::OpenDevice() {
    if (const std::shared_ptr<AudioDevice> device = AudioDevice::Open()) {
        // The lambda shares ownership, so the device stays open for as long as the output is kept.
        SetOutput([device](std::span<const Voice> heard) { device->SetVoices(heard); });
    }
}

std::weak_ptr<Playback> AudioPlayer::Start(Playback playback) {
    Log::Info("sound: {}", playback.clip->AssetName());
    playback.voiceId = ++lastVoiceId;
    return playing.emplace_back(std::make_shared<Playback>(playback));
}

void AudioPlayer::Seek(Playback& playback, double seconds) {
    playback.seconds = seconds;
    // Under its old id the voice would keep its place in the blender and ignore the new time.
    playback.voiceId = ++lastVoiceId;
}

void AudioPlayer::Stop(const Playback& playback) {
    // Matched by address, so this must be the object that `Start` made and not a copy.
    std::erase_if(playing, [&](const auto& other) { return other.get() == &playback; });
}

void AudioPlayer::StopAllOf(const AudioSource& source) {
    std::erase_if(playing, [&](const auto& playback) { return playback->source == &source; });
}

void AudioPlayer::Advance() {
    for (const auto& playback : playing) {
        if (!IsHeld(*playback)) playback->seconds += Time::UnscaledDelta() * PitchOf(*playback);
        // Wrapped before the end is tested, so a loop is not dropped: in a clip of 3 seconds, 3.5
        // becomes 0.5.
        if (Loops(*playback)) playback->seconds = std::fmod(playback->seconds, playback->clip->Length());
    }
    std::erase_if(playing, [](const auto& playback) { return playback->seconds >= playback->clip->Length(); });
}

void AudioPlayer::Publish() {
    if (!output) return;
    voices.clear();
    for (const auto& playback : playing) {
        if (IsHeld(*playback)) continue;
        // The samples in hand are passed back, so a long clip is read again only when its next
        // stretch is due.
        playback->samples = playback->clip->Samples(playback->seconds, playback->samples);
        voices.push_back({playback->voiceId, playback->samples, playback->seconds, GainOf(*playback),
                          PitchOf(*playback), Loops(*playback)});
    }
    output(voices);
}
