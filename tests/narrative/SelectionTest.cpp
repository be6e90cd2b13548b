/*
 * Checks which activities a scene shows, using small sets of made-up activities added before
 * Start(). Entering a scene returns the ids it shows. The draw comes from a seed kept in
 * NSceneController::RuntimeData, which repeats within a clock hour and is renewed by a reload, a
 * change of hour or RegenerateSeed(). Tests of chance gather the outcomes of many seeds, while the
 * others enter, relaunch and move the clock step by step, so the order of their calls matters.
 */
#include <set>

#include "core/time/NTimeManager.h"
#include "core/tutorial/TutorialManager.h"
#include "narrative/NarrativePlay.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/scenes/NGameManager.h"
#include "narrative/scenes/SceneControllerRuntimeData.h"
#include "save/SaveManager.h"
#include "save/random/MarrowRandom.h"

using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

using Draws = NSceneController::RuntimeData;

class Selection : public NarrativePlay {
protected:
    /// Every different set, with its ids sorted, that scene 1 shows over many draws.
    static std::set<ActivityIds> Outcomes(const ActivityIds& forced = {}) {
        // The set drops repeats, so matching it with ElementsAre proves two things: each listed
        // outcome turned up at least once in the 60 draws, and no other outcome did.
        std::set<ActivityIds> seen;
        for (int draw = 0; draw < 60; ++draw) {
            // Entries within one hour repeat their set, so without a new seed all 60 rounds would
            // give the same result.
            Draws::RegenerateSeed();
            ActivityIds ids = Enter(1, forced);
            // Ids come in the order shown, with forced ones first. Sorting makes two orders of the
            // same activities count as one outcome.
            std::ranges::sort(ids);
            seen.insert(ids);
        }
        return seen;
    }
};

TEST_F(Selection, StaysTheSameUntilTheFullHour) {
    // The start leaves 39 minutes and 30 seconds to the full hour: the relaunch reaches 10:59:30,
    // and the 30 seconds after it land exactly on 11:00:00.
    game.options.now = DateTime(2025, 6, 11, 10, 20, 30);
    // Twenty even tosses have 2^20, about a million, outcomes, so two separate draws hardly ever
    // match by chance and the EXPECT_NE checks can be relied on.
    AddCoinTosses(1001, 20);
    AddCoinTosses(2001, 20);
    Start();

    const ActivityIds first = Enter(1);
    const ActivityIds second = Enter(2);
    EXPECT_EQ(Enter(1), first);
    game.Relaunch(39min);
    EXPECT_EQ(Enter(2), second);
    EXPECT_EQ(Enter(1), first);

    game.MoveClock(30s);
    // The new hour alone doesn't change the scene on show; the next entry does.
    EXPECT_EQ(Shown(), first);
    EXPECT_NE(Enter(2), second);
    EXPECT_TRUE(*Draws::SeedChangedInLastLoad);
    const ActivityIds renewed = Enter(1);
    EXPECT_NE(renewed, first);

    // Going back from 11:00 to 10:00 is a change of hour too, so the set drawn at 11:00 must not
    // survive it.
    game.MoveClock(-1h);
    Enter(2);
    EXPECT_NE(Enter(1), renewed);
}

TEST_F(Selection, AReloadDrawsASetThatLaterEntriesRepeat) {
    AddCoinTosses(1001, 20);
    AddCoinTosses(2001, 5);
    Start();

    const ActivityIds first = Enter(1);
    // Still in the same hour, the reload replaces the first set, and its own set is then what a
    // return from scene 2 and a relaunch bring back.
    const ActivityIds reloaded = Reload();
    EXPECT_NE(reloaded, first);
    Enter(2);
    EXPECT_EQ(Enter(1), reloaded);
    game.Relaunch();
    EXPECT_EQ(Enter(1), reloaded);
}

TEST_F(Selection, TheManagerReloadsOnRequestOnceTheHourIsOver) {
    game.options.now = DateTime(2025, 6, 11, 10, 50, 0);
    Add(1001);
    Start();
    EXPECT_FALSE(NGameManager::Instance()->CheckForSceneReload());

    Enter(1);
    // From 10:50:00 to 11:00:00 is 600 seconds; the tolerance allows for time that passes during
    // the entry.
    EXPECT_NEAR(NSceneManager::LeftTimeForSceneShuffle().TotalSeconds(), 600, 1);
    EXPECT_FALSE(NGameManager::Instance()->CheckForSceneReload());
    game.MoveClock(601s);
    // At 11:00:01 the time left stays at zero instead of counting down to twelve, because the
    // scene hasn't been reloaded yet.
    EXPECT_EQ(NSceneManager::LeftTimeForSceneShuffle(), TimeSpan());
    EXPECT_TRUE(NGameManager::Instance()->CheckForSceneReload());
}

