/*
 * Checks the life of a task set: how five kinds are drawn, how play feeds them, how a finished set
 * pays, and when a new one replaces it. The first four tests call static helpers and need no
 * running game. The others go through the TasksPlay fixture, which installs a chosen set and then
 * presses the real buttons by their paths. Progress is read as a kind's running total minus the
 * total noted when its task began. Ratings, coins and quest flags live in saved variables that the
 * tests write or read by key, so a test sets them before the step that depends on them.
 */
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "kitchen/upgrades/UpgradePopups.h"
#include "meta/hud/MainHudController.h"
#include "meta/quests/QuestData.h"
#include "meta/tasks/KNQuestManager.h"
#include "meta/tasks/QuestConditionManager.h"
#include "meta/tasks/QuestContainer.h"
#include "meta/tasks/QuestsPopup.h"
#include "play/RestaurantPlay.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/tables/ScrapsManager.h"
#include "staff/decoration/DecorationMenu.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The kinds that a draw may hold only when its second argument is true.
bool IsRamen(const Quest& kind) {
    return kind == Quest::PrepareRecipeRamenNormal || kind == Quest::PrepareRecipeRamenSpicy ||
           kind == Quest::PrepareRecipeRamenSplit;
}

TEST(TaskSets, GenericKindsFillASetOfFiveDifferentOnesAndRamenNeedsTheSecondRestaurant) {
    // A fixed number starts the generator, so a failing draw comes up again on the next run.
    Random random(7);
    for (int conditions = 0; conditions <= 4; ++conditions) {
        for (int draw = 0; draw < 20; ++draw) {
            const std::vector<Quest> sushi = KNQuestManager::DrawGenericQuests(conditions, false, random);
            // Generic kinds fill the places that conditional ones leave: 4 conditions leave one to
            // draw, and 0 leave all five.
            ASSERT_EQ(static_cast<int>(sushi.size()), 5 - conditions);
            EXPECT_EQ(std::ranges::count_if(sushi, IsRamen), 0);
            for (const Quest& kind : sushi) EXPECT_EQ(std::ranges::count(sushi, kind), 1);
        }
    }
    bool ramenDrawn = false;
    // A single draw may miss ramen by chance, so fifty are pooled and one hit is enough.
    for (int draw = 0; draw < 50; ++draw) {
        const std::vector<Quest> both = KNQuestManager::DrawGenericQuests(0, true, random);
        ramenDrawn = ramenDrawn || std::ranges::any_of(both, IsRamen);
    }
    EXPECT_TRUE(ramenDrawn);
}

// One word in the name is enough for a match. "spicy" alone finds the spicy ramen kind, so
// spicy_maki feeds two tasks, and "split" finds split ramen in a name without "ramen". ElementsAre
// also fixes the order of the result.
TEST(TaskSets, ADishCountsForEveryKindWhoseWordItsNameHolds) {
    EXPECT_THAT(KNQuestManager::RecipeQuestsOf("Salmon_Nigiri"), ElementsAre(Quest::PrepareRecipeNigiri));
    EXPECT_THAT(KNQuestManager::RecipeQuestsOf("spicy_ramen"), ElementsAre(Quest::PrepareRecipeRamenSpicy));
    EXPECT_THAT(KNQuestManager::RecipeQuestsOf("spicy_maki"),
                ElementsAre(Quest::PrepareRecipeMaki, Quest::PrepareRecipeRamenSpicy));
    EXPECT_THAT(KNQuestManager::RecipeQuestsOf("split_bowl"), ElementsAre(Quest::PrepareRecipeRamenSplit));
    EXPECT_THAT(KNQuestManager::RecipeQuestsOf("miso_soup"), IsEmpty());
}

TEST(TaskSets, ItemsCanBeUpgradedUntilEachCouldReachTheStars) {
    // The three cases agree with a ceiling of the first argument times the second: 3 x 0 has no
    // room even at 0, while 3 x 1 has room at 2 and none at 3.
    EXPECT_FALSE(QuestConditionManager::CanUpgradeItems(3, 0, 0));
    EXPECT_TRUE(QuestConditionManager::CanUpgradeItems(3, 1, 2));
    EXPECT_FALSE(QuestConditionManager::CanUpgradeItems(3, 1, 3));
    // An empty employee record stands for every outfit on sale, so some are always left.
    EXPECT_TRUE(QuestConditionManager::OutfitsLeft(0, 0, 1));
    // Here 2 x 2 gives 4, which the middle argument has already reached.
    EXPECT_FALSE(QuestConditionManager::OutfitsLeft(2, 4, 2));
}

