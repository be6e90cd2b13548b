/*
 * Moves between scenes and checks what is shown, saved, reported and destroyed on the way. Most
 * tests write two small scenes and use the immediate changes, which need no waiting; the curtain
 * tests step the game until the fade is over. Events, log lines and saved values are compared as
 * well as the activities, since a change has to keep them all in step. The last tests launch the
 * game with its own scenes.
 */
#include "core/hub/Marrow.h"
#include "narrative/NarrativePlay.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NInteractionController.h"
#include "narrative/availability/NActivitiesAppearDates.h"
#include "narrative/scenes/NSceneObject.h"
#include "narrative/scenes/SceneControllerRuntimeData.h"
#include "save/SaveManager.h"
#include "services/backend/CorbelManager.h"
#include "ui/transitions/TransitionController.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

/// Forces activity 2002 into its scene, and nothing else.
class ClosedDoors : public NSceneObject {
public:
    // The returned list takes the place of the one the caller forced, which is ignored here.
    ActivityIds OnSceneLoadStart(ActivityIds) override { return {2002}; }
    bool OnlyLoadOverwrittenActivities() const override { return true; }
    bool StopAutomaticDiaries() const override { return true; }
};

namespace {

using WaitActivity = NSceneController::RuntimeData::OverwrittenWaitActivity;

class SceneChange : public NarrativePlay {
protected:
    // Writes the three events into one list, so their order among each other can be compared. Call
    // it after any scene change that should not be recorded.
    void RecordEvents() {
        NSceneManager::OnSceneLoadStart->Add(
            [this](int id, ActivityIds&) { events.push_back(fmt::format("start {}", id)); });
        NSceneManager::OnSceneLoadEnd->Add([this](Ref<NSceneController> scene, const ActivityIds&) {
            events.push_back(fmt::format("end {}", scene->SceneData()->id));
        });
        NSceneManager::OnSceneIsReady->Add([this] { events.push_back("ready"); });
    }
    void UntilUncovered() {
        // The fade value is also 0 before the curtain starts to move. Without these steps the wait
        // below could end before the change has begun.
        game.Step(2);
        game.Until([] { return Marrow::Transitions()->FadeValue() == 0; });
    }
    // Finds the running controller and not the data. A kept reference turns empty once its object
    // is destroyed, which shows whether an activity was kept or replaced.
    static Ref<NActivityController> Running(int id) {
        return NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(id);
    }