TEST_F(Selection, TakesOneDrawForEachChanceGroupAndCandidate) {
    const char* const nearlySure = R"("alwaysShow": false, "showProbability": 100)";
    Add(1001);
    AddCharacter(1002, {"Mira", "Bruno"}, nearlySure);
    AddCharacter(1003, {"Bruno", "Mira"}, nearlySure);
    Add(1004, nearlySure);
    Start();

    EXPECT_THAT(Enter(1), SizeIs(3));
    // Three chance draws for 1002, 1003 and 1004 (1001 has no chance set), one for the group that
    // 1002 and 1003 form by sharing their characters in either order, and three for the candidates
    // left once that group has lost one.
    EXPECT_EQ(Draws::RandomBlock().LastStep(), 3 + 1 + 3);
    EXPECT_THAT(Draws::State::GetFilterResult(FilterType::CharacterGroupType)->removed, SizeIs(1));
    EXPECT_EQ(Draws::State::GetFilterResult(FilterType::PrioritizedByDate), nullptr);
}

TEST_F(Selection, ShowsEachCharacterOnceAndPrefersTheForcedOne) {
    AddCharacter(1001, {"Mira"});
    AddCharacter(1002, {"Mira"});
    AddCharacter(1003, {"Mira", "Bruno"});
    Add(1004, R"("alwaysShow": false, "showProbability": 0)");
    Start();

    // Mira is in three activities, so each draw keeps just one of them, and 1004 with its chance
    // of 0 never joins in.
    EXPECT_THAT(Outcomes(), ElementsAre(ActivityIds{1001}, ActivityIds{1002}, ActivityIds{1003}));
    // 1999 is not among the activities added here; forcing it neither adds anything nor disturbs
    // the choice of 1002.
    EXPECT_THAT(Outcomes({1002, 1999}), ElementsAre(ActivityIds{1002}));
}

TEST_F(Selection, ADateInRangeBeatsTheOtherActivitiesOfItsCharacter) {
    AddCharacter(1001, {"Mira"});
    AddCharacter(1002, {"Mira"},
                 R"("prioritizeWhenDateModifierIsInRange": true, "dateModifier": {"date": ["06-11", "06-11"]})");
    Start();

    EXPECT_THAT(Outcomes(), ElementsAre(ActivityIds{1002}));
    // The range covers a single day. One day on, 1002 doesn't merely lose its priority but drops
    // out, or it would still win some draws.
    game.MoveClock(24h);
    EXPECT_THAT(Outcomes(), ElementsAre(ActivityIds{1001}));
}

TEST_F(Selection, HonoursRequiredAndLinkedActivities) {
    // 1001 and 1002 need each other and both stay. 1003 falls with 1009, whose time interval is
    // empty, and takes 1004 with it; 1005 stays because one of its optional requirements, 1001, is
    // there.
    Add(1001, R"("requiredActivities": [1002])");
    Add(1002, R"("requiredActivities": [1001])");
    Add(1003, R"("requiredActivities": [1009])");
    Add(1004, R"("optionalRequiredActivities": [1003])");
    Add(1005, R"("optionalRequiredActivities": [1003, 1001])");
    // Being named here brings in 1007 in spite of its empty interval, the same interval that keeps
    // 1009 out.
    Add(1006, R"("overwrittenActivities": [1007, 1008])");
    Add(1007, R"("timeInterval": [])");
    Add(1008);
    Add(1009, R"("timeInterval": [])");
    Start();

    EXPECT_THAT(Outcomes(), ElementsAre(ActivityIds{1001, 1002, 1005, 1006, 1007, 1008}));
}