TEST(TaskSets, TheCountdownShowsTwoDigitsForEachPart) {
    // 29 * 60 + 59 is 1799 seconds. Sixty minutes must carry into the hours and not show as
    // 00:60:00.
    EXPECT_EQ(QuestsPopup::CountdownText(TimeSpan::FromSeconds(29 * 60 + 59)), "00:29:59");
    EXPECT_EQ(QuestsPopup::CountdownText(TimeSpan::FromSeconds(1)), "00:00:01");
    EXPECT_EQ(QuestsPopup::CountdownText(TimeSpan::FromMinutes(60)), "01:00:00");
    // Progress beyond the goal is cut to it, so 9 of 6 reads 6/6.
    EXPECT_EQ(QuestContainer::CounterText(9, 6), "6/6");
    EXPECT_EQ(QuestContainer::CounterText(2, 6), "2/6");
}

/// Restaurant 1 with one star and money to spend, no customers, and a set of tasks that play can feed.
class TasksPlay : public RestaurantPlay {
protected:
    static constexpr int kCoins = 5000;

    static KNQuestManager& Tasks() { return *KNGameManager::Quest(); }
    static QuestsPopup& Checklist() { return *KNGameManager::MainHud()->QuestsPopup(); }
    static bool ModeOn() { return KNGameManager::MainHud()->Decoration()->isDecorationModeOn; }
    // Gives -1 for a kind outside the active set, so a missing task cannot pass for one with no
    // progress yet.
    static int Done(const Quest& kind) {
        const std::optional<ActiveQuest> task = Tasks().GetRepeatableActiveQuest(kind);
        return task ? Tasks().GetTrackedQuest(kind).allTimeProgress - task->progressOnStart : -1;
    }
    // Takes the rewards from the quest database, so the expected payout follows when the data is
    // retuned.
    static int RewardOf(std::initializer_list<Quest> kinds) {
        int sum = 0;
        for (const Quest& kind : kinds) sum += QuestDatabase::GetQuestById(kind)->rewardAmount;
        return sum;
    }

    // The order matters: star and coins are in place before the set starts, and the tasks exist
    // before the flag declares them active. SetNextQuestReload then dates the set, which the
    // replacement test measures from. The last wait gives the HUD time to show the set before the
    // first tap.
    void OpenWithSet(const std::vector<Quest>& kinds) {
        OpenEmpty();
        KNGameManager::IdleManager()->Scraps()->SetSpots({});
        game.SetVar("Ratings:R1_Rating", "1");
        game.SetVar("Currency:Currency_0_coins", std::to_string(kCoins));
        Tasks().StartCustomActiveQuests(kinds);
        Tasks().SetIsThereTasksActive(true);
        Tasks().SetNextQuestReload();
        game.Wait(1.5s);
    }
    // Enters or leaves the mode, whichever it is not in. It waits for a button that takes taps,
    // then for the mode to differ from its old value, and gives the change a second to settle
    // before the next tap.
    void ToggleMode() {
        const bool wasOn = ModeOn();
        game.Until([] { return KNGameManager::MainHud()->Decoration()->DecorationButton()->Interactable(); }, 3s);
        game.Tap("Decoration/Button");
        game.Until([&] { return ModeOn() != wasOn; }, 3s);
        game.Wait(1s);
    }
    void SetMenu(bool open) {
        // One button both opens and closes the menu, so a tap in the wanted state would undo it.
        if (KNGameManager::MainHud()->IsMainButtonOpen() == open) return;
        // Outlasts the button's lock by 0.05 s; a tap that falls within the lock could be lost.
        game.Wait(MainHudController::kMainButtonLockSeconds + 0.05);
        game.Tap("MainButton");
        game.Wait(0.5);
    }
    // Begins with the menu opened and ends with popup and menu closed, so calls can follow one
    // another. The popup's name serves only to close it; the button path is tapped as given.
    void UseMenu(std::string_view entry, std::string_view popup, std::string_view button) {
        SetMenu(true);
        game.Tap(fmt::format("Menu/{}", entry));
        game.Wait(1s);
        game.Tap(button);
        game.Wait(0.5);
        game.Tap(fmt::format("{}(Clone)/Panel/Close", popup));
        game.Wait(1s);
        SetMenu(false);
    }
    void PromoteUntil(int promoted) {
        // The cap of 60 taps ends the loop when progress stands still, and the caller's check then
        // fails. For a kind outside the set Done stays at -1, so all the taps would be used.
        for (int tap = 0; tap < 60 && Done(Quest::Promote) < promoted; ++tap) {
            game.Tap("SafeArea/Promote");
            game.Wait(0.4);
        }
    }
    // Taps the same button each time, so a second call closes the checklist. On a finished,
    // unclaimed set the tap claims instead.
    void OpenChecklist() {
        game.Tap("Checklist/Button");
        game.Wait(0.5);
    }
};

