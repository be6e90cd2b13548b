#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/Asset.h"

struct Waveform;

/// A sound file. Its samples are read when it is first heard, so a run with no device never holds them. A short sound
/// is read whole; a long one, such as music, a few seconds at a time as it plays.
class AudioClip : public Asset {
public:
    static std::unique_ptr<Asset> FromFile(const std::filesystem::path& file);

    /// In seconds.
    float Length() const { return length; }
    /// The samples to be heard from `seconds` on, for a while: `held` again while it has them. Never null: a file that
    /// has become unreadable is a fault, and silent.
    std::shared_ptr<const Waveform> Samples(double seconds, const std::shared_ptr<const Waveform>& held);

private:
    std::filesystem::path file;
    float length = 0;
    std::int64_t frames = 0;
    int sampleRate = 1;
    /// Of a short sound.
    std::shared_ptr<const Waveform> whole;
};

/// Plays a clip once, on no source, through the mixer's interface group. An empty clip plays nothing.
void PlayInterfaceSound(Ref<AudioClip> clip);
