/*
 * Builds small scenes from JSON and checks how their activities are shown, sorted, placed and paid
 * for, along with the authoring tools and the inventory component. Content goes in through Add,
 * AddCharacter and AddAsset before Start, because the game reads it on starting. Enter then opens
 * a scene and gives the ids that are present, and the built objects are found under the name
 * "Activity<id>(Clone)". Most tests repeat this path; the content check runs before the start, and
 * the last test makes its data in code.
 */
#include "device/Preferences.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/render/Drawable.h"
#include "narrative/NarrativePlay.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/activities/NBackgroundActivityData.h"
#include "narrative/activities/NCharacterActivityData.h"
#include "narrative/authoring/NActivityUtility.h"
#include "narrative/authoring/NSceneUtility.h"
#include "narrative/inventory/NInventoryControllerBase.h"
#include "narrative/inventory/NInventoryManager.h"

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

// The saved count is kept under this key, while the activity's rule names the item only as
// test_ticket.
constexpr const char* kTickets = "Items:Items_900_test_ticket";

class Activities : public NarrativePlay {};

TEST_F(Activities, ShareATemplateYetEachKnowsItsOwnData) {
    AddAsset("templates/Test/Stool.json", R"({"components": {"NInteractionController": {}}})");
    Add(1001, "", R"("object": {"extends": "Test/Stool", "position": [2, 0]})");
    Add(1002, "", R"("object": null, "activityControllerPrefabPathInResources": "Test/Stool")");
    // No template stands at this path, so 1003 is missing from what Enter gives, and the other two
    // must still come.
    Add(1003, "", R"("object": null, "activityControllerPrefabPathInResources": "Test/Gone")");
    Start();

    EXPECT_THAT(Enter(1), UnorderedElementsAre(1001, 1002));
    const auto controller = FindObjectNamed("Activity1001(Clone)")->GetComponent<NActivityController>();
    // Id and position come from the activity's own data, the interaction controller from the
    // shared template.
    EXPECT_EQ(controller->Id(), 1001);
    EXPECT_EQ(controller->Owner().Position().x, 2);
    EXPECT_TRUE(controller->InteractionController());
}

TEST_F(Activities, SortTheirOutermostGroupsUnlessTheyAreATutorials) {
    // fmt::format turns each doubled brace into a single one, so only the lone {} is filled. The
    // result has an outer group of order 7 around a child group of order 3.
    const auto object = [](std::string_view controller) {
        return fmt::format(
            R"("object": {{"components": {{"NActivityController": {}, "SortingGroup": {{"sortingOrder": 7}}}},
                              "children": [{{"components": {{"SortingGroup": {{"sortingOrder": 3}}}}}}]}})",
            controller);
    };
    Add(1001, "", object(R"({"fakeOffset": -0.25})"));
    Add(1002, "", object(R"({"isTutorial": true})"));
    Start();
    Enter(1);

    const auto sorted = FindObjectNamed("Activity1001(Clone)")->GetComponentsInChildren<SortingGroup>();
    // The offset of -0.25 turns the outer order from 7 into -2, while the nested group keeps its
    // 3. The tutorial below keeps even its outer 7.
    EXPECT_EQ(sorted[0]->sortingOrder, -2);
    EXPECT_TRUE(sorted[0]->sortByY);
    EXPECT_EQ(sorted[1]->sortingOrder, 3);
    EXPECT_EQ(FindObjectNamed("Activity1002(Clone)")->GetComponent<SortingGroup>()->sortingOrder, 7);
}

TEST_F(Activities, SpendAConsumableOnceAnHourAndNeverBelowNone) {
    Add(1001, R"("consumableItems": [{"name": "test_ticket", "quantity": 5}])");
    Start();
    game.SetVar(kTickets, "2");

    Enter(1);
    Reload();
    // Entering spends one of the 2 tickets, and the reload within the same hour spends none. The
    // rule's quantity of 5 is not the amount taken.
    EXPECT_EQ(game.Var(kTickets), "1");
    // The first pass takes the count from 1 to 0. The second finds nothing to take and must leave
    // 0, not -1.
    for (int hour = 0; hour < 2; ++hour) {
        game.MoveClock(1h);
        Reload();
        EXPECT_EQ(game.Var(kTickets), "0");
    }
}

