#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/VoiceBlender.h"
#include "engine/object/Ref.h"

class AudioClip;
class AudioMixerGroup;
class AudioSource;

/// One sounding of a clip.
struct Playback {
    Ref<AudioClip> clip;
    /// With a source, the source's volume, pitch and group apply.
    Ref<AudioSource> source;
    /// For a sound with no source.
    Ref<AudioMixerGroup> group;
    float volume = 1;
    /// A one-shot never loops, whatever its source says.
    bool isOneShot = true;
    bool paused = false;
    double seconds = 0;
    std::uint64_t voiceId = 0;
    /// Those of the clip that are heard about now.
    std::shared_ptr<const Waveform> samples;
};

/// The service that keeps track of all that is playing. Sounds advance with the frames' real time, so the game behaves
/// the same with a device and without; a device only follows along.
class AudioPlayer {
public:
    using Output = std::function<void(std::span<const Voice>)>;

    AudioPlayer();

    /// `newOutput` is told at the end of each frame what should be heard.
    void SetOutput(Output newOutput) { output = std::move(newOutput); }
    /// Sends the sound to the machine's device, if it has one.
    void OpenDevice();

    /// Logs the sound. The result expires when it has ended or is stopped.
    std::weak_ptr<Playback> Start(Playback playback);
    void Seek(Playback& playback, double seconds);
    void Stop(const Playback& playback);
    void StopAllOf(const AudioSource& source);

private:
    void Advance();
    void Publish();

    std::vector<std::shared_ptr<Playback>> playing;
    std::uint64_t lastVoiceId = 0;
    Output output;
    std::vector<Voice> voices;
};
