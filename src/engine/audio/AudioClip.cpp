#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/Waveform.h"
#include "engine/base/Log.h"
#include "engine/object/AppState.h"

std::unique_ptr<Asset> AudioClip::FromFile(const std::filesystem::path& file) {
    auto clip = MakeObject<AudioClip>();
    clip->file = file;
    clip->length = Waveform::ReadSeconds(file);
    return clip;
}

const std::shared_ptr<const Waveform>& AudioClip::Samples() {
    if (!samples) {
        auto waveform = std::make_shared<Waveform>();
        RunGuarded("sound", [&] { *waveform = Waveform::Read(file); });
        samples = std::move(waveform);
    }
    return samples;
}

void PlayInterfaceSound(Ref<AudioClip> clip) {
    if (!clip) return;
    const Ref<AudioMixer> mixer = Assets().Load<AudioMixer>(AudioMixer::kMainMixer);
    Service<AudioPlayer>().Start({.clip = clip, .group = mixer ? mixer->InterfaceGroup() : nullptr});
}