TEST_F(Selection, AnActivityThatExcludesAForcedOneGivesWayEvenThroughItsRequirements) {
    Add(1001, R"("requiredActivities": [1002])");
    Add(1002, R"("requiredActivities": [1003, 1001])");
    Add(1003, R"("excludedActivities": [1004])");
    Add(1004);
    Start();

    EXPECT_THAT(Outcomes(), ElementsAre(ActivityIds{1001, 1002, 1003}));
    // Forcing 1004 pushes out 1003, which excludes it; 1002 then lacks a requirement, and 1001
    // lacks 1002.
    EXPECT_THAT(Outcomes({1004}), ElementsAre(ActivityIds{1004}));
    // 1002 requires 1001 in turn, so the walk has to stop at activities it has already met, and it
    // leaves the starting one out of its result.
    EXPECT_THAT(NNarrativeActivityExclusions::GetAllRequiredActivitiesRecursively(&Activity(1001)),
                ElementsAre(Ref(&Activity(1002)), Ref(&Activity(1003))));
}

TEST_F(Selection, AnImportantCharacterGetsABackup) {
    sceneFields[0] = Json::Parse(R"({"exclusions": {"vipCharacters": ["Test/Mira", "Test/Cleo"]}})");
    // 1003 can't be shown, so 1001 can't either. Mira must still appear in every draw, which
    // leaves 1002; Cleo has no activity at all, which is only logged.
    AddCharacter(1001, {"Mira"}, R"("requiredActivities": [1003])");
    AddCharacter(1002, {"Mira"});
    Add(1003, R"("timeInterval": [])");
    Start();

    EXPECT_THAT(Outcomes(), ElementsAre(ActivityIds{1002}));
    EXPECT_TRUE(game.Logged("There's no backup activity with Cleo as character"));
}

TEST_F(Selection, ForcedActivitiesComeFirstForTheRestOfTheHourUnlessTheirItemsAreMissing) {
    Add(1001);
    Add(1002, R"("timeInterval": [])");
    Add(1003, R"("requiredItems": [{"type": "Items", "name": "test_key"}])");
    Add(2001);
    Start();

    // Forcing overrides the empty interval of 1002 but not the missing item of 1003.
    EXPECT_THAT(Enter(1, {1002, 1003}), ElementsAre(1002, 1001));
    Enter(2);
    EXPECT_THAT(Enter(1), ElementsAre(1002, 1001));
    // The save holds the ids that were asked for, so 1003 is listed although it was never shown.
    EXPECT_EQ(game.Var("Activities:Scene1"),
              R"({"overwrittenActivities":[1002,1003],"overwrittenActivitiesWithoutRandom":[],)"
              R"("priorityActivities":[],"seedStepSinceLastLoad":0,"usedItems":[]})");
    game.MoveClock(1h);
    EXPECT_THAT(Reload(), ElementsAre(1001));
}

TEST_F(Selection, ARunningTutorialStepDecidesAForcedLoadAlone) {
    Add(1001, R"("tutorialMembers": [{"tutorialKey": "Intro", "executionType": "Finished", "activities": [1002]},
                                     {"tutorialKey": "Intro", "executionType": "Triggered", "activities": [1003]}])");
    Add(1002);
    Add(1003, R"("timeInterval": [])");
    Start();
    TutorialManager::Trigger(TutorialKeys::Intro);

    EXPECT_THAT(Enter(1), UnorderedElementsAre(1001, 1002));
    // The tutorial is triggered but not finished, so 1003 shows despite its empty interval, and
    // the forced 1002 is passed over.
    EXPECT_THAT(Reload({1002}), ElementsAre(1001, 1003));
}

TEST_F(Selection, ANewAppearDateGivesPriorityUntilItsTriggerAndTheNextHour) {
    AddCharacter(1001, {"Mira"}, R"("prioritizeWhenAppearDateChange": true)");
    AddCharacter(1002, {"Bruno"}, R"("prioritizeWhenAppearDateChange": true, "priorityRemoveTrigger": "DoNotRemove")");
    AddCharacter(1003, {"Mira", "Bruno"});
    Start();
    for (const int id : {1001, 1002}) Activity(id).exclusions.SetAppearDateRange(NDateRange::Default());

    // 1003 shares a character with each of the two, so it loses to both.
    EXPECT_THAT(Enter(1), ElementsAre(1002, 1001));
    game.MoveClock(1h);
    Reload();
    // The reload in the next hour ends the priority of 1001, while DoNotRemove carries 1002
    // through; the new seed below clears that one as well.
    EXPECT_THAT(Saved(1).PriorityActivities(), ElementsAre(1002));
    Draws::RegenerateSeed();
    EXPECT_FALSE(Saved(1).HasPriorityActivities());
}

}  // namespace
