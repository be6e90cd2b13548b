/*
 * Plays clips from a small scene and checks both what the source reports and the voices that
 * Listen returns, with their gain, place and samples. The first fixture has a one-second clip that
 * starts by itself, with an ear some way off. The second has a twenty-second loop, of which just a
 * part may be held in memory at once. Wait lets real time pass, and expected places are worked out
 * from the waits and the pitch.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Waveform.h"
#include "support/SoundTest.h"
#include "synth/Recording.h"

#include <set>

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
        // The ear is 4 units from the radio, which gives the factor of 0.25 in the loudness test.
        LoadScene(R"([{"name": "Ear", "position": [4, 0], "components": {"AudioListener": {}}},
            {"name": "Radio", "components": {"AudioSource": {
                "clip": "tune", "outputGroup": "Audio/Groups/MUSIC", "playOnShown": true}}}])");
        source = At("Radio")->GetComponent<AudioSource>();
    }

    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, PlaysInRealTimeAtItsPitchAndEndsOrLoops) {
    EXPECT_THAT(logLines, Contains("sound: tune"));
    // Sound must go on while game time stands still.
    Time::SetScale(0);
    source->SetPitch(2);
    // At pitch 2, waiting 0.25 s plays 0.5 s of the clip, and 0.3 s more would reach 1.1, past its
    // end.
    Wait(0.25);
    EXPECT_NEAR(source->PlaybackTime(), 0.5, 0.001);
    Wait(0.3);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    // Play starts from the place set here: 0.75 + 2 * 0.25 is 1.25, which wraps to 0.25.
    source->SetPlaybackTime(0.75f);
    source->Play();
    Wait(0.25);
    EXPECT_NEAR(source->PlaybackTime(), 0.25, 0.001);
}

TEST_F(AudioSourceTest, EveryKindOfPauseIsSilentAndKeepsThePlace) {
    // Each entry pauses on true and goes on with false, so the source, the listener and the engine
    // pass the same checks.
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
        // The two seconds waited do not count; the place has moved only by the frame that Listen
        // takes.
        EXPECT_NEAR(Listen().at(0).seconds, place + kFrameSeconds, 0.001);
    }
}

TEST_F(AudioSourceTest, LoudnessIsTheProductOfSourceDistanceGroupAndListener) {
    const Ref<AudioMixer> mixer = Assets().Require<AudioMixer>(AudioMixer::kMainMixer);
    source->SetVolume(0.8f);
    source->SetSpatialBlend(1);
    // -20 dB is a factor of 0.1. At -80 the group is fully silent, not merely faint, so the
    // interface sound has a gain of exactly 0, yet stays in the list.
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
    // These are the source's own sound, its one-shot and the interface sound.
    EXPECT_EQ(Listen().size(), 3u);
    At("Radio")->SetActive(false);
    // Playing a hidden source adds no voice.
    source->Play();
    EXPECT_EQ(Listen().size(), 1u);
}

TEST_F(AudioSourceTest, ABrokenFileIsAFault) {
    EXPECT_FALSE(Assets().Load<AudioClip>("broken"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("16-bit PCM")));
}

/// A loop long enough to be read a stretch at a time: a steady rise, so that each sample tells where it lies.
class LongSoundTest : public SoundTest {
protected:
    static constexpr double kSeconds = 20;
    static constexpr int kFrames = Synth::ToFrames(kSeconds);

    LongSoundTest() {
        Synth::Recording rise{{Synth::Recording::Channel(kFrames)}};
        for (int frame = 0; frame < kFrames; ++frame) rise.channels[0][frame] = Rise(frame);
        WriteAsset("sound/long.wav", rise.ToWav());
        LoadScene(R"([{"name": "Ear", "components": {"AudioListener": {}}},
            {"name": "Radio", "components": {"AudioSource": {"clip": "long", "loop": true, "playOnShown": true}}}])");
    }

    // Climbs by 0.09 a second, so the tolerance of 1e-4 accepts a sample only within about a
    // millisecond of its place.
    static float Rise(std::int64_t frame) { return -0.9f + 1.8f * static_cast<float>(frame) / kFrames; }
};

TEST_F(LongSoundTest, IsHeldAFewSecondsAtATimeAroundWhereItIsHeardAndComesRoundWhole) {
    std::set<const Waveform*> stretches;
    // 28 seconds in half-second steps cross the seam of the loop once.
    for (double played = 0; played < 1.4 * kSeconds; played += 0.5) {
        Wait(0.5);
        const std::vector<Voice> heard = Listen();
        ASSERT_EQ(heard.size(), 1u);
        const Waveform& samples = *heard[0].waveform;
        stretches.insert(&samples);
        EXPECT_LT(samples.HeldFrames(), kFrames / 2);
        // What the device may still be playing, and what it may reach before the frames come again.
        const auto now = static_cast<std::int64_t>(heard[0].seconds * Synth::kSampleRate);
        for (const double offset : {-1.5, 0.0, 1.9}) {
            // Adding kFrames first keeps the remainder from going negative: at 0.5 s, 1.5 s back
            // is 19 s. At 19.5 s, 1.9 s on is 1.4 s.
            const std::int64_t frame = (now + Synth::ToFrames(offset) + kFrames) % kFrames;
            ASSERT_NEAR(samples.At(frame, 0), Rise(frame), 1e-4) << "at " << played << " s, " << offset << " s on";
        }
    }
    // Read once in each stretch, not once a frame.
    EXPECT_LE(stretches.size(), 16u);
}

}  // namespace