TEST_F(Activities, TheContentCheckFindsWhatWouldKeepOneAwayWithoutAWord) {
    // Each entry below plants at least one mistake with its own expected text. This one accounts
    // for the last two, the backup of Cleo and the locked scene.
    sceneFields[0] = Json::Parse(R"({"exclusions": {"vipCharacters": ["Test/Cleo"], "locked": true}})");
    Add(1001, "", R"("id": 2001)");
    Add(1002, "", R"("dataName": "Activity1001")");
    Add(1003, R"("timeInterval": [22, 3], "alwaysShow": false, "requiredActivities": [1999])");
    Add(1004, R"("requiredSMVariables": ["Test:Gone == 1", "Test:Seen > False", "Test:Count == many"])");
    // Three ways for a condition to fail: a variable that does not exist, an order comparison on a
    // Bool, and a word where a number belongs.
    Add(1005, R"("excludedItems": [{"type": "Items", "name": "gone"}])", R"("object": null)");
    Add(1006, R"("dateModifier": {"month": {"multiple": [12]}})", R"("object": {"components": {"Nonsense": {}}})");
    AddCharacter(1007, {"Mira"});
    AddCharacter(1008, {"Bruno", "Mira"});
    Add(1009, "", R"("type": "NCharacterActivityData", "flowchartId": "Unwritten")");
    std::vector<std::string> problems;
    // The check is handed to BeforeStart, so problems is filled by the time Start returns and is
    // read only after that.
    BeforeStart([&] { problems = ContentCheck::Run(Assets(), ContentCheck::Scope::ContentOnly).problems; });
    Start();

    for (const char* expected :
         {"(2001) Activity1001 cannot be found by its id", "(1002) Activity1001 repeats", "found [22, 3]",
          "needs a \"showProbability\"", "no activity \"1999\"", "no variable \"Test:Gone\"",
          "a Bool cannot be tested with GreaterThan", "many", "no item \"gone\"", "Activity1005 has nothing to show",
          "all on the calendar", "unknown type \"Nonsense\"", "Activity1008 and (1007) Activity1007 share a character",
          "no interaction controller", "no flowchart \"Unwritten\"", "backup of Cleo", "a locked scene"}) {
        // Asks for at least one problem holding each text, so further problems do not fail the
        // test.
        EXPECT_THAT(problems, Contains(HasSubstr(expected)));
    }
}

TEST_F(Activities, ABackgroundsPointsKeepTheIdsThatTheyAreGiven) {
    Add(1001, "", R"("type": "NBackgroundActivityData", "pointsData": [{"name": "Pier"}, {"name": "Steps"}],
                     "object": {"components": {"NBackgroundActivityController": {}}})");
    Start();
    Enter(1);
    const auto background = FindObjectOfType<NBackgroundActivityController>()->BackgroundData();

    // The second point is used because a search that just gave back the first would pass with that
    // one.
    const Guid steps = background->pointsData[1].InstanceId();
    EXPECT_EQ(background->GetPointDataByGuid(steps), &background->pointsData[1]);
    EXPECT_EQ(background->GetPointDataByGuid(Guid()), nullptr);
}

TEST_F(Activities, ABackgroundStandsAtItsPointOfTheHourFromTheMarkOfThatNameOrInItsParent) {
    Add(1001, "", R"("object": {"children": [{"name": "Pier", "position": [5, 2],
                                             "components": {"NBackgroundSpawnPoint": {}}}]})");
    // "Pier" names the mark that 1001 sets at (5, 2), while "Nowhere" has no mark. Steps, at (9,
    // 9), would show up in the position if the wrong point were taken.
    for (const auto& [id, point] : {std::pair{1002, "Pier"}, {1003, "Nowhere"}}) {
        Add(id, "",
            fmt::format(R"("type": "NBackgroundActivityData", "object": {{"scale": 0.5, "components":
                                       {{"NBackgroundActivityController": {{}}}}}}, "pointsData": [
                                       {{"name": "{}", "localPosition": [1, 0.5], "rotation": 10, "scale": [-1, 2]}},
                                       {{"name": "Steps", "localPosition": [9, 9]}}])",
                        point));
    }
    Start();
    Enter(1);
    game.Step();

    // At the mark, (5, 2) + (1, 0.5) gives (6, 2.5); without one the local position (1, 0.5)
    // stands alone. The point's scale multiplies the object's own 0.5, so (-1, 2) becomes (-0.5,
    // 1).
    for (const auto& [id, position] : {std::pair{1002, Vec2(6, 2.5)}, {1003, Vec2(1, 0.5)}}) {
        SCOPED_TRACE(id);
        const GameObject& background = *FindObjectNamed(fmt::format("Activity{}(Clone)", id));
        EXPECT_EQ(background.Position(), position);
        EXPECT_EQ(background.LocalRotation(), 10);
        EXPECT_EQ(background.LocalScale(), Vec2(-0.5, 1));
    }
}

