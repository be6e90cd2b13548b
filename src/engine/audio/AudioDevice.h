#pragma once

#include "engine/audio/VoiceBlender.h"

#include <memory>
#include <mutex>

/// The machine's loudspeakers. Only the windowed game opens them.
class AudioDevice {
public:
    /// Null when the machine has no sound output, which is no error.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    void SetVoices(std::span<const Voice> voices);

private:
    explicit AudioDevice(int sampleRate);
    /// Called on SDL's audio thread.
    static void Fill(void* self, std::uint8_t* bytes, int size);

    std::mutex mutex;
    VoiceBlender blender;
};
