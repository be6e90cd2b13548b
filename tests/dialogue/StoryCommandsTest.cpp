/*
 * Checks the story commands against a running scene: lines, actors on the stage, activities, and
 * the dates between which activities appear. SetUp launches the fixture and listens for lines as
 * they start, collecting them in said. Tests run a block with Run and then look at the scene
 * through Activity and Figure, which go by activity id. Commands that load activities take effect
 * after their block has ended, so those tests wait for the new activity as well.
 */
#include "device/Preferences.h"
#include "dialogue/activities/DateTimeVariable.h"
#include "dialogue/stage/NRegionDatabase.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/flowchart/dialogs/SayDialogSignals.h"
#include "engine/render/Camera.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/actors/ActorDressData.h"
#include "narrative/actors/NStageController.h"
#include "narrative/availability/NActivitiesAppearDates.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/flowcharts/NarrativeAssets.h"
#include "narrative/scenes/NGameManager.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneManager.h"
#include "narrative/scenes/SceneControllerRuntimeData.h"
#include "support/PlayTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using WaitActivity = NSceneController::RuntimeData::OverwrittenWaitActivity;

constexpr int kPercy = 1021;
constexpr int kWick = 1022;

/// Runs the blocks of the fixture's flowchart in the shipped sushi bar.
class StoryCommands : public PlayTest {
protected:
    // The fixture has to be chosen before the launch, and the chart can be found only after it.
    void SetUp() override {
        UseFixture("story");
        LaunchIntoGame();
        chart = NarrativeAssets::GetActiveFlowchart("TestStory");
        SayDialogSignals::Started->Add(
            {chart.Get(), [this](const SayDialogEventArgs& line) { said.push_back(line.TextToWrite); }});
    }

    // Returns once the chart is idle. Loading that a command has set off may still be going on.
    void Run(std::string_view block) {
        chart->ExecuteBlock(block);
        game.Until([&] { return !chart->HasExecutingBlocks(); }, 10s);
    }

    // Gives an empty reference when the current scene has no such activity; tests use that to wait
    // for one or to show that it is gone.
    static Ref<NActivityController> Activity(int id) {
        return NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(id);
    }
    // Dereferences the lookup, so the activity must be in the scene.
    static GameObject& Figure(int id) { return Activity(id)->Owner(); }
    DateTimeVariable& Date(std::string_view key) { return *chart->GetVariable<DateTimeVariable>(key); }

    Ref<MarrowFlowchart> chart;
    std::vector<std::string> said;
};

TEST_F(StoryCommands, ALineMayBeLimitedOrPickedAmongVariants) {
    for (int run = 0; run < 2; ++run) Run("Once");
    // exchange hands over the collected lines and leaves said empty for the second half of the
    // test.
    EXPECT_THAT(std::exchange(said, {}), ElementsAre("once"));

    // The set drops repeats and sorts. Were the two variants drawn evenly and independently, 16
    // runs would miss one of them about once in 32768 times.
    for (int run = 0; run < 16; ++run) Run("Variants");
    EXPECT_THAT(std::set(said.begin(), said.end()), ElementsAre("a {-} b\n", "c\nd\n"));
}

TEST_F(StoryCommands, TheKeyStagesItsActorInItsPose) {
    Run("ByKey");
    const Ref<NStageController> stage = NGameManager::StageController();
    // The actor stands one unit to the right of the stage position, give or take 0.001.
    EXPECT_NEAR(glm::distance(Figure(kWick).Position(), stage->GetStagePosition(ScreenAlign::Left) + Vec2{1, 0}), 0,
                1e-3);
    EXPECT_EQ(Figure(kWick).LocalScale(), stage->GetStagePositionScale(ScreenAlign::Left));
    EXPECT_TRUE(Figure(kWick).GetComponent<Animator>()->IsInState("Wave"));
    // Body and face are held at the same time, the face as a second state at index 1.
    EXPECT_TRUE(Figure(kWick).GetComponent<Animator>()->IsInState("Face_Sad", 1));
    EXPECT_TRUE(game.SeesText("Old Wick"));

    Run("ByVariable");
    EXPECT_FALSE(Figure(kWick).ActiveSelf());
    EXPECT_TRUE(Figure(kPercy).ActiveSelf());
    // A negative x scale mirrors the figure.
    EXPECT_LT(Figure(kPercy).LocalScale().x, 0);
    EXPECT_TRUE(game.SeesText("Stranger"));
}

