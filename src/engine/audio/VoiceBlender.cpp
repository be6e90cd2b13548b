/*
 * Mixes voices into interleaved stereo. `SetVoices` matches voices to channels by id and sets
 * their target gains; `Render` moves each channel along its waveform, resamples it, and limits the
 * sum. A channel keeps its own position and present gain between calls, and outlives its voice
 * until it has faded out. Nothing here locks, so the caller must keep the two calls from
 * overlapping.
 */
#include "engine/audio/VoiceBlender.h"

#include "engine/audio/Waveform.h"

#include <algorithm>
#include <cmath>

namespace {

// The time for a full change from 0 to 1: 384 frames at a rate of 48000.
constexpr float kRampSeconds = 0.008f;
/// Sums below this level pass unchanged.
constexpr float kLimiterKnee = 0.8f;

float SampleAt(const Voice& voice, std::int64_t frame, int side) {
    const Waveform& waveform = *voice.waveform;
    const std::int64_t frames = waveform.Frames();
    if (frame < 0 || frame >= frames) {
        if (!voice.loop) return 0;
        // Interpolation reaches one frame back and two ahead, so a loop reads across its seam: of
        // 100 frames, -1 is 99 and 101 is 1.
        frame = (frame + frames) % frames;
    }
    return waveform.At(frame, side);
}

/// A Catmull-Rom curve through the four nearest samples.
float Interpolate(const Voice& voice, double position, int side) {
    const auto frame = static_cast<std::int64_t>(position);
    const auto t = static_cast<float>(position - frame);
    const float a = SampleAt(voice, frame - 1, side);
    const float b = SampleAt(voice, frame, side);
    const float c = SampleAt(voice, frame + 1, side);
    const float d = SampleAt(voice, frame + 2, side);
    // The curve meets the samples themselves: it gives `b` at t = 0 and nears `c` as t nears 1.
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

float Limit(float sample) {
    constexpr float kHeadroom = 1 - kLimiterKnee;
    const float excess = std::abs(sample) - kLimiterKnee;
    // A sum of 1.0 is 0.2 over the knee and becomes 0.8 + 0.2 * tanh(1), about 0.95; louder ones
    // approach 1.
    return excess <= 0 ? sample : std::copysign(kLimiterKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

}  // namespace

void VoiceBlender::SetVoices(std::span<const Voice> voices) {
    const auto isListed = [&](const Channel& channel) {
        return std::ranges::find(voices, channel.voice.id, &Voice::id) != voices.end();
    };
    // Faded channels are erased here because `Render` must free nothing. The others get a target
    // of 0, which the voices still listed then replace with their own.
    std::erase_if(channels, [&](const Channel& channel) { return channel.gain == 0 && !isListed(channel); });
    for (Channel& channel : channels) channel.voice.gain = 0;

    for (const Voice& voice : voices) {
        const auto known = std::ranges::find(channels, voice.id, [](const Channel& c) { return c.voice.id; });
        if (known != channels.end()) {
            // The channel's `frame` and `gain` stay as they are, so the sound runs on without a
            // jump.
            known->voice = voice;
        } else if (voice.waveform->Frames() > 0) {
            // A sound heard from its start keeps its own attack. A loop has none: its last notes ring on over its
            // start.
            const bool fadesIn = voice.seconds > 0 || voice.loop;
            channels.push_back({voice, voice.seconds * voice.waveform->sampleRate, fadesIn ? 0 : voice.gain});
        }
    }
}

void VoiceBlender::Render(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    for (Channel& channel : channels) Add(channel, stereo);
    for (float& sample : stereo) sample = Limit(sample);
}

void VoiceBlender::Add(Channel& channel, std::span<float> stereo) const {
    const Voice& voice = channel.voice;
    const auto frames = static_cast<double>(voice.waveform->Frames());
    // Waveform frames per output frame: a rate of 24000 at pitch 1 on a 48000 device gives 0.5.
    const double stride = static_cast<double>(voice.pitch) * voice.waveform->sampleRate / sampleRate;
    const float rampStep = 1 / (kRampSeconds * sampleRate);
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        // Clamping the target to within one step of the present gain cannot overshoot, so a fade
        // lands on exactly 0, which `SetVoices` tests for.
        channel.gain = std::clamp(voice.gain, channel.gain - rampStep, channel.gain + rampStep);
        const float left = Interpolate(voice, channel.frame, 0);
        const float right = voice.waveform->channels == 2 ? Interpolate(voice, channel.frame, 1) : left;
        stereo[i] += left * channel.gain;
        stereo[i + 1] += right * channel.gain;
        channel.frame += stride;
        if (voice.loop && channel.frame >= frames) channel.frame = std::fmod(channel.frame, frames);
    }
}
