#pragma once

#include "synth/Score.h"

#include <string>
#include <vector>

namespace Synth {

/// A finished sound: one or two channels of equal length, within -1 to 1.
struct Recording {
    using Channel = std::vector<float>;

    /// Plays the score at its peak level. What rings past the end of a loop is laid over its start, so it has no seam.
    static Recording Of(const Score& score);

    /// The bytes of a 16-bit PCM WAV file.
    std::string ToWav() const;

    std::vector<Channel> channels;
};

}  // namespace Synth
