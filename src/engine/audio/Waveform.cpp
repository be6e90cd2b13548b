#include "engine/audio/Waveform.h"

#include <bit>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read straight into memory");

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
        Read<std::uint32_t>();
        if (!isRiff || ReadTag() != "WAVE" || !SeekSamples(path) || !format.IsPlayable()) {
            throw std::runtime_error(path.string() + ": expected a whole 16-bit PCM WAV file, mono or stereo");
        }
    }

    std::ifstream stream;
    Format format;
    std::size_t sampleCount = 0;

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
            if (tag == "data") {
                sampleCount = size / sizeof(std::int16_t);
                return stream && static_cast<std::uintmax_t>(end) <= std::filesystem::file_size(path);
            }
            if (tag == "fmt ") format = Read<Format>();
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

float Waveform::ReadSeconds(const std::filesystem::path& file) {
    const WavFile wav(file);
    return static_cast<float>(wav.sampleCount / wav.format.channels) / wav.format.sampleRate;
}
