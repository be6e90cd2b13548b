/*
 * Sets up a small mixer from JSON assets, writes silent clips, and captures the voices that the
 * audio player sends to its output.
 */
#include "support/SoundTest.h"

#include "engine/audio/AudioPlayer.h"
#include "synth/Recording.h"

SoundTest::SoundTest() {
    WriteAsset("tables/Audio/Groups.json",
               R"({"type": "AudioMixerGroup", "assets": [{"name": "MUSIC"}, {"name": "SFX"}]})");
    WriteAsset("tables/Audio/Mixer.json", R"({"type": "AudioMixer", "interfaceGroup": "Audio/Groups/SFX",
                                              "groups": ["Audio/Groups/MUSIC", "Audio/Groups/SFX"]})");
}

void SoundTest::WriteClip(const std::string& name, double seconds) const {
    const Synth::Recording silence{{Synth::Recording::Channel(Synth::ToFrames(seconds))}};
    WriteAsset("sound/" + name + ".wav", silence.ToWav());
}

std::vector<Voice> SoundTest::Listen() {
    std::vector<Voice> heard;
    // The callback holds a reference to the local `heard`, so it has to be taken off again before
    // the return. Each call replaces the list, so the last call's voices are what remains.
    Service<AudioPlayer>().SetOutput(
        [&](std::span<const Voice> voices) { heard.assign(voices.begin(), voices.end()); });
    Frames();
    Service<AudioPlayer>().SetOutput({});
    return heard;
}
