/*
 * Mixes a score down to one or two channels and packs them as a WAV file. Each note is rendered
 * alone and added at its start, then the room is applied to each channel. After that a loop is
 * folded to its exact length, while any other sound has its quiet tail cut. The level is set last,
 * because mixing, room and folding all change the peak, and ToWav counts on samples that stay
 * within full scale.
 */
#include "synth/Recording.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Synth {
namespace {

using Channel = Recording::Channel;

// Long enough for the echoes to die: the slowest line, 1327 + 18 frames, goes round about 35 times
// in this span, and 0.76 to the 35th is below 0.0001.
constexpr double kRoomTailSeconds = 1.5;
/// A sound ends where it has fallen this far below its peak (-48 dB).
constexpr float kTailLevel = 0.004f;
constexpr int kFadeFrames = ToFrames(0.01);

/// Constant-power panning.
float ChannelGain(float pan, std::size_t channel) {
    // Pan -1 gives gains 1 and 0, and 0 gives about 0.707 in both. A mono score gets that 0.707
    // too, which Normalise evens out.
    const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    return channel == 0 ? std::cos(angle) : std::sin(angle);
}

void AddPart(const Part& part, std::vector<Channel>& channels) {
    // Counts notes, so repeated notes differ in their noise while the same score renders alike
    // each time.
    unsigned seed = 0;
    for (const Note& note : part.notes) {
        const std::vector<float> samples = RenderTone(part.instrument, note.tone, ++seed);
        const std::size_t start = ToFrames(note.start);
        for (std::size_t c = 0; c < channels.size(); ++c) {
            // Growing may move the buffer, so `out` is taken afterwards. New frames are zero, and
            // each channel grows by the same rule, which keeps their lengths equal.
            channels[c].resize(std::max(channels[c].size(), start + samples.size()));
            const float gain = part.gain * note.velocity * ChannelGain(part.pan, c);
            float* out = channels[c].data() + start;
            for (const float sample : samples) *out++ += sample * gain;
        }
    }
}

class DelayLine {
public:
    explicit DelayLine(int frames) : buffer(frames) {}

    /// An echo that grows duller each time round.
    float Echo(float in) {
        constexpr float kFeedback = 0.76f, kBrightness = 0.55f;
        // The slot about to be overwritten holds the oldest sample, so it must be read before
        // Push.
        const float out = buffer[at];
        // Moves just over halfway to each new sample, which smooths away high frequencies on every
        // trip. The feedback below 1 makes the echoes die out.
        dulled += (out - dulled) * kBrightness;
        Push(in + dulled * kFeedback);
        return out;
    }

    /// Smears a sound in time without colouring it.
    float Diffuse(float in) {
        // An all-pass filter: the same 0.5 is taken off going forward and added going back, so
        // each frequency keeps its strength and only its timing shifts.
        const float out = buffer[at] - in * 0.5f;
        Push(in + out * 0.5f);
        return out;
    }

private:
    void Push(float sample) {
        buffer[at] = sample;
        if (++at == buffer.size()) at = 0;
    }

    std::vector<float> buffer;
    std::size_t at = 0;
    float dulled = 0;
};

/// `spread` lengthens the delays, so that the two ears hear different rooms.
void AddRoom(Channel& channel, float amount, int spread) {
    std::array echoes{DelayLine(863 + spread), DelayLine(1013 + spread), DelayLine(1171 + spread),
                      DelayLine(1327 + spread)};
    std::array diffusers{DelayLine(163 + spread), DelayLine(389 + spread)};
    // Appends silence first, so that the loop below has frames for the echoes to ring into.
    channel.resize(channel.size() + ToFrames(kRoomTailSeconds));
    for (float& sample : channel) {
        float wet = 0;
        for (DelayLine& line : echoes) wet += line.Echo(sample) / echoes.size();
        for (DelayLine& line : diffusers) wet = line.Diffuse(wet);
        sample += wet * amount;
    }
}

void WrapRound(Channel& channel, std::size_t frames) {
    // With 100 frames, sample 250 lands on 50. A channel shorter than the loop skips this and is
    // padded with silence by the resize. `frames` must not be 0.
    for (std::size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
    channel.resize(frames);
}

float Peak(const std::vector<Channel>& channels) {
    // Starts above zero so that Normalise can divide by the peak of a silent sound.
    float peak = 1e-6f;
    for (const Channel& channel : channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void TrimTail(std::vector<Channel>& channels) {
    const auto audible = [floor = Peak(channels) * kTailLevel](float sample) { return std::abs(sample) > floor; };
    std::ptrdiff_t end = 0;
    for (const Channel& channel : channels) {
        // One past the last audible sample, or 0 if there is none. The later end wins, so both
        // channels keep the same length.
        end = std::max(end, channel.rend() - std::find_if(channel.rbegin(), channel.rend(), audible));
    }
    for (Channel& channel : channels) {
        channel.resize(end + kFadeFrames);
        // Counts from the back: the last sample is multiplied by 0, and the gain climbs towards 1
        // over 320 frames.
        for (int i = 0; i < kFadeFrames; ++i) channel.rbegin()[i] *= static_cast<float>(i) / kFadeFrames;
    }
}

void Normalise(std::vector<Channel>& channels, float peakDecibels) {
    // One gain for all channels keeps the panning intact. A peak of -12 dB comes to about 0.251.
    const float gain = std::pow(10.0f, peakDecibels / 20) / Peak(channels);
    for (Channel& channel : channels) {
        for (float& sample : channel) sample *= gain;
    }
}

void AppendLittleEndian(std::string& out, std::size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Recording Recording::Of(const Score& score) {
    const bool stereo = std::ranges::any_of(score.parts, [](const Part& part) { return part.pan != 0; });
    std::vector<Channel> channels(stereo ? 2 : 1);
    for (const Part& part : score.parts) AddPart(part, channels);

    for (std::size_t c = 0; c < channels.size(); ++c) {
        if (score.room > 0) AddRoom(channels[c], score.room, c == 0 ? 0 : 18);
        // Follows the room, so that the reverberation is folded in as well. A very short score can
        // round to 0 frames, hence the 1.
        if (score.loops) WrapRound(channels[c], std::max(1, ToFrames(score.seconds)));
    }
    if (!score.loops) TrimTail(channels);
    Normalise(channels, score.peakDecibels);
    return {std::move(channels)};
}

std::string Recording::ToWav() const {
    const std::size_t frames = channels.front().size();
    const std::size_t frameBytes = 2 * channels.size();
    std::string wav = "RIFF";
    // Counts the bytes after this field: 36 more of header, then the samples.
    AppendLittleEndian(wav, 36 + frames * frameBytes, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4);  // the size of this chunk
    AppendLittleEndian(wav, 1, 2);   // PCM
    AppendLittleEndian(wav, channels.size(), 2);
    AppendLittleEndian(wav, kSampleRate, 4);
    AppendLittleEndian(wav, kSampleRate * frameBytes, 4);
    AppendLittleEndian(wav, frameBytes, 2);
    AppendLittleEndian(wav, 16, 2);  // bits a sample
    wav += "data";
    AppendLittleEndian(wav, frames * frameBytes, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Channel& channel : channels) {
            // The cast turns a negative sample into two's complement, so -1 is written as FF FF.
            // Channels alternate within each frame, left first.
            AppendLittleEndian(wav, static_cast<std::uint16_t>(std::lrint(channel[i] * INT16_MAX)), 2);
        }
    }
    return wav;
}

}  // namespace Synth
