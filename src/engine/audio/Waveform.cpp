/*
 * Reads 16-bit PCM WAV files, whole or as a stretch, and looks samples up by their frame in the
 * whole sound. On opening, `WavFile` walks the chunks, checks the format and leaves the stream at
 * the first sample, so `Read` can read straight on while `ReadStretch` seeks. A stretch that
 * reaches the end goes on from the start, and `At` undoes that wrap.
 */
#include "engine/audio/Waveform.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>

namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read straight into memory");

// Mirrors the first 16 bytes of a `fmt ` chunk and is filled in one read, so the order and sizes
// of the fields must stay.
struct Format {
    std::uint16_t encoding = 0;
    std::uint16_t channels = 0;
    std::int32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 0;

    bool IsPlayable() const {
        constexpr int kPcm = 1;
        return encoding == kPcm && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0;
    }
};

/// An open WAV file whose next bytes are its samples.
class WavFile {
public:
    explicit WavFile(const std::filesystem::path& path) : stream(path, std::ios::binary) {
        const bool isRiff = ReadTag() == "RIFF";
        // Steps over the RIFF size; `SeekSamples` measures the data chunk against the file's real
        // size instead.
        Read<std::uint32_t>();
        // The order matters: each read moves the stream on, and the format is known only once
        // `SeekSamples` has passed it.
        if (!isRiff || ReadTag() != "WAVE" || !SeekSamples(path) || !format.IsPlayable()) {
            throw std::runtime_error(path.string() + ": expected a whole 16-bit PCM WAV file, mono or stereo");
        }
    }

    /// Moves to the frame, and reads as many as fit in `samples` from there.
    void ReadFrames(std::int64_t frame, std::span<std::int16_t> samples) {
        stream.seekg(samplesStart + static_cast<std::streamoff>(frame * format.channels * sizeof(std::int16_t)));
        stream.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
        if (!stream) throw std::runtime_error("the samples end early");
    }

    // The constructor lets through only one or two channels, so this cannot divide by 0.
    std::int64_t Frames() const { return static_cast<std::int64_t>(sampleCount) / format.channels; }

    std::ifstream stream;
    Format format;
    std::size_t sampleCount = 0;
    std::streamoff samplesStart = 0;

private:
    template <class T>
    T Read() {
        T value{};
        stream.read(reinterpret_cast<char*>(&value), sizeof value);
        return value;
    }

    std::string ReadTag() {
        std::string tag(4, ' ');
        stream.read(tag.data(), 4);
        return tag;
    }

    bool SeekSamples(const std::filesystem::path& path) {
        for (std::string tag = ReadTag(); stream; tag = ReadTag()) {
            const std::streamoff size = Read<std::uint32_t>();
            const std::streamoff end = stream.tellg() + size;
            // The walk ends at the samples, so a `fmt ` chunk must come before them; without one
            // the format stays unplayable.
            if (tag == "data") {
                sampleCount = size / sizeof(std::int16_t);
                samplesStart = stream.tellg();
                // A header that promises more samples than the file has room for is refused.
                return stream && static_cast<std::uintmax_t>(end) <= std::filesystem::file_size(path);
            }
            if (tag == "fmt ") format = Read<Format>();
            // Chunks start at even offsets, so one of 5 bytes takes up 6. Seeking from `end` also
            // passes whatever a longer `fmt ` chunk holds beyond `Format`.
            stream.seekg(end + size % 2);
        }
        return false;
    }
};

}  // namespace

Waveform Waveform::Read(const std::filesystem::path& file) {
    WavFile wav(file);
    Waveform waveform{wav.format.sampleRate, wav.format.channels, std::vector<std::int16_t>(wav.sampleCount)};
    wav.stream.read(reinterpret_cast<char*>(waveform.samples.data()), wav.sampleCount * sizeof(std::int16_t));
    return waveform;
}

Waveform Waveform::ReadFormat(const std::filesystem::path& file) {
    const WavFile wav(file);
    // A stretch with no samples carries the length, so `Frames` and `Seconds` still answer for the
    // whole sound.
    return {wav.format.sampleRate, wav.format.channels, {}, Stretch{0, wav.Frames()}};
}

Waveform Waveform::ReadStretch(const std::filesystem::path& file, std::int64_t first, std::int64_t frames) {
    WavFile wav(file);
    const std::int64_t whole = wav.Frames();
    // Brings any start into the sound, negative ones too: of 100 frames, -10 becomes 90.
    first = whole > 0 ? (first % whole + whole) % whole : 0;
    frames = std::clamp<std::int64_t>(frames, 0, whole);
    Waveform waveform{wav.format.sampleRate, wav.format.channels,
                      std::vector<std::int16_t>(static_cast<std::size_t>(frames * wav.format.channels)),
                      Stretch{first, whole}};
    const std::span<std::int16_t> held = waveform.samples;
    // Counted in samples, not frames. For 30 frames from 90 in a sound of 100, 10 frames come from
    // the end and the other 20 from the start.
    const std::size_t beforeEnd = std::min(frames, whole - first) * wav.format.channels;
    wav.ReadFrames(first, held.first(beforeEnd));
    if (beforeEnd < held.size()) wav.ReadFrames(0, held.subspan(beforeEnd));
    return waveform;
}

float Waveform::At(std::int64_t frame, int side) const {
    if (stretch && stretch->wholeFrames > 0) {
        // Turns a frame of the whole sound into one of the stretch: with `first` at 90 of 100,
        // frame 5 becomes 15. Frame 80 becomes 90, which is past a stretch of 30 and so silent.
        frame = (frame - stretch->first + stretch->wholeFrames) % stretch->wholeFrames;
    }
    if (frame < 0 || frame >= HeldFrames()) return 0;
    return samples[frame * channels + side] / 32768.0f;
}
