#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// The samples of a sound, mono or interleaved stereo.
struct Waveform {
    /// Reads a 16-bit PCM WAV file. Throws `std::runtime_error` for anything else.
    static Waveform Read(const std::filesystem::path& file);
    /// The length of such a file, from its header alone.
    static float ReadSeconds(const std::filesystem::path& file);

    std::int64_t Frames() const { return static_cast<std::int64_t>(samples.size()) / channels; }

    int sampleRate = 1;
    int channels = 1;
    std::vector<std::int16_t> samples;
};
