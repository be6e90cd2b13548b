#pragma once

#include <memory>

#include "engine/scene/Component.h"

class AudioClip;
class AudioMixerGroup;
struct Playback;

/// A voice: it plays one clip at a time, and any number of one-shots over it. Hiding it stops them all.
/// It runs on real time, whatever the time scale.
class AudioSource : public Component {
public:
    static constexpr int kDefaultPriority = 128;

    static void Describe(Schema<AudioSource>& s);

    void OnShown() override;
    void OnHidden() override;

    /// Resumes after `Pause`; otherwise starts the clip afresh. Does nothing while hidden or with no clip.
    void Play();
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);
    void Pause();
    /// One-shots too.
    void Stop();
    /// Of the clip; one-shots do not count.
    bool IsPlaying() const;

    /// Seconds into the clip; 0 once it has ended. Set while stopped, it is where the next `Play` starts.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);

    Ref<AudioClip> Clip() const { return clip; }
    /// A change of clip stops the old one.
    void SetClip(Ref<AudioClip> value);
    Ref<AudioMixerGroup> OutputGroup() const { return outputGroup; }
    void SetOutputGroup(Ref<AudioMixerGroup> value) { outputGroup = value; }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }
    /// The speed of playing: 2 is an octave up.
    float Pitch() const { return std::max(pitch, 0.0f); }
    void SetPitch(float value) { pitch = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// For those who hand out voices; the engine itself never drops a sound.
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }

    /// At 0 the sound is equally loud everywhere. At 1 it falls off with the listener's distance, between the two
    /// limits.
    void SetSpatialBlend(float value) { spatialBlend = value; }
    void SetDistanceRange(float min, float max);
    /// The volume at the listener's place.
    float HeardVolume() const;

private:
    void StopClip();

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputGroup;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnShown = false;
    int priority = kDefaultPriority;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    std::weak_ptr<Playback> playback;
    float startSeconds = 0;
};
