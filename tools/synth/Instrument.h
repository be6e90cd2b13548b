#pragma once

#include <vector>

namespace Synth {

inline constexpr int kSampleRate = 32000;

constexpr int ToFrames(double seconds) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): std::lround is not constexpr, and no duration is negative
    return static_cast<int>(seconds * kSampleRate + 0.5);
}

/// A sine at `ratio` times the note's frequency. `decay` is the seconds in which it falls to about a third; 0 holds it.
struct Partial {
    float ratio = 1;
    float level = 1;
    float decay = 0;
};

/// Noise filtered to a band round `ratio` times the note's frequency; a greater `focus` makes the band narrower.
struct NoiseBand : Partial {
    float focus = 1;
};

/// A resonance of a mouth, in hertz, which moves over the length of the note and so makes a vowel of the partials.
struct Formant {
    float from = 0;
    float to = 0;
};

/// How a note sounds. Times are in seconds and intervals in semitones.
struct Instrument {
    std::vector<Partial> partials;
    std::vector<NoiseBand> noises;
    std::vector<Formant> formants;
    float attack = 0.003f;
    float release = 0.05f;
    /// The note starts this far off its pitch and settles over `bendTime`.
    float bend = 0;
    float bendTime = 0.02f;
    float vibratoDepth = 0;
    float vibratoRate = 5;
};

/// One note, gliding between two pitches (60 is middle C) while it is held.
struct Tone {
    float pitch = 60;
    float endPitch = 60;
    float seconds = 0;
};

/// Mono samples that start and end at silence, `instrument.release` longer than the tone. `seed` varies the noise.
std::vector<float> RenderTone(const Instrument& instrument, const Tone& tone, unsigned seed);

}  // namespace Synth
