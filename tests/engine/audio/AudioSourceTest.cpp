#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "support/SoundTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AudioSourceTest : public SoundTest {
protected:
    AudioSourceTest() {
        WriteClip("tune", 1);
        WriteAsset("sound/broken.wav", "RIFF....WAVEdata");
        LoadScene(R"([{"name": "Ear", "position": [4, 0], "components": {"AudioListener": {}}},
            {"name": "Radio", "components": {"AudioSource": {
                "clip": "tune", "outputGroup": "Audio/Groups/MUSIC", "playOnShown": true}}}])");
        source = At("Radio")->GetComponent<AudioSource>();
    }

    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, PlaysInRealTimeAtItsPitchAndEndsOrLoops) {
    EXPECT_THAT(logLines, Contains("sound: tune"));
    Time::SetScale(0);
    source->SetPitch(2);
    Wait(0.25);
    EXPECT_NEAR(source->PlaybackTime(), 0.5, 0.001);
    Wait(0.3);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->SetPlaybackTime(0.75f);
    source->Play();
    Wait(0.25);
    EXPECT_NEAR(source->PlaybackTime(), 0.25, 0.001);
}

TEST_F(AudioSourceTest, EveryKindOfPauseIsSilentAndKeepsThePlace) {
    const std::function<void(bool)> pauses[] = {
        [&](bool pause) { pause ? source->Pause() : source->Play(); },
        [&](bool pause) { *AudioListener::pause = pause; },
        [&](bool pause) { Engine::Current().SetPaused(pause); },
    };
    for (const auto& setPaused : pauses) {
        const float place = source->PlaybackTime();
        setPaused(true);
        Wait(2);
        EXPECT_THAT(Listen(), IsEmpty());
        setPaused(false);
        EXPECT_NEAR(Listen().at(0).seconds, place + kFrameSeconds, 0.001);
    }
}

TEST_F(AudioSourceTest, LoudnessIsTheProductOfSourceDistanceGroupAndListener) {
    const Ref<AudioMixer> mixer = Assets().Require<AudioMixer>(AudioMixer::kMainMixer);
    source->SetVolume(0.8f);
    source->SetSpatialBlend(1);
    mixer->SetFloat("MUSIC", -20);
    mixer->SetFloat("SFX", -80);
    *AudioListener::volume = 0.5f;
    PlayInterfaceSound(source->Clip());

    const std::vector<Voice> heard = Listen();
    EXPECT_FLOAT_EQ(heard.at(0).gain, 0.8f * 0.25f * 0.1f * 0.5f);
    EXPECT_EQ(heard.at(1).gain, 0);
}

TEST_F(AudioSourceTest, HidingStopsItsOneShotsTooButNotInterfaceSounds) {
    source->PlayOneShot(source->Clip());
    PlayInterfaceSound(source->Clip());
    EXPECT_EQ(Listen().size(), 3u);
    At("Radio")->SetActive(false);
    source->Play();
    EXPECT_EQ(Listen().size(), 1u);
}

TEST_F(AudioSourceTest, ABrokenFileIsAFault) {
    EXPECT_FALSE(Assets().Load<AudioClip>("broken"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("16-bit PCM")));
}

}  // namespace