TEST_F(TasksPlay, ABackKeyLetGoInTheFrameOfItsPressClosesTheChecklistWithoutAskingToLeave) {
    OpenWithSet({Quest::Promote});
    OpenChecklist();
    ASSERT_TRUE(KNGameManager::MainHud()->IsCheckListOpen());
    // A phone's back key often comes down and up in one frame.
    Service<Input>().PressKey(Key::Escape);
    Service<Input>().ReleaseKey(Key::Escape);
    game.Wait(1s);
    EXPECT_FALSE(KNGameManager::MainHud()->IsCheckListOpen());
    // The press that closes the checklist must be used up there and not go on to the question
    // about leaving.
    EXPECT_FALSE(game.Sees("AppExitPopup(Clone)"));
}

TEST_F(TasksPlay, PlayFeedsFiveTasksWhoseClaimPaysTheirSumAndANewSetFollowsTheCountdown) {
    // The order is part of the test, as the header names the first task still open: the ingredient
    // at the start, then the repair once ingredient, recipe and promotion are done.
    const std::initializer_list<Quest> kinds{Quest::IngredientUpgrade, Quest::RecipeUpgrade, Quest::RepairDecoration,
                                             Quest::PurchaseDecoration, Quest::Promote};
    OpenWithSet(kinds);
    OpenChecklist();
    EXPECT_EQ(game.See("Checklist/Drawer/Panel/Counter/Text").text.value_or(""), "0/5");
    EXPECT_EQ(game.See("Checklist/Drawer/Panel/Header").text.value_or(""), "Upgrade an ingredient");
    OpenChecklist();

    UseMenu("Pantry", "Menu_NEWIngredient", "Row(Clone)/Buy");
    EXPECT_EQ(Done(Quest::IngredientUpgrade), 1);
    UseMenu("Recipes", "Menu_Recipes", "Row(Clone)[1]/LevelUp");
    EXPECT_EQ(Done(Quest::RecipeUpgrade), 1);
    // A completed task counts no further.
    UseMenu("Pantry", "Menu_NEWIngredient", "Row(Clone)[1]/Buy");
    EXPECT_EQ(Done(Quest::IngredientUpgrade), 1);
    PromoteUntil(QuestDatabase::GetQuestById(Quest::Promote)->goal);
    EXPECT_EQ(Done(Quest::Promote), QuestDatabase::GetQuestById(Quest::Promote)->goal);
    OpenChecklist();
    EXPECT_EQ(game.See("Checklist/Drawer/Panel/Counter/Text").text.value_or(""), "3/5");
    EXPECT_EQ(game.See("Checklist/Drawer/Panel/Header").text.value_or(""), "Repair something broken");
    OpenChecklist();

    ToggleMode();
    game.Tap("BrokenTable11(Clone)");
    EXPECT_EQ(Done(Quest::RepairDecoration), 1);
    EXPECT_FALSE(game.Sees("Checklist/Button")) << "decoration mode hides the checklist";
    BuyLook("Table10(Clone)", 2);
    EXPECT_EQ(Done(Quest::PurchaseDecoration), 1);
    // The furniture menu is still open after the purchase and has to go before the mode is left.
    game.Tap("Menu_Furniture(Clone)/Panel/Close");
    game.Wait(1s);
    ToggleMode();
    game.Wait(1.5s);

    // A finished set shakes the button, and a tap on it claims.
    EXPECT_TRUE(game.Sees("Checklist/Button/Alert"));
    // Read after the last purchase, so the difference below is the claim alone.
    const int before = Coins();
    game.Tap("Checklist/Button");
    EXPECT_EQ(Coins(), before + RewardOf(kinds));
    EXPECT_EQ(game.Var("Quests:IndexReward"), "1");
    EXPECT_EQ(game.Var("Quests:IsThereTasksActive"), "False");
    game.Wait(2s);
    OpenChecklist();
    EXPECT_EQ(game.See("Checklist/Drawer/Panel/Counter/Text").text.value_or(""), "5/5");
    EXPECT_EQ(game.See("Checklist/Drawer/Panel/Header").text.value_or(""), "All done! Well worked.");
    EXPECT_FALSE(game.Sees("Checklist/Drawer/Panel/Claim"));
    // Some 2.5 of the thirty minutes' seconds have passed, so the text is near 00:29:57. Leaving
    // out the last digit accepts 50 to 59.
    EXPECT_TRUE(game.SeesText("00:29:5"));
    // Nothing is counted while the set waits to be replaced.
    OpenChecklist();
    KNQuestManager::Report(Quest::Promote);
    Tasks().RegisterRecipe("salmon_nigiri");
    EXPECT_EQ(Tasks().GetTrackedQuest(Quest::PrepareRecipeNigiri).allTimeProgress, 0);
    EXPECT_EQ(Tasks().GetTrackedQuest(Quest::Promote).allTimeProgress,
              QuestDatabase::GetQuestById(Quest::Promote)->goal);
    // The button has been tapped twice since the claim, and neither tap may pay again.
    EXPECT_EQ(Coins(), before + RewardOf(kinds));

    game.MoveClock(30min);
    // The clock jump ends the countdown, but the set is swapped by a later update, so the test
    // waits for tasks that are not yet redeemed.
    game.Until([] { return !Tasks().AreAllRepeatableActiveQuestsRedeemed(); }, 3s);
    game.Wait(2s);
    EXPECT_EQ(game.Var("Quests:IsThereTasksActive"), "True");
    EXPECT_EQ(Checklist().Rows().size(), 5u);
    OpenChecklist();
    EXPECT_FALSE(game.Sees("Checklist/Drawer/Panel/MoreTasks"));
    EXPECT_THAT(game.See("Checklist/Drawer/Panel/Counter/Text").text.value_or(""), testing::StartsWith("0/5"));
}

