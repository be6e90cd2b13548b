/*
 * Turns one note into mono samples by adding up sine partials and bands of filtered noise.
 * RenderTone first works out pitch and envelope at the block boundaries; then each partial and
 * noise band walks that same list and adds its share to one buffer. Within a block the loudness
 * moves in a straight line while the frequency stays put. The noise bands draw on one random
 * generator in turn, so their order affects the result.
 */
#include "synth/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Pitch and loudness are worked out once for this many frames.
constexpr int kBlockFrames = 16;
// 13440 Hz, short of the 16000 Hz that is the most this sample rate can carry.
constexpr float kHighestHertz = 0.42f * kSampleRate;
constexpr float kInaudible = 1e-4f;
constexpr float kFormantWidthHertz = 160;

/// What all the partials of a note share at the start of a block.
struct Moment {
    float seconds = 0;
    /// 0 to 1 over the held part of the note.
    float progress = 0;
    float hertz = 0;
    float envelope = 0;
};

float Ease(float t) {
    return 0.5f - 0.5f * std::cos(kPi * std::clamp(t, 0.0f, 1.0f));
}

Moment MomentAt(const Instrument& instrument, const Tone& tone, float seconds) {
    // Stops at 1, so a glide rests on its end pitch during the release.
    const float progress = std::min(seconds / tone.seconds, 1.0f);
    const float pitch = std::lerp(tone.pitch, tone.endPitch, progress) +
                        instrument.bend * std::exp(-seconds / instrument.bendTime) +
                        instrument.vibratoDepth * std::sin(2 * kPi * instrument.vibratoRate * seconds);
    // The clamp in Ease holds the second factor at 1 until the tone ends. With 0.1 s held and 0.05
    // s of release, it is Ease(0.5) = 0.5 at 0.125 s and 0 from 0.15 s on.
    const float envelope = Ease(seconds / instrument.attack) * Ease(1 - (seconds - tone.seconds) / instrument.release);
    return {seconds, progress, 440 * std::exp2((pitch - 69) / 12), envelope};
}

float Level(const Partial& partial, const Moment& moment) {
    return partial.level * moment.envelope * (partial.decay > 0 ? std::exp(-moment.seconds / partial.decay) : 1);
}

// With a single formant, a partial at its centre gets 0.1 + 1 = 1.1, one 160 Hz away 0.1 + 0.5 =
// 0.6, and one far off little more than 0.1.
float VowelGain(const Instrument& instrument, float hertz, float progress) {
    float gain = instrument.formants.empty() ? 1 : 0.1f;
    for (const Formant& formant : instrument.formants) {
        const float distance = (hertz - std::lerp(formant.from, formant.to, Ease(progress))) / kFormantWidthHertz;
        gain += 1 / (1 + distance * distance);
    }
    return gain;
}

void AddPartial(const Instrument& instrument, const Partial& partial, const std::vector<Moment>& moments, float* out) {
    float sine = 0, cosine = 1, level = 0;
    for (std::size_t block = 1; block < moments.size(); ++block, out += kBlockFrames) {
        const Moment& moment = moments[block];
        const float hertz = moment.hertz * partial.ratio;
        // A partial that glides past the limit fades out over one block instead of folding back as
        // a false lower tone.
        const float target =
            hertz < kHighestHertz ? Level(partial, moment) * VowelGain(instrument, hertz, moment.progress) : 0;
        if (level < kInaudible && target < kInaudible) continue;

        // Turns the point (cosine, sine) by one frame's angle, which needs trigonometry only once
        // a block. The point is carried into the next block, so a change of frequency causes no
        // jump in the wave.
        const float turnSine = std::sin(2 * kPi * hertz / kSampleRate);
        const float turnCosine = std::cos(2 * kPi * hertz / kSampleRate);
        const float slope = (target - level) / kBlockFrames;
        for (int i = 0; i < kBlockFrames; ++i, level += slope) {
            out[i] += sine * level;
            const float nextSine = sine * turnCosine + cosine * turnSine;
            cosine = cosine * turnCosine - sine * turnSine;
            sine = nextSine;
        }
    }
}

/// White noise through a state-variable band-pass filter, made up to the same loudness whatever the band's width.
void AddNoise(const NoiseBand& noise, const std::vector<Moment>& moments, std::minstd_rand& random, float* out) {
    float bandState = 0, lowState = 0, level = 0;
    for (std::size_t block = 1; block < moments.size(); ++block, out += kBlockFrames) {
        // The cap keeps the angle below a quarter turn, where the tangent would run off to
        // infinity.
        const float hertz = std::min(moments[block].hertz * noise.ratio, kHighestHertz);
        const float tuning = std::tan(kPi * hertz / kSampleRate);
        const float scale = 1 / (1 + tuning * (tuning + 1 / noise.focus));
        // The filter passes more power as the band rises in pitch or narrows, since its peak gain
        // grows with `focus`; the root takes that out again.
        const float target = Level(noise, moments[block]) / std::sqrt(tuning * noise.focus);
        const float slope = (target - level) / kBlockFrames;
        for (int i = 0; i < kBlockFrames; ++i, level += slope) {
            const float white = static_cast<float>(random()) / static_cast<float>(random.max()) * 2 - 1;
            const float band = scale * (bandState + tuning * (white - lowState));
            bandState = 2 * band - bandState;
            lowState += 2 * tuning * band;
            out[i] += band * level;
        }
    }
}

}  // namespace

std::vector<float> RenderTone(const Instrument& instrument, const Tone& tone, unsigned seed) {
    // The extra block puts the last boundary past the release, where the envelope is 0, so the
    // last ramp ends in silence. For 0.15 s in all, 4800 / 16 + 1 = 301 blocks, or 4816 samples.
    const int blocks = ToFrames(tone.seconds + instrument.release) / kBlockFrames + 1;
    std::vector<Moment> moments;
    for (int block = 0; block <= blocks; ++block) {
        moments.push_back(MomentAt(instrument, tone, static_cast<float>(block * kBlockFrames) / kSampleRate));
    }

    std::vector<float> samples(static_cast<std::size_t>(blocks) * kBlockFrames);
    std::minstd_rand random(seed * 7919 + 1);
    for (const Partial& partial : instrument.partials) AddPartial(instrument, partial, moments, samples.data());
    for (const NoiseBand& noise : instrument.noises) AddNoise(noise, moments, random, samples.data());
    return samples;
}

}  // namespace Synth