TEST_F(StoryCommands, StoppingAnEntranceLeavesTheActorOnTheStage) {
    chart->ExecuteBlock("ByKey");
    // ExecuteBlock returns without waiting for the entrance, so this stops it half-way. The actor
    // must still end up within the camera's view, and the line that would have followed is not
    // said.
    chart->StopAllBlocks();
    game.Step(2);
    EXPECT_TRUE(Camera::Main()->WorldBounds().Contains(Figure(kWick).Position()));
    EXPECT_TRUE(said.empty());
}

TEST_F(StoryCommands, ALineWithNoUsableActorIsStillSaid) {
    Run("NoActor");
    EXPECT_THAT(said, SizeIs(4));
    // Three of the four lines have a fault, yet all four are said and Percy is not brought in for
    // them.
    EXPECT_THAT(game.TakeFaults(), SizeIs(3));
    EXPECT_FALSE(Figure(kPercy).ActiveSelf());

    Run("FallsToVariable");
    // Taking the faults empties the list, so this counts only the new block's. The fault is
    // reported even though the variable then supplies the actor.
    EXPECT_THAT(game.TakeFaults(), SizeIs(1));
    EXPECT_TRUE(Figure(kPercy).ActiveSelf());
}

TEST_F(StoryCommands, CallActivityAddsReloadsOrChangesScene) {
    // This reference tells adding from reloading: it stays valid while the scene stands and turns
    // false once its activity has been destroyed.
    const Ref<NActivityController> bystander = Activity(kPercy);
    Run("AddWick");
    // The variable tells whether the activity was in the scene already; at first it was not.
    EXPECT_FALSE(chart->GetBooleanVariable("exists"));
    game.Until([] { return bool(Activity(1205)); });
    EXPECT_TRUE(bystander);
    game.Wait(2);

    Run("ReloadWithWinter");
    EXPECT_TRUE(chart->GetBooleanVariable("exists"));
    game.Until([] { return bool(Activity(1203)); });
    // Here the scene was built anew, so the old activity is gone.
    EXPECT_FALSE(bystander);
    game.Wait(2);

    Run("CallOldTown");
    game.Until([] { return bool(Activity(2202)); });
    game.Wait(2);
    Run("GoHome");
    game.Until([] { return bool(Activity(1204)); });
    EXPECT_TRUE(game.Logged("activity: 1204"));
}

TEST_F(StoryCommands, AnActivityTakesTheRoomOverUntilItIsForgotten) {
    Run("TakeOver");
    game.Until([] { return bool(Activity(1216)); });
    ActivityIds shown;
    for (const Ref<NActivityController>& activity : NSceneManager::CurrentScene()->GeneratedActivityControllers()) {
        shown.push_back(activity->Id());
    }
    // ElementsAre checks the order too: nothing but these four activities, in this sequence.
    EXPECT_THAT(shown, ElementsAre(1215, 1216, 1040, 1041));
    // The remaining time runs down as the test goes on; 0.01 hours allows for 36 seconds.
    EXPECT_NEAR(WaitActivity::LeftWaitTime().TotalHours(), 2, 0.01);
    game.Wait(2);

    Run("Reset");
    // Forgetting alone does not rebuild the room, so the scene is reloaded before Percy is looked
    // for.
    NSceneManager::ReloadCurrentScene();
    game.Until([] { return bool(Activity(kPercy)); });
    EXPECT_FALSE(Activity(1215));
}

