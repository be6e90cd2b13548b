/*
 * Checks that a volume slider is heard and stored, that the game's music loops, and that the
 * shipped clips begin and end without a jump. The slider and clip tests run in a small scene made
 * by the fixture, with the audio hub and one slider, while the music test runs in the game scene.
 */
#include "core/hub/Marrow.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Waveform.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "support/PlayTest.h"
#include "ui/audio/AudioDatabase.h"
#include "ui/audio/Sounds.h"
#include "ui/audio/ToolAudioManager.h"

namespace {

class SoundPlay : public PlayTest {
protected:
    SoundPlay() {
        AddAsset("scenes/Volume.json", R"({"children": [
            {"name": "Hub", "components": {"Marrow": {"audioManager": "@Audio"}},
             "children": [{"name": "Audio", "extends": "Game/Audio"}]},
            {"name": "Canvas", "components": {"Canvas": {}, "EventSystem": {}}, "children": [
                {"name": "MusicVolume", "extends": "Kit/VolumeSlider"}]}]})");
    }

    static float MusicDecibels() { return Marrow::AudioManager()->GetVolumeForTrack(ACollectionGroup::MUSIC); }
};

TEST_F(SoundPlay, ASliderIsHeardAtOnceStoredOnReleaseAndKeptOverARelaunch) {
    Launch("Volume");
    // A value set from code is heard at once but leaves the stored 1 alone, since only a release
    // stores it. The decibels follow the slider evenly: 0.75 gives -20, 0.5 gives -40 and 0 gives
    // -80.
    FindObjectOfType<Slider>()->SetValue(0.75f);
    EXPECT_EQ(MusicDecibels(), -20);
    EXPECT_EQ(game.Pref("MUSIC").AsFloat(), 1);

    const Vec2 middle = game.See("MusicVolume").rect.Center();
    // The drag ends at the slider's middle, so its release stores a half, which the relaunch has
    // to read back.
    game.Drag(middle + Vec2(100, 0), middle);
    EXPECT_TRUE(game.Logged("sound: ui_tap"));
    game.Relaunch();
    EXPECT_NEAR(MusicDecibels(), -40, 0.5);
    EXPECT_NEAR(FindObjectOfType<Slider>()->Value(), 0.5, 0.01);

    game.Drag(middle, middle - Vec2(400, 0));
    EXPECT_EQ(MusicDecibels(), -80);
    EXPECT_LT(FindObjectNamed("Status")->GetComponent<Image>()->color.a, 0.5f);
}

TEST_F(SoundPlay, TheGameSceneLoopsItsMusicUnderTheEffects) {
    Launch("Game");
    Marrow::AudioManager()->PlaySoundWithLoopByName(Sounds::kMusic);
    Sounds::Play(Sounds::kReward);
    EXPECT_TRUE(game.Logged("sound: SFX_Reward"));

    const Ref<AudioSource> music = Marrow::AudioManager()->GetAudioSourceOfAudioPlayingByName(Sounds::kMusic);
    EXPECT_GE(music->Clip()->Length(), 45);
    // From one second before the end, two seconds of play come round to one second after the
    // start.
    music->SetPlaybackTime(music->Clip()->Length() - 1);
    game.Wait(2s);
    EXPECT_NEAR(music->PlaybackTime(), 1, 0.05);
}

TEST_F(SoundPlay, NoShippedSoundClicksAtItsEnds) {
    constexpr int kLargestStep = 400;  // of 32768
    Launch("Volume");
    for (const Ref<AudioPropertiesSO>& entry : AudioDatabase::GetAllAudios()) {
        // Of a long sound, the stretch heard from its start also holds its end, where a loop comes round to it.
        const std::shared_ptr<const Waveform> waveform = entry->AudioClip()->Samples(0, {});
        const auto sampleAt = [&](std::int64_t frame, int side) {
            return std::lround(waveform->At(frame, side) * 32768);
        };
        const int first = sampleAt(0, 0);
        const int last = sampleAt(waveform->Frames() - 1, waveform->channels - 1);
        // A loop is judged by the step from its last sample to its first, another sound by its
        // distance from silence at both ends. With 250 first and 300 last, a loop steps 50 and
        // passes, while a single sound adds up to 550 and fails.
        EXPECT_LT(entry->IsLoop() ? std::abs(first - last) : std::abs(first) + std::abs(last), kLargestStep)
            << entry->DataName();
    }
}

}  // namespace
