#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/Asset.h"

struct Waveform;

/// A sound file. Its samples are read when it is first heard, so a run with no device never holds them.
class AudioClip : public Asset {
public:
    static std::unique_ptr<Asset> FromFile(const std::filesystem::path& file);

    /// In seconds.
    float Length() const { return length; }
    /// Never null: a file that has become unreadable is a fault, and silent.
    const std::shared_ptr<const Waveform>& Samples();

private:
    std::filesystem::path file;
    float length = 0;
    std::shared_ptr<const Waveform> samples;
};

/// Plays a clip once, on no source, through the mixer's interface group. An empty clip plays nothing.
void PlayInterfaceSound(Ref<AudioClip> clip);
