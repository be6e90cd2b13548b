/*
 * Plays short clips through the audio tool and checks the voices that can be heard, their gains
 * and the mixer levels. The fixture writes clips, a database and a collection, loads a scene in
 * which the tool refers to the manager, and calls Init before each test. The tool looks names up
 * in the database and answers with an id, where 0 means that nothing was started. One-shots share
 * ten voices and loops share five, so many tests count voices to show that a stopped, faded or
 * destroyed one becomes available again.
 */
#include "ui/audio/ToolAudioManager.h"

#include "device/Preferences.h"
#include "engine/audio/AudioClip.h"
#include "support/SoundTest.h"
#include "ui/audio/AudioAuthoring.h"
#include "ui/audio/AudioCollection.h"
#include "ui/audio/AudioDatabase.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/RegisterGameAudio.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum ACollectionGroup;

class AudioToolTest : public SoundTest {
protected:
    AudioToolTest() {
        // Comes first, because the assets and the scene below name these types.
        RegisterGameAudio(registry);
        // Ding lasts half a second and the rest 8, so waits can outlast the one or stay within the
        // others. Ding is also listed in two folders with different settings, which shows which
        // entry a lookup has found.
        WriteClip("Ding", 0.5);
        for (const char* name : {"Waltz", "Jig", "Stove"}) WriteClip(name, 8);
        WriteAsset("tables/AudioManager/AudioDatabase.json", R"({"type": "AudioDatabase", "audioFolders": [
            {"dataName": "Effects", "audios": [{"audioClip": "Ding", "pitch": 2}, {"audioClip": "Stove", "decrement": 0}]},
            {"dataName": "Music", "audios": [
                {"audioClip": "Waltz", "collectionGroup": "MUSIC", "fadeExit": true},
                {"audioClip": "Jig", "collectionGroup": "MUSIC", "startTime": 2, "decrement": 0.25, "delay": 0.5},
                {"audioClip": "Ding", "volume": 0.5}]}]})");
        WriteAsset("tables/Bells.json",
                   R"({"type": "MusicCollection", "audioClips": ["Ding"], "musicCollection": {"slow": "Waltz"}})");
        LoadScene(R"([{"name": "Stage"},
            {"name": "Audio", "components": {"AudioManager": {"_mixer": "Audio/Mixer"},
                                             "ToolAudioManager": {"_aManager": "@"}}}])");
        tool = FindObjectOfType<ToolAudioManager>();
        manager = FindObjectOfType<AudioManager>();
        tool->Init();
    }

    Ref<AudioSource> SourceOf(std::string_view name) { return tool->GetAudioSourceOfAudioPlayingByName(name); }
    // One gain for each voice heard, silent ones at 0 included, so the length matters as much as
    // the values.
    std::vector<float> Gains() {
        std::vector<float> gains;
        for (const Voice& voice : Listen()) gains.push_back(voice.gain);
        return gains;
    }

    Ref<ToolAudioManager> tool;
    Ref<AudioManager> manager;
};

TEST_F(AudioToolTest, TheDatabaseFindsTheFirstMatchAndOnlyExistenceMindsCase) {
    // Effects comes first and leaves the volume at 1; the entry in Music has 0.5.
    EXPECT_EQ(AudioDatabase::GetAudioByAudioName("ding")->Volume(), 1);
    EXPECT_EQ(AudioDatabase::GetAudioByFolderNameAndAudioName("MUSIC", "ding")->Volume(), 0.5f);
    EXPECT_FALSE(AudioDatabase::GetAudioByFolderNameAndAudioName("", "Ding"));
    // The lookup above found "ding", but the existence check wants the exact "Ding". Folder names
    // are matched without case in both.
    EXPECT_FALSE(AudioDatabase::AudioExistsByName("ding"));
    EXPECT_TRUE(AudioDatabase::AudioExistsByFolderAndAudioName("music", "Jig"));
    EXPECT_FALSE(AudioDatabase::AudioExistsByFolderAndAudioName("Effects", "Jig"));
    // Ding counts twice, once for each folder.
    EXPECT_EQ(AudioDatabase::GetAllAudios().size(), 5u);
}

TEST_F(AudioToolTest, CollectionsGiveTheirClipsOrNothing) {
    const MusicCollection& bells = *Assets().Require<MusicCollection>("Bells");
    EXPECT_EQ(bells.audioClip()->AssetName(), "Ding");
    EXPECT_EQ(bells.clipByName("Ding"), bells[0]);
    EXPECT_EQ(bells.GetMusicByName("slow")->AssetName(), "Waltz");
    // An index out of range and an unknown name both give null. Clip names mind their case here,
    // unlike in the database lookup.
    EXPECT_FALSE(bells[-1] || bells[1] || bells.clipByName("ding") || bells.GetMusicByName("fast"));
    // The base type itself is not in the list.
    EXPECT_THAT(AudioCollectionUtilities::GetAllDerivedTypes(registry, TypeTest::For<BaseAudioCollection>()),
                ElementsAre(&TypeOf<AudioCollection>(), &TypeOf<MusicCollection>()));
}