    std::vector<std::string> events;
};

// The first change has no scene to cover, so both events fire within the call and no "ready"
// follows. The second leaves the old scene in place until the curtain is closed, then swaps the
// scenes and says "ready" last.
TEST_F(SceneChange, OnlyALaterChangeWaitsForTheCurtainAndSaysReady) {
    Add(1001);
    Add(2001);
    Start();
    RecordEvents();

    NSceneManager::ChangeToScene(1);
    EXPECT_THAT(events, ElementsAre("start 1", "end 1"));
    UntilUncovered();
    const Ref<NActivityController> old = Running(1001);
    // Taken with one scene loaded. The same count after the change shows that the old scene left
    // no objects behind.
    const int objectCount = WorldRoot().ChildCount();

    NSceneManager::ChangeToScene(2);
    EXPECT_THAT(Shown(), ElementsAre(1001));
    UntilUncovered();
    EXPECT_THAT(events, ElementsAre("start 1", "end 1", "start 2", "end 2", "ready"));
    EXPECT_THAT(Shown(), ElementsAre(2001));
    EXPECT_FALSE(old);
    EXPECT_EQ(WorldRoot().ChildCount(), objectCount);
    EXPECT_EQ(game.Pref("LastLoadedScene"), Json(2));
    // Only scene 2 is listed, because the fixture puts each scene in its own region.
    EXPECT_THAT(NSceneManager::GetSameRegionScenes(), ElementsAre(testing::Key(2)));
}

// The refusal must come before anything is touched: no curtain, no event, no destroyed activity
// and not a byte of difference in the save.
TEST_F(SceneChange, AnUnknownSceneChangesNothing) {
    Add(1001);
    Start();
    NSceneManager::ReloadCurrentScene();
    EXPECT_TRUE(game.Logged("No scene to reload."));
    Enter(1);
    const Ref<NActivityController> running = Running(1001);
    const std::string save = SaveManager::MakeBackup();
    RecordEvents();
    // Empties the log, so the two errors counted below come from the two changes to scene 9.
    game.TakeLog();

    NSceneManager::ChangeToScene(9);
    NSceneManager::ChangeToSceneWithoutTransition(9);
    // Gives a change that was wrongly queued the time to show itself.
    game.Wait(0.3);

    EXPECT_THAT(game.TakeLog(), Contains("error: Scene with id 9 not found.").Times(2));
    EXPECT_EQ(Marrow::Transitions()->FadeValue(), 0);
    EXPECT_TRUE(running);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(SaveManager::MakeBackup(), save);
    EXPECT_EQ(NSceneManager::LastLoadedSceneId(), 1);
}

TEST_F(SceneChange, WarnsOfAChangeToTheSameSceneButNotOfAReload) {
    Add(1001);
    Start();
    Enter(1);
    Reload();
    EXPECT_FALSE(game.Logged("use ReloadCurrentScene instead"));
    Enter(1);
    EXPECT_TRUE(game.Logged("use ReloadCurrentScene instead"));
}

// The locked scene becomes the current one, though without activities, but the last loaded id
// stays at 1. Once the variable opens it, a reload of the same scene is enough to record it.
TEST_F(SceneChange, ALockedSceneLoadsWithoutBecomingTheLastOne) {
    sceneFields[1] = Json::Parse(R"({"exclusions": {"requiredSMVariables": ["Test:Seen == True"]}})");
    Start();

    EXPECT_THAT(Enter(2), IsEmpty());
    EXPECT_TRUE(game.Logged("No Activities to show, make sure the activities are properly loaded the for Scene Room2"));
    EXPECT_EQ(NSceneManager::LastLoadedSceneId(), 1);
    game.SetVar("Test:Seen", "True");
    Reload();
    EXPECT_EQ(NSceneManager::LastLoadedSceneId(), 2);
}

// The scene object's list replaces the forced 2001 with 2002, and 2001 is left out even though its
// own rules allow it. Leaving the scene must destroy the object and lift its lock on the diaries,
// or the lock would carry over into scene 1.
TEST_F(SceneChange, ASceneObjectDecidesWhatIsForcedAndGoesWithItsScene) {
    Types().Add<ClosedDoors>();
    AddAsset("templates/Test/Doors.json", R"({"components": {"ClosedDoors": {}}})");
    sceneFields[1] = Json::Parse(R"({"sceneObjects": ["Test/Doors"]})");
    AddCharacter(1001, {"Cleo"});
    AddCharacter(1002, {"Bruno"});
    Add(2001);
    Add(2002);
    Start();

    EXPECT_THAT(Enter(2, {2001}), ElementsAre(2002));
    EXPECT_EQ(NSceneManager::CurrentScene()->FocusedActivity(), Running(2002));
    EXPECT_TRUE(*NSceneManager::SceneObjectLockingAutomaticDiaries);

    EXPECT_THAT(Enter(1), UnorderedElementsAre(1001, 1002));
    // The focus goes to 1002, although 1001 was added first.
    EXPECT_EQ(NSceneManager::CurrentScene()->FocusedActivity()->Id(), 1002);
    EXPECT_FALSE(*NSceneManager::SceneObjectLockingAutomaticDiaries);
    EXPECT_FALSE(FindObjectOfType<ClosedDoors>());
}

// 1001 conflicts with nothing and keeps its object, while 1002 is asked for again and gets a new
// one. 1004 is forced in against its closed hours and pushes out 1003, which has the same
// character. The unknown id 1999 is skipped.
TEST_F(SceneChange, LoadingIntoARunningSceneReplacesOnlyWhatConflictsAndIsRemembered) {
    Add(1001);
    Add(1002);
    AddCharacter(1003, {"Mira"});
    AddCharacter(1004, {"Mira"}, R"("timeInterval": [])");
    Add(2001);
    Start();
    Enter(1);
    const Ref<NActivityController> kept = Running(1001);
    const Ref<NActivityController> replaced = Running(1002);

    NSceneManager::CurrentScene()->LoadActivitiesWithoutReload({1002, 1004, 1999});
    // Nothing is replaced until the curtain covers the scene, so the old object is still alive
    // here.
    EXPECT_TRUE(replaced);
    UntilUncovered();
    EXPECT_THAT(Shown(), ElementsAre(1001, 1002, 1004));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(replaced);

    Enter(2);
    // 1004 could not appear by its own rules, so its return shows that the forced load was saved
    // with the scene.
    EXPECT_THAT(Enter(1), UnorderedElementsAre(1001, 1002, 1004));
}

// The scene must drop an activity whose object was destroyed behind its back. A stale entry would
// otherwise be found in place of the new one with the same id.
TEST_F(SceneChange, AnActivityDestroyedFromOutsideDoesNotShadowItsSuccessor) {
    Add(1001);
    Start();
    Enter(1);

    Running(1001)->Owner().Destroy();
    // Lets the destruction take effect before the scene is asked what it shows.
    game.Step();
    EXPECT_THAT(Shown(), IsEmpty());
    NSceneManager::CurrentScene()->LoadAcitivitiesWithoutTransition({1001});
    EXPECT_TRUE(Running(1001));
    EXPECT_THAT(Shown(), ElementsAre(1001));
}

// While the wait lasts, entering scene 1 leads to scene 2 with 2002 and the activity it lists, but
// without 2001. Dragging the camera is off for that time. Only an activity in OnlyShowThis mode
// can take over this way.
TEST_F(SceneChange, AWaitActivityTakesOverUntilItIsEndedAndPast) {
    Add(1001);
    Add(2001);
    Add(2002, R"("appearMode": "OnlyShowThis", "overwrittenActivities": [2003])");
    Add(2003);
    Start();
    EXPECT_FALSE(WaitActivity::Overwrite(2001, TimeSpan::FromDays(2)));
    EXPECT_TRUE(game.Logged("Activity 2001 doesn't has AppearMode set to OnlyShowThis"));

    EXPECT_TRUE(WaitActivity::Overwrite(2002, TimeSpan::FromDays(2)));
    EXPECT_THAT(Enter(1), ElementsAre(2002, 2003));
    EXPECT_EQ(WaitActivity::LeftWaitTime(), TimeSpan::FromDays(2));
    EXPECT_EQ(NSceneManager::LastLoadedSceneId(), 2);
    EXPECT_EQ(Marrow::CameraDrag()->DraggableDirection(), CameraDrag::DragDirection::None);

    WaitActivity::EndOverwrite();
    // Ending sets a mark and keeps the entry, so the next change still leads to the waiting
    // activity while its time runs.
    EXPECT_EQ(game.Var("Activities:OverwrittenWaitActivity"), R"({"id":2002,"end":true})");
    EXPECT_THAT(Enter(1), ElementsAre(2002, 2003));
    // The wait was two days, so 49 hours put it an hour in the past, and the normal scene and
    // camera drag return.
    game.Relaunch(49h);
    EXPECT_THAT(Enter(1), ElementsAre(1001));
    EXPECT_EQ(Marrow::CameraDrag()->DraggableDirection(), CameraDrag::DragDirection::All);
}

// Scene data, the wait activity and the appear dates are also held in memory. After a restore they
// must be read again, or the next write would put the newer state back into the restored save.
TEST_F(SceneChange, ARestoredSaveIsNotOverwrittenFromMemory) {
    Add(1001, R"("appearMode": "OnlyShowThis")");
    Add(1002);
    Start();
    Enter(1);
    const std::string backup = SaveManager::MakeBackup();
    Reload({1002});
    WaitActivity::Overwrite(1001, TimeSpan::FromDays(1));
    // Without a wait activity at this point, its absence after the restore would prove nothing.
    ASSERT_TRUE(WaitActivity::ActivityData());

    SaveManager::RestoreBackup(backup);
    // This write and the next make the game save from memory, which is where leftovers such as the
    // forced 1002 would show up.
    Saved(1).AddUsedItem(7);
    NActivitiesAppearDates::UpdateSavedData();

    EXPECT_FALSE(WaitActivity::ActivityData());
    EXPECT_THAT(game.Var("Activities:Scene1"), Not(HasSubstr("1002")));
    EXPECT_EQ(game.Var("Activities:ActivitiesAppearDates"), R"({"members":[]})");
}

// Based on PlayTest directly, so it runs on the game's own scenes and not on the written ones.
class ShippedScenes : public PlayTest {};

TEST_F(ShippedScenes, TheGameOpensInTheFirstRestaurant) {
    LaunchIntoGame();
    // The scene is not there at once after the launch, so its data can be read only after this
    // wait.
    game.Until([] { return static_cast<bool>(NSceneManager::CurrentScene()); });
    EXPECT_EQ(NSceneManager::CurrentScene()->SceneData()->id, 1);
    EXPECT_THAT(game.Look(), Contains(Field(&SeenObject::sprite, Optional(StartsWith("rooms/floor")))));
}

// Waits for the analytics first, so the reports that follow can reach the log. No scene load has
// been reported at that point, which ties the later line to the change to scene 2.
TEST_F(ShippedScenes, ReportChangesOfSceneAndTaps) {
    LaunchIntoGame();
    game.Until(CorbelManager::AnalyticsInitialized);
    EXPECT_FALSE(game.Logged("SceneLoad"));

    NSceneManager::ChangeToScene(2);
    game.Until([&] { return game.Logged("SceneLoad"); });
    // A neighbour who drops in, not a piece of furniture, which answers taps only in decoration mode.
    const auto speakers = FindObjectsOfType<NInteractionController>();
    const auto speaker = std::ranges::find_if(speakers, [](const Ref<NInteractionController>& candidate) {
        // typeid on a reference gives the type of the actual object, so the exact comparison
        // leaves out controllers of derived types.
        const NInteractionController& controller = *candidate;
        return typeid(controller) == typeid(NInteractionController);
    });
    // The iterator is dereferenced next, so the test has to stop here if no speaker was found.
    ASSERT_NE(speaker, speakers.end());
    (*speaker)->OnPointerClick({});
    game.Step();

    const std::vector<std::string> lines = game.TakeLog();
    // The pattern allows one to three characters between the name and the number, as in
    // IDScene":"2, so it does not depend on how the value is quoted.
    EXPECT_THAT(lines, Contains(testing::ContainsRegex("SceneLoad.*IDScene.{1,3}2")));
    EXPECT_THAT(lines, Contains(testing::ContainsRegex("ActivityInteraction.*Scene.{1,3}2")));
}

}  // namespace
