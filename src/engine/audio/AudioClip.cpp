#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/Waveform.h"
#include "engine/base/Log.h"
#include "engine/object/AppState.h"

namespace {

/// A longer sound is read in stretches. Each begins some steps before where it is heard and lasts some steps more, so
/// that a late frame, or the device's own clock running a little ahead, never finds it short.
constexpr double kLongestReadWhole = 16;
constexpr double kStretchStep = 2;
constexpr int kStepsBehind = 1;
constexpr int kStepsPerStretch = 4;

}  // namespace

std::unique_ptr<Asset> AudioClip::FromFile(const std::filesystem::path& file) {
    auto clip = MakeObject<AudioClip>();
    clip->file = file;
    const Waveform format = Waveform::ReadFormat(file);
    clip->length = format.Seconds();
    clip->frames = format.Frames();
    clip->sampleRate = format.sampleRate;
    return clip;
}

std::shared_ptr<const Waveform> AudioClip::Samples(double seconds, const std::shared_ptr<const Waveform>& held) {
    if (length <= kLongestReadWhole) {
        if (!whole) {
            auto waveform = std::make_shared<Waveform>();
            RunGuarded("sound", [&] { *waveform = Waveform::Read(file); });
            whole = std::move(waveform);
        }
        return whole;
    }
    const auto stepFrames = static_cast<std::int64_t>(kStretchStep * sampleRate);
    const std::int64_t first =
        ((static_cast<std::int64_t>(seconds / kStretchStep) - kStepsBehind) * stepFrames % frames + frames) % frames;
    if (held && held->stretch && held->stretch->first == first) return held;
    // One that cannot be read stays silent until the next stretch is due.
    auto stretch = std::make_shared<Waveform>(Waveform{sampleRate, 1, {}, Waveform::Stretch{first, frames}});
    RunGuarded("sound", [&] { *stretch = Waveform::ReadStretch(file, first, kStepsPerStretch * stepFrames); });
    return stretch;
}

void PlayInterfaceSound(Ref<AudioClip> clip) {
    if (!clip) return;
    const Ref<AudioMixer> mixer = Assets().Load<AudioMixer>(AudioMixer::kMainMixer);
    Service<AudioPlayer>().Start({.clip = clip, .group = mixer ? mixer->InterfaceGroup() : nullptr});
}