TEST_F(AudioToolTest, StoredLevelsBecomeDecibels) {
    EXPECT_EQ(tool->GetVolumeForTrack(MUSIC), 0);
    EXPECT_EQ(tool->GetVolumeLevelForTrack(MUSIC), 0);
    // A stored level is held to 0..1 and spread evenly over 80 decibels: (0.8 - 1) * 80 = -16,
    // while 1.5 counts as 1 and -0.2 as 0.
    for (const auto& [level, decibels] : {std::pair{0.8f, -16.0f}, {1.5f, 0}, {-0.2f, -80}}) {
        Prefs().SetFloat("SFX", level);
        // Stored levels are read in Init, so it runs again after each change.
        tool->Init();
        EXPECT_FLOAT_EQ(tool->GetVolumeForTrack(SFX), decibels);
    }
    tool->SetNormalizedVolumeLevelForTrack(SFX, 0.5f);
    // This call uses the logarithmic scale instead: 20 * log10(0.5) = -6.02, where the stored
    // level would give -40.
    EXPECT_NEAR(tool->GetVolumeForTrack(SFX), -6.02, 0.01);
    // The answer for a track that the mixer does not know.
    EXPECT_EQ(manager->GetTrackVolume("VOICES"), std::numeric_limits<float>::lowest());
}

TEST_F(AudioToolTest, ATrackFadesInRealTimeAndANewFadeTakesOver) {
    // Game time stands still, so a fade that followed it would not move at all.
    Time::SetScale(0);
    tool->SetVolumeLevelForTrack(MUSIC, -40, 2);
    Wait(1);
    // Half of the way from 0 to -40 after one of two seconds.
    EXPECT_NEAR(tool->GetVolumeForTrack(MUSIC), -20, 0.5);
    tool->SetVolumeLevelForTrack(MUSIC, -10, 0.5f);
    // Long enough for the first fade to have ended too; had it gone on, the level would be -40.
    Wait(2);
    EXPECT_EQ(tool->GetVolumeForTrack(MUSIC), -10);
}

TEST_F(AudioToolTest, TheEleventhOneShotIsDroppedUntilAVoiceIsFree) {
    int finished = 0;
    const auto play = [&] { return tool->PlaySoundWithCallback("Ding", [&] { ++finished; }); };
    // Ten voices take the ids 2 to 11. The refused call uses up no id, so the next sound gets 12.
    for (AudioId id = 2; id < 12; ++id) EXPECT_EQ(play(), id);
    EXPECT_EQ(play(), 0u);
    Wait(0.45);
    EXPECT_EQ(finished, 0);
    // The callbacks come after the clip's own 0.5 seconds, although the entry found for Ding has a
    // pitch of 2. The refused call's callback never comes, hence 10 and not 11.
    Wait(0.1);
    EXPECT_EQ(finished, 10);
    EXPECT_EQ(play(), 12u);
}

TEST_F(AudioToolTest, ALoopingOneShotPlaysUntilItIsStopped) {
    const AudioId id =
        manager->PlayOneShotSound({.track = "SFX", .clip = Assets().Load<AudioClip>("Ding"), .loop = true});
    // Four times the length of the clip, so only looping can keep it audible.
    Wait(2);
    EXPECT_EQ(Listen().size(), 1u);
    tool->StopLoopedSound(id, 0);
    EXPECT_THAT(Listen(), IsEmpty());
}

TEST_F(AudioToolTest, AnOlderCallComplainsAndPlays) {
    tool->PlaySoundFromCollection(ACollectionType::SFX, "Nothing");
    tool->PlaySoundFromCollection(ACollectionType::SFX, "Ding");
    // The unknown name complains as well, but only Ding takes a voice.
    EXPECT_THAT(logLines, Contains("'ToolAudioManager.PlaySoundFromCollection(ACollectionType, string)' is obsolete: "
                                   "'Use PlaySoundOneShotByName instead.'")
                              .Times(2));
    EXPECT_EQ(Listen().size(), 1u);
}