TEST_F(Activities, ToolsFindKindsNamesAndFolders) {
    Add(1001);
    AddCharacter(1002, {"Mira"});
    Start();
    NActivityUtility::Initialize();
    NSceneUtility::Initialize();
    const Ref<NSceneData> scene = NActivityDatabase::GetSceneByName("Room1");

    EXPECT_EQ(NActivityUtility::GetActivityTypeFromSystemType(typeid(NCharacterActivityData)),
              NActivityType::Character);
    EXPECT_EQ(NSceneUtility::GetRequiredSceneInfoByType(NSceneType::Basic).SystemType, typeid(NBasicSceneData));
    EXPECT_THAT(scene->FindActivitiesOfSystemType<NCharacterActivityData>(), SizeIs(1));
    EXPECT_EQ(scene->ActivityPrefabsFolderFullPath(), "Assets/Resources/Prefabs/ActivityScenes/Scene (001)/Activities");
    // The id is the number that leads the name; a number further on does not count and gives -1.
    EXPECT_EQ(NSceneData::GetIdFromSceneName("12_Harbour"), 12);
    EXPECT_EQ(NSceneData::GetIdFromSceneName("Harbour_12"), -1);

    // The new number is one above the highest taken, so Bench (4) leads to (5), and C++ [old] (2)
    // to (3) though the bare name is free. Names are compared literally: as patterns, "B.nch"
    // would match Bench, and "C++ [old]" would not match itself.
    const std::string taken[] = {"Bench (4)", "Bench", "C++ [old] (2)"};
    EXPECT_EQ(NActivityDatabase::ValidateName("Bench", taken), "Bench (5)");
    EXPECT_EQ(NActivityDatabase::ValidateName("C++ [old]", taken), "C++ [old] (3)");
    EXPECT_EQ(NActivityDatabase::ValidateName("B.nch", taken), "B.nch");
}

TEST_F(Activities, FocusSettingsMaskTheirAxesAndFallBackOnTheCamera) {
    Add(1001, "", R"("focusSettings": {"time": 9, "positionAxis": "Y", "positionOffset": [3, 4],
                                      "rotationAxis": 5, "rotation": [10, 20, 30]})");
    Start();
    Enter(1);
    const FocusSettings& focus = Activity(1001).focusSettings;

    // An axis that is not in the mask becomes 0. Y alone turns (3, 4) into (0, 4), and the
    // rotation mask 5, which is 4 + 1, keeps the first and third parts of (10, 20, 30).
    EXPECT_EQ(focus.PositionOffset(), Vec2(0, 4));
    EXPECT_EQ(focus.Rotation(), Vec3(10, 0, 30));
    // The authored 9 gives way to the camera's focus time, while the settings built in code below
    // keep their 2.
    EXPECT_EQ(focus.Time(), Activity(1001).scene->cameraSettings.focusTime);
    EXPECT_EQ(FocusSettings(2, EasingCurves::List::Spring, 40, FocusSettings::Axis::X).Time(), 2);
}

TEST_F(Activities, AnInventoryComponentHoldsStoredCountsWithinTheItemsLimits) {
    AddAsset("tables/ConfigAssets/Inventory/Items.json",
             R"({"type": "NInventoryItem", "assets": [{"name": "a", "topLimit": 2}, {"name": "b"}, {"name": "c"}]})");
    AddAsset("templates/Test/Bag.json",
             R"({"components": {"NItemsInventory": {"type": "Items"}, "NInventoryManager": {"inventories": ["@"]}}})");
    Start();
    // Both values lie outside the limits on purpose: 5 is cut to the item's top limit of 2, and -3
    // is raised to 0. They are stored before the bag exists, and item 2 is given no value, so it
    // stays locked.
    Prefs().SetInt("INVENTORY_ITEM_0", 5);
    Prefs().SetInt("INVENTORY_ITEM_1", -3);

    const auto manager = Instantiate(Assets().Require<NInventoryManager>("Test/Bag"));
    const Ref<NInventoryControllerBase> bag = manager->GetInventory(eInventoryType::Items);
    EXPECT_EQ(bag->GetItemAmmount(0), 2);
    EXPECT_EQ(bag->GetItemAmmount(1), 0);
    EXPECT_FALSE(bag->IsItemUnlocked(2));
    // Three items have the indexes 0 to 2, so 3 gives an empty reference, as does an inventory
    // type that the manager does not hold.
    EXPECT_FALSE(bag->GetItem(3));
    EXPECT_FALSE(manager->GetInventory(eInventoryType::System));
}

}  // namespace

// No JSON is involved here: resize makes two bare points, and each must still have an id of its
// own by which it is found.
TEST_F(Activities, ABackgroundPointKeepsTheIdThatItIsGiven) {
    LaunchIntoGame();
    const auto background = MakeObject<NBackgroundActivityData>();
    background->pointsData.resize(2);
    const Guid second = background->pointsData[1].InstanceId();
    EXPECT_EQ(background->GetPointDataByGuid(second), &background->pointsData[1]);
    EXPECT_EQ(background->GetPointDataByGuid(Guid()), nullptr);
}
