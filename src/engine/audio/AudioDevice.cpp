/*
 * Opens the machine's sound output through SDL and feeds it from one blender. Callers hand over
 * the voices through `SetVoices`, while SDL's audio thread pulls finished samples through `Fill`.
 * One mutex keeps the two from using the blender at once.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int kPreferredSampleRate = 48000;
constexpr int kBufferFrames = 1024;

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudioDevice(kPreferredSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr,
                                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0;
    if (!opened) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device may settle on another rate than the preferred one, so the blender is built with
    // the rate in use.
    int sampleRate = kPreferredSampleRate;
    Mix_QuerySpec(&sampleRate, nullptr, nullptr);
    return std::unique_ptr<AudioDevice>(new AudioDevice(sampleRate));
}

// The library's own channels can neither change pitch nor start in mid-sound, so it is handed one finished stream.
AudioDevice::AudioDevice(int sampleRate) : blender(sampleRate) {
    Mix_HookMusic(&AudioDevice::Fill, this);
}

AudioDevice::~AudioDevice() {
    // Unhooked first, so that no callback reaches an object being destroyed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetVoices(std::span<const Voice> voices) {
    const std::lock_guard lock(mutex);
    blender.SetVoices(voices);
}

void AudioDevice::Fill(void* self, std::uint8_t* bytes, int size) {
    auto& device = *static_cast<AudioDevice*>(self);
    const std::lock_guard lock(device.mutex);
    // `size` counts bytes: 1024 stereo frames of floats are 8192 bytes, or 2048 samples.
    device.blender.Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}