TEST_F(TasksPlay, ASetStartsWithWhatCanBeDoneNowAndNothingCountsBeforeIt) {
    OpenEmpty();
    game.SetVar("Ratings:R1_Rating", "0");
    // Empties the set and lowers the flag, so the report below finds no task to count for.
    Tasks().StartCustomActiveQuests({});
    Tasks().SetIsThereTasksActive(false);
    KNQuestManager::Report(Quest::Promote);
    EXPECT_EQ(Tasks().GetTrackedQuest(Quest::Promote).allTimeProgress, 0);

    Tasks().InitQuests();
    std::vector<Quest> kinds;
    for (const ActiveQuest& task : Tasks().GetAllRepeatableActiveQuests()) kinds.push_back(task.questId);
    // ASSERT stops the test on a short set, so front() below cannot read an empty vector.
    ASSERT_EQ(kinds.size(), 5u);
    // The sushi bar's broken table can be repaired; nothing can be upgraded without a star.
    EXPECT_EQ(kinds.front(), Quest::RepairDecoration);
    EXPECT_THAT(kinds, Not(Contains(Quest::IngredientUpgrade)));

    game.SetVar("Ratings:R1_Rating", "1");
    // Starting again replaces the old set, which held no ingredient task. Kinds that depend on the
    // state of the game stand ahead of drawn ones, so their positions can be checked exactly.
    Tasks().InitQuests();
    kinds.clear();
    for (const ActiveQuest& task : Tasks().GetAllRepeatableActiveQuests()) kinds.push_back(task.questId);
    EXPECT_EQ(kinds.at(1), Quest::IngredientUpgrade);
    EXPECT_EQ(kinds.at(2), Quest::RecipeUpgrade);
    // Staff whose records are still empty leave outfits to buy.
    EXPECT_EQ(kinds.at(3), Quest::PurchaseOutfit);
}

