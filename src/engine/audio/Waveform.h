#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

/// The samples of a sound, mono or interleaved stereo: all of them, or a stretch of a long sound.
struct Waveform {
    /// Where a stretch lies in the whole sound. It wraps round from the end to the start, as a loop does.
    struct Stretch {
        std::int64_t first = 0;
        std::int64_t wholeFrames = 0;
    };

    /// Reads a 16-bit PCM WAV file. Throws `std::runtime_error` for anything else.
    static Waveform Read(const std::filesystem::path& file);
    /// The rate, the channels and the whole length of such a file, from its header alone, and no samples.
    static Waveform ReadFormat(const std::filesystem::path& file);
    /// Up to `frames` frames from `first` on; no more than the whole sound.
    static Waveform ReadStretch(const std::filesystem::path& file, std::int64_t first, std::int64_t frames);

    /// Of the whole sound.
    std::int64_t Frames() const { return stretch ? stretch->wholeFrames : HeldFrames(); }
    std::int64_t HeldFrames() const { return static_cast<std::int64_t>(samples.size()) / channels; }
    float Seconds() const { return static_cast<float>(Frames()) / sampleRate; }
    /// The sample of `side` at `frame` of the whole sound, from -1 to 1; silence where no sample is held.
    float At(std::int64_t frame, int side) const;

    int sampleRate = 1;
    int channels = 1;
    std::vector<std::int16_t> samples;
    /// Empty when `samples` are the whole sound.
    std::optional<Stretch> stretch;
};
