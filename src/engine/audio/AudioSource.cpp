/*
 * Plays a clip, and one-shots over it, by handing playbacks to the `AudioPlayer` service. The
 * source keeps only a weak link to its clip's playback, so a sound that has ended or was stopped
 * reads as not playing. While there is none, `startSeconds` holds the place for the next start.
 * The player asks the source for volume, pitch, loop and group as it goes, so changes reach sounds
 * already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"

void AudioSource::Describe(Schema<AudioSource>& s) {
    s.Field("clip", &AudioSource::clip);
    s.Field("outputGroup", &AudioSource::outputGroup);
    s.Field("volume", &AudioSource::volume);
    s.Field("pitch", &AudioSource::pitch);
    s.Field("loop", &AudioSource::loop);
    s.Field("playOnShown", &AudioSource::playOnShown);
    s.Field("priority", &AudioSource::priority);
    s.Field("spatialBlend", &AudioSource::spatialBlend);
    s.Field("minDistance", &AudioSource::minDistance);
    s.Field("maxDistance", &AudioSource::maxDistance);
    s.Action("Play", &AudioSource::Play);
    s.Action("Pause", &AudioSource::Pause);
    s.Action("Stop", &AudioSource::Stop);
}

void AudioSource::OnShown() {
    if (playOnShown) Play();
}

void AudioSource::OnHidden() {
    Stop();
}

void AudioSource::Play() {
    if (!clip || !IsShown()) return;
    // `exchange` clears the flag and returns its old value: a paused playback resumes here, and
    // one already running falls through to be started again.
    if (const auto current = playback.lock(); current && std::exchange(current->paused, false)) return;
    // Copied first, because `StopClip` resets `startSeconds`.
    const float seconds = startSeconds;
    StopClip();
    playback = Service<AudioPlayer>().Start({.clip = clip, .source = this, .isOneShot = false, .seconds = seconds});
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    // No link is kept, so `Pause` cannot reach a one-shot; `Stop` still finds it by its source.
    if (oneShot && IsShown()) Service<AudioPlayer>().Start({.clip = oneShot, .source = this, .volume = volumeScale});
}

void AudioSource::Pause() {
    if (const auto current = playback.lock()) current->paused = true;
}

void AudioSource::Stop() {
    startSeconds = 0;
    Service<AudioPlayer>().StopAllOf(*this);
}

// Ends only the clip's own playback, so one-shots sound on when `Play` restarts the clip or
// `SetClip` changes it.
void AudioSource::StopClip() {
    startSeconds = 0;
    if (const auto current = playback.lock()) Service<AudioPlayer>().Stop(*current);
}

bool AudioSource::IsPlaying() const {
    const auto current = playback.lock();
    return current && !current->paused;
}

float AudioSource::PlaybackTime() const {
    const auto current = playback.lock();
    return current ? static_cast<float>(current->seconds) : startSeconds;
}

void AudioSource::SetPlaybackTime(float seconds) {
    // With no clip the upper limit is 0, so no start time is kept.
    seconds = std::clamp(seconds, 0.0f, clip ? clip->Length() : 0);
    if (const auto current = playback.lock()) {
        Service<AudioPlayer>().Seek(*current, seconds);
    } else {
        startSeconds = seconds;
    }
}

void AudioSource::SetClip(Ref<AudioClip> value) {
    if (clip != value) StopClip();
    clip = value;
}

void AudioSource::SetDistanceRange(float min, float max) {
    minDistance = min;
    maxDistance = max;
}

float AudioSource::HeardVolume() const {
    const Ref<AudioListener> listener = AudioListener::Current();
    if (spatialBlend <= 0 || !listener) return volume;
    // Beyond `maxDistance` the sound gets no quieter, since the distance stops growing there.
    const float distance = std::min(glm::distance(Owner().Position(), listener->Owner().Position()), maxDistance);
    // With a `minDistance` of 2, a distance of 8 gives 2 / 8 = 0.25 of the volume at a blend of 1,
    // and 0.625 at a blend of 0.5.
    return volume * Lerp(1.0f, distance > minDistance ? minDistance / distance : 1, spatialBlend);
}