TEST_F(TasksPlay, ARowLeadsToWhereItsTaskIsDoneAndClosesTheChecklist) {
    // The number in "Quest - n" is the place in this list: 0 is the ingredient, 1 the repair, 3
    // the spicy ramen, 4 the nigiri.
    OpenWithSet({Quest::IngredientUpgrade, Quest::RepairDecoration, Quest::Promote, Quest::PrepareRecipeRamenSpicy,
                 Quest::PrepareRecipeNigiri});
    OpenChecklist();
    game.Tap("Rows/Quest - 0");
    game.Wait(1s);
    EXPECT_TRUE(game.Sees("Menu_NEWIngredient(Clone)"));
    EXPECT_FALSE(KNGameManager::MainHud()->IsCheckListOpen());
    game.Tap("Menu_NEWIngredient(Clone)/Panel/Close");
    game.Wait(1s);
    SetMenu(false);

    // Ramen is cooked in the other restaurant, which the map leads to.
    OpenChecklist();
    game.Tap("Rows/Quest - 3");
    game.Wait(1s);
    EXPECT_TRUE(game.Sees("Menu_Map/Panel"));
    game.Tap("Menu_Map/Panel/Close");
    game.Wait(1s);

    OpenChecklist();
    game.Tap("Rows/Quest - 1");
    game.Until([] { return ModeOn(); }, 3s);
    EXPECT_FALSE(game.Sees("Checklist/Button"));
    // The mode hides the checklist button, so it must be left before the next OpenChecklist.
    ToggleMode();

    // A sushi dish is cooked here, once someone has ordered; the kitchen hides the checklist too.
    Seat("salmon_nigiri");
    OpenChecklist();
    game.Tap("Rows/Quest - 4");
    game.Until([] { return InKitchen(); }, 3s);
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("Checklist/Button"));
}

TEST_F(TasksPlay, ACookingRowTappedInASideRoomOpensTheKitchenInSight) {
    OpenWithSet({Quest::Promote, Quest::PrepareRecipeMaki, Quest::PrepareRecipeNigiri, Quest::PrepareRecipeSashimi,
                 Quest::PurchaseDecoration});
    game.SetVar("User:SideRoom_R1_Right", "True");
    Seat("salmon_nigiri");
    KNGameManager::MainHud()->GoToSideRoom(MainHudController::CameraPoints::Right);
    game.Wait(2s);
    OpenChecklist();
    // Row 2 is the nigiri task, the same dish that the seated guest has ordered.
    game.Tap("Rows/Quest - 2");
    game.Until([] { return InKitchen(); }, 3s);
    game.Wait(1s);
    // The kitchen stands before the dining room, where the camera has come back to.
    EXPECT_TRUE(game.See("Sushi(Clone)/Station").tappable);
    EXPECT_EQ(KNGameManager::MainHud()->CameraPosition(), MainHudController::CameraPoints::Center);
}

TEST_F(TasksPlay, AnUnfinishedSetIsReplacedAtTheFirstStartAfterAnHour) {
    OpenWithSet({Quest::Promote, Quest::PrepareRecipeMaki, Quest::PrepareRecipeNigiri, Quest::PrepareRecipeSashimi,
                 Quest::PurchaseDecoration});
    const std::string set = game.Var("Quests:TrackedQuests");
    // The set is 59 minutes old at this launch and 61 at the next. This launch must not renew the
    // deadline, or the second would come only 2 minutes into a new hour and keep the old set.
    game.Relaunch(59min);
    UntilInGame();
    game.Wait(1s);
    EXPECT_EQ(game.Var("Quests:TrackedQuests"), set);
    game.Relaunch(2min);
    UntilInGame();
    game.Wait(1s);
    EXPECT_NE(game.Var("Quests:TrackedQuests"), set);
    EXPECT_EQ(Tasks().GetAllRepeatableActiveQuests().size(), 5u);
}

}  // namespace
