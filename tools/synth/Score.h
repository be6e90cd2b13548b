#pragma once

#include "synth/Instrument.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Synth {

using Instruments = std::map<std::string, Instrument, std::less<>>;

struct Note {
    double start = 0;
    Tone tone;
    float velocity = 1;
};

/// The notes of one player.
struct Part {
    Instrument instrument;
    float gain = 1;
    /// -1 is left and 1 right. A score with no panned part is rendered in mono.
    float pan = 0;
    std::vector<Note> notes;
};

/// One sound, as written in a .score file. docs/sound.md describes the notation.
struct Score {
    std::vector<Part> parts;
    /// Where the longest part ends. A loop is exactly this long; any other sound rings on.
    double seconds = 0;
    bool loops = false;
    float peakDecibels = -12;
    /// How much reverberation is mixed in.
    float room = 0;
};

/// Its text gives the file, the line and what was expected.
class ScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Instruments ParseInstruments(std::string_view text, std::string_view file);
Score ParseScore(std::string_view text, std::string_view file, const Instruments& instruments);

}  // namespace Synth