TEST_F(StoryCommands, EachEndOfAnAppearWindowIsSetOnItsOwn) {
    const DateTime newYear(2030, 1, 1);
    Date("date").SetValue(newYear);
    Run("EndOnDate");
    // Only the end was set, so the start stays at the earliest possible date.
    EXPECT_EQ(NActivitiesAppearDates::GetDate(1204), (NDateRange{DateTime::Min(), newYear}));

    NSceneRuntimeData& saved = NSceneManager::CurrentScene()->SceneData()->runtimeData;
    saved.SetPriorityActivities({1204, 1205});
    Run("NeverAgain");
    // The start moves to the last possible date while the end stays, which leaves a window that no
    // date falls into. The activity also loses its place among the priorities.
    EXPECT_EQ(Date("start").Value(), DateTime::Max());
    EXPECT_EQ(Date("end").Value(), newYear);
    EXPECT_THAT(saved.PriorityActivities(), ElementsAre(1205));
    EXPECT_EQ(game.Pref("DialogAlert-1204"), Json(1));

    Run("Reset");
    EXPECT_FALSE(NActivitiesAppearDates::IsDateSet(1204));
}

TEST_F(StoryCommands, MissingDataIsAFaultThatChangesNothing) {
    Run("Broken");
    EXPECT_THAT(game.TakeFaults(), SizeIs(4));
    // None of the four faults leaves a half-written date behind, and the block still gets to its
    // line.
    EXPECT_TRUE(NActivitiesAppearDates::AppearDates().empty());
    EXPECT_TRUE(game.Logged("Scene with id 9 not found."));
    EXPECT_THAT(said, ElementsAre("still here"));
}

TEST_F(StoryCommands, ADateAddsSpansAndComparesOnlyAsEarlierOrLater) {
    DateTimeVariable& date = Date("date");
    date.SetValue(DateTime(2024, 2, 28));
    // A span is given as a date counted from DateTime::Min(). 28 February 2024 plus 3 days is 2
    // March, as 2024 is a leap year, and minus 1 day is 1 March.
    date.Apply(SetOperator::Add, DateTime::Min().AddDays(3));
    date.Apply(SetOperator::Subtract, DateTime::Min().AddDays(1));
    EXPECT_EQ(date.Value(), DateTime(2024, 3, 1));
    EXPECT_TRUE(date.Evaluate(CompareOperator::LessThan, DateTime::Max()));
    EXPECT_FALSE(date.Evaluate(CompareOperator::GreaterThan, date.Value()));
    // Equals gives false even for the very same date, and logs that it is not valid here.
    EXPECT_FALSE(date.Evaluate(CompareOperator::Equals, date.Value()));
    EXPECT_TRUE(game.Logged("The Equals comparison operator is not valid."));
}

TEST_F(StoryCommands, TheStageOutfitsAndRegionsAnswer) {
    const Ref<NStageController> stage = NGameManager::StageController();
    EXPECT_NEAR(Camera::Main()->WorldToViewport(stage->GetStagePosition(ScreenAlign::Right)).x, 0.87, 1e-3);
    EXPECT_FALSE(stage->IsPointUsingAbsoluteScale(ScreenAlign::None));
    // ScreenAlign::None has no place on the stage: asking about its scale is allowed, asking for
    // its position throws.
    EXPECT_THROW(stage->GetStagePosition(ScreenAlign::None), std::out_of_range);

    const auto outfits = Assets().Require<ActorDressDataCollection>("ActorDress/Percy");
    // The outfit depends on the date passed in: January gives the winter hat, June the cap.
    EXPECT_THAT(outfits->GetCurrentEvent(DateTime(2026, 1, 2))->VisualConfigNames(), ElementsAre("WinterHat"));
    EXPECT_THAT(outfits->GetCurrentEvent(DateTime(2026, 6, 2))->VisualConfigNames(), ElementsAre("PostCap"));
    EXPECT_THAT(NRegionDatabase::Instance()->regionNames, testing::Contains(HasSubstr("Harbour")));
}

}  // namespace
