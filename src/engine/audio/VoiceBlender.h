#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct Waveform;

/// One sound that should be heard now.
struct Voice {
    /// A voice keeps its place in the sound for as long as its id stays the same.
    std::uint64_t id = 0;
    /// Of a long sound only a stretch about `seconds`; as it plays on, the same voice is given the stretches after.
    std::shared_ptr<const Waveform> waveform;
    /// Where in the sound a new voice starts.
    double seconds = 0;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
};

/// Sums voices into stereo samples. Changes of gain, stops and starts in mid-sound are ramped, so nothing clicks, and
/// loud sums are rounded off instead of clipped.
class VoiceBlender {
public:
    explicit VoiceBlender(int sampleRate) : sampleRate(sampleRate) {}

    /// Voices that are no longer listed fade out.
    void SetVoices(std::span<const Voice> voices);
    /// Overwrites `stereo` with the next interleaved frames. Allocates and frees nothing.
    void Render(std::span<float> stereo);

private:
    struct Channel {
        Voice voice;
        double frame = 0;
        float gain = 0;
    };

    void Add(Channel& channel, std::span<float> stereo) const;

    int sampleRate;
    std::vector<Channel> channels;
};