TEST_F(AudioToolTest, NewMusicCutsTheFirstVoiceAndFadesTheOthers) {
    tool->PlaySoundWithLoopByName("Waltz");
    // With true the loop joins the music that is playing instead of replacing it.
    tool->PlaySoundWithLoopByName("Stove", true);
    Frames(2);
    EXPECT_EQ(tool->PlaySoundWithLoopByName("Waltz"), 0u);
    EXPECT_THAT(logLines, Contains(HasSubstr("same as the one running")));

    tool->PlaySoundWithLoopByName("Jig");
    EXPECT_FALSE(SourceOf("Waltz"));
    // Jig starts 2 seconds into the clip, and this already shows while its delay of 0.5 is still
    // running.
    EXPECT_EQ(tool->GetCurrentTimeForMusic("Jig"), 2);
    Wait(0.6);
    EXPECT_THAT(Gains(), ElementsAre(0.5f, 1));
    Wait(10);
    EXPECT_THAT(Gains(), ElementsAre(1));
}

TEST_F(AudioToolTest, ATrackThatTakesAFadingVoiceIsNotFadedWithIt) {
    tool->PlaySoundWithLoopByName("Waltz");
    tool->StopMusic();
    Wait(0.3);
    tool->PlaySoundWithLoopByName("Stove", true);
    // More than any fade left over from Waltz would need, so a gain of 1 shows that the old fade
    // did not carry on into Stove.
    Wait(10);
    EXPECT_THAT(Gains(), ElementsAre(1));
}

TEST_F(AudioToolTest, StoppedLoopsGiveTheirVoicesBack) {
    // Eight visits are more than the five voices for loops, so a voice that was not given back
    // would make a later visit fail.
    for (int visit = 0; visit < 8; ++visit) {
        ASSERT_NE(tool->PlaySoundWithLoopByName("Stove", true), 0u);
        tool->StopCurrentAudioPlaying("Stove", true);
    }
    EXPECT_THAT(Listen(), IsEmpty());
    for (int voice = 0; voice < 5; ++voice) EXPECT_NE(tool->PlaySoundWithLoopByName("Stove", true), 0u);
    EXPECT_EQ(tool->PlaySoundWithLoopByName("Stove", true), 0u);
}

TEST_F(AudioToolTest, AdaptiveLayersReplaceEachOtherAndStopById) {
    const AudioId calm = tool->PlayAdaptiveSound("Waltz", 0);
    const AudioId lively = tool->PlayAdaptiveSound("Jig", calm);
    Wait(2);
    // The replaced layer keeps its voice and plays on at gain 0.
    EXPECT_THAT(Gains(), ElementsAre(0, 1));
    // The start time of 2 plus the 2 seconds waited; Jig's delay of 0.5 plays no part here, or
    // this would be 3.5.
    EXPECT_NEAR(tool->GetCurrentTimeForAdaptiveAudio(lively), 4, 0.05);

    // This takes the first layer's voice, which that layer's old id must not reach.
    tool->PlayAdaptiveSound("Waltz", 0);
    tool->StopAdaptiveSound(calm, 0);
    tool->StopAdaptiveSound(lively, 0);
    Frames();
    EXPECT_TRUE(SourceOf("Waltz")->IsPlaying());
    EXPECT_FALSE(SourceOf("Jig")->IsPlaying());
}

TEST_F(AudioToolTest, ASwapBringsTheNewMusicUpToFullVolume) {
    // Jig has a delay of 0.5, so the fades tried are shorter than it, equal to it and longer. From
    // the second round on, Waltz first has to replace the Jig of the round before.
    for (const float fadeTime : {0.0f, 0.1f, 0.5f, 1.0f}) {
        tool->PlaySoundWithLoopByName("Waltz");
        tool->ChangeMusicWithInterpolation("Waltz", "Jig", fadeTime);
        Wait(5);
        EXPECT_THAT(Gains(), ElementsAre(1)) << fadeTime;
        EXPECT_TRUE(SourceOf("Jig"));
    }
}

TEST_F(AudioToolTest, AVoiceThatIsHandedOverIsReplacedAndMayDieWithItsParent) {
    const Ref<AudioSource> source = tool->SetSFXAudioObjectInNewParent("Ding", At("Stage"));
    EXPECT_EQ(source->Owner().Parent(), At("Stage"));
    // Handing the voice over does not start it; that takes the two calls below.
    EXPECT_THAT(Listen(), IsEmpty());
    Wait(1);
    tool->ResetAudioSourceWithAudioProperties("Ding");
    tool->PlayNewParentedSound("Ding");
    EXPECT_EQ(Listen().at(0).pitch, 2);

    tool->SetMusicAudioObjectInNewParent("Waltz", At("Stage"), true);
    // Takes both handed-over voices along, so the calls that follow must manage without them.
    Destroy(At("Stage"));
    Frames();
    tool->StopMusic();
    tool->PlaySoundWithLoopByName("Jig");
    // Twelve are asked for and ten fit. With the one loop that makes 11, so the lost voices have
    // been replaced.
    for (int i = 0; i < 12; ++i) tool->PlaySFXByName("Ding");
    EXPECT_EQ(Listen().size(), 11u);
}

}  // namespace
