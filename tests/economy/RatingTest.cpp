/*
 * Checks how money spent becomes rating points, how points become stars, and what stars and points
 * open up. Two tests call the rules directly; the rest play the restaurant, feeding in coins as a
 * store would and then comparing saved variables with the counter, the bar and the star icons. A
 * relaunch serves two ends: it proves that a state was saved, and it makes the game take up
 * variables that a test has set by hand. Tests that add tables or saved values do so before the
 * restaurant opens.
 */
#include "economy/rating/RatingManager.h"
#include "economy/rating/RatingUI.h"
#include "economy/rating/RestaurantRating.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/widgets/Image.h"
#include "meta/hud/MainHudAlertsController.h"
#include "meta/hud/MainHudController.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneManager.h"
#include "play/RestaurantPlay.h"
#include "save/SaveManager.h"

namespace {

TEST(RatingRules, APointForEachHundredCoinsRoundedHalfToEvenAndNeverLessThanOne) {
    // 150 / 100 = 1.5 and 250 / 100 = 2.5 both give 2, the even neighbour, while 251 gives 3. Free
    // and negative costs still earn one point.
    const std::pair<int, int> cases[] = {{0, 1},   {-40, 1}, {149, 1},  {150, 2},  {250, 2},
                                         {251, 3}, {350, 4}, {999, 10}, {3500, 35}};
    for (const auto& [cost, points] : cases) EXPECT_EQ(RatingPointsFor(cost), points) << "cost " << cost;
}

TEST(RatingRules, PointsClimbWholeTiersAndKeepTheRest) {
    RestaurantRating tiers;
    // The entry at index n is the price of going from n stars to n + 1, so four stars look at the
    // 50.
    for (const int need : {10, 20, 30, 40, 50}) tiers.ratings.push_back({.pointsNeeded = need});
    const struct {
        int stars;
        int points;
        int gained;
        int left;
    } cases[] = {
        {0, 9, 0, 9},    {0, 10, 1, 0},  {0, 35, 2, 5}, {0, 150, 5, 0},
        {0, 170, 5, 20}, {4, 49, 0, 49}, {4, 50, 1, 0}, {5, 100, 0, 100},
    };
    for (const auto& [stars, points, gained, left] : cases) {
        // The call takes its points by reference and leaves the unspent rest in the same variable,
        // hence a fresh copy for each case.
        int remaining = points;
        EXPECT_EQ(StarsGainedFrom(tiers, stars, remaining), gained) << stars << " stars, " << points << " points";
        EXPECT_EQ(remaining, left) << stars << " stars, " << points << " points";
    }
}

class RatingPlay : public RestaurantPlay {
protected:
    static RatingManager& Stars() { return *KNGameManager::Rating(); }
    // Looked up on each call, because a relaunch in mid-test replaces the objects of the running
    // game.
    static RatingUI& Counter() { return *Stars().MainRatingUI(); }
    static float Bar() { return Counter().Owner().Find("Bar/Fill")->GetComponent<Image>()->fillAmount; }
    std::string PointsShown() const { return game.See("Rating/Points").text.value_or(""); }
    // A star counts as earned once the cover drawn for its unearned state is out of sight.
    bool Earned(int star) const { return !game.Sees(fmt::format("Rating/Star{}/Unearned", star)); }

    /// As a store does after a purchase.
    void Spend(int coins) {
        Stars().AddToCurrentRatingPoints(Stars().MainRatingUI(), coins);
        // Gives the counter time to finish its animation, so that text and bar can be compared
        // with final values.
        game.Wait(2s);
    }
};

TEST_F(RatingPlay, SpendingFillsTheBarAndTheTiersNeedGivesAStarThatOutlastsARelaunch) {
    OpenEmpty();
    EXPECT_EQ(PointsShown(), "0/5");
    EXPECT_FALSE(Earned(1));

    game.TakeLog();
    // 4.5 points round to the even 4, one short of the 5 that the first star needs; the bar stands
    // at 4 / 5.
    Spend(450);
    EXPECT_TRUE(game.Logged("sound: SFX_StarSplashA"));
    EXPECT_EQ(PointsShown(), "4/5");
    EXPECT_NEAR(Bar(), 0.8f, 1e-4);

    Spend(100);
    // The single point from 100 coins completes the tier, so the star is saved and the count
    // begins again at 0 of 10.
    EXPECT_EQ(game.Var("Ratings:R1_Rating"), "1");
    EXPECT_EQ(game.Var("Ratings:R1_CurrentPoints"), "0");
    EXPECT_TRUE(Earned(1));
    EXPECT_FALSE(Earned(2));
    EXPECT_EQ(PointsShown(), "0/10");
    EXPECT_EQ(Bar(), 0);

    // Ten complete the second star, and fifteen go into the third.
    Spend(2500);
    EXPECT_EQ(game.Var("Ratings:R1_Rating"), "2");
    EXPECT_EQ(PointsShown(), "15/20");
    EXPECT_NEAR(Bar(), 15.0f / 20, 1e-4);

    game.Relaunch(1min);
    UntilInGame();
    game.Wait(1s);
    EXPECT_TRUE(Earned(1));
    EXPECT_TRUE(Earned(2));
    EXPECT_FALSE(Earned(3));
    EXPECT_EQ(PointsShown(), "15/20");
    EXPECT_NEAR(Bar(), 15.0f / 20, 1e-4);
}

TEST_F(RatingPlay, TheFifthStarFillsTheBarLightsTheMapAndStopsTheCount) {
    OpenEmpty();
    // Set by hand and then relaunched, so that the game loads a state five points short of the
    // last star.
    game.SetVar("Ratings:R1_Rating", "4");
    game.SetVar("Ratings:R1_CurrentPoints", "30");
    game.Relaunch();
    UntilInGame();
    EXPECT_EQ(PointsShown(), "30/35");
    const MainHudAlertsController& alerts = *KNGameManager::MainHud()->Alerts();
    EXPECT_FALSE(alerts.GetStatusOf(MainHudAlertsController::AlertType::Map));

    // 15 points arrive and 5 are needed, which leaves a surplus of 10.
    Spend(1500);
    EXPECT_EQ(game.Var("Ratings:R1_Rating"), "5");
    for (int star = 1; star <= 5; ++star) EXPECT_TRUE(Earned(star));
    EXPECT_FALSE(game.Sees("Rating/Points"));
    EXPECT_EQ(Bar(), 1);
    EXPECT_TRUE(alerts.GetStatusOf(MainHudAlertsController::AlertType::Map));
    // A purchase's surplus is dropped; points from elsewhere wait for the next restaurant.
    EXPECT_EQ(game.Var("Ratings:RemainingPoints"), "0");
    // The saved figure is compared with itself before and after, so the test does not depend on
    // what it is once the last star is reached.
    const std::string points = game.Var("Ratings:R1_CurrentPoints");
    Spend(2000);
    EXPECT_EQ(game.Var("Ratings:R1_CurrentPoints"), points);
    // Coins of a deco pack convert at the same rate, 700 / 100 = 7, but land in the shared
    // remainder and not in this restaurant's points.
    Stars().AddPointsFromDecoPack(700);
    EXPECT_EQ(game.Var("Ratings:RemainingPoints"), "7");

    game.Relaunch(1min);
    UntilInGame();
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("Rating/Points"));
    EXPECT_EQ(Bar(), 1);
}

TEST_F(RatingPlay, PointsCarriedFromAnotherRestaurantArriveAtTheNextLoad) {
    // The values must be in place before the restaurant opens, since the carried points are taken
    // up during loading.
    BeforeStart([] {
        SaveManager::SetPersistentVariable("Ratings", "R1_Rating", 3);
        SaveManager::SetPersistentVariable("Ratings", "RemainingPoints", 7);
    });
    OpenEmpty();
    game.Wait(2s);
    // The points are moved, not copied: the remainder is emptied, or the next load would add the 7
    // again.
    EXPECT_EQ(game.Var("Ratings:RemainingPoints"), "0");
    EXPECT_EQ(game.Var("Ratings:R1_CurrentPoints"), "7");
    EXPECT_EQ(PointsShown(), "7/25");
}

TEST_F(RatingPlay, ATiersCustomerJoinsAtItsThresholdAndIsLockedAgainWhenThePointsAreGone) {
    constexpr int kNewcomer = 1399;
    // The variable starts at 0 and the activity below requires it to be above 0, so the customer
    // cannot be generated until the rating raises it.
    AddAsset("tables/SaveManager/Variables/TestNewcomer.json",
             R"({ "collection": "Test", "variables": { "Newcomer": 0 } })");
    AddAsset("tables/Activities/Scene1/TestNewcomer.json", R"([
      { "type": "NBasicActivityData", "id": 1399, "dataName": "Newcomer",
        "exclusions": { "requiredSMVariables": ["Test:Newcomer > 0"] },
        "object": { "extends": "Customers/Customer", "with": { "character": "Mochi", "portrait": "mochi" } } } ])");
    // These tiers stand in for the regular ones. The threshold of 4 lies inside the first tier of
    // 10, which lets the customer unlock without a star being gained.
    AddAsset("tables/Ratings.json", R"({ "type": "RestaurantRating", "assets": [
      { "name": "R1", "restaurantScene": 1, "ratings": [
        { "pointsNeeded": 10, "customersInThisTier": [
          { "customerVariable": "Test:Newcomer", "activityID": 1399, "pointsNeededToUnlock": 4 } ] },
        { "pointsNeeded": 20 }, { "pointsNeeded": 30 }, { "pointsNeeded": 40 }, { "pointsNeeded": 50 } ] },
      { "name": "R2", "restaurantScene": 2, "ratings": [
        { "pointsNeeded": 10 }, { "pointsNeeded": 20 }, { "pointsNeeded": 30 }, { "pointsNeeded": 40 },
        { "pointsNeeded": 50 } ] } ] })");
    // Searches the current scene anew on each call, as the relaunch below loads another one.
    const auto generated = [] { return NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(kNewcomer); };
    OpenEmpty();
    EXPECT_FALSE(generated());

    // Three points fall one short of the threshold; the next 100 coins bring the fourth.
    Spend(300);
    EXPECT_EQ(game.Var("Test:Newcomer"), "0");
    EXPECT_FALSE(generated());
    Spend(100);
    EXPECT_EQ(game.Var("Test:Newcomer"), "1");
    const Ref<NActivityController> newcomer = generated();
    ASSERT_TRUE(newcomer);
    // The customer is created at once but stays inactive, waiting in the list of those set to
    // appear.
    EXPECT_FALSE(newcomer->Owner().ActiveSelf());
    ASSERT_EQ(Customers().customersSetToAppear.size(), 1u);
    // The list must hold this very object, so the addresses of the owners are compared.
    EXPECT_EQ(&Customers().customersSetToAppear.front()->Owner(), &newcomer->Owner());

    // With 2 points the threshold of 4 is no longer met, and loading must set the variable back to
    // 0.
    game.SetVar("Ratings:R1_CurrentPoints", "2");
    game.Relaunch();
    UntilInGame();
    game.Wait(1s);
    EXPECT_EQ(game.Var("Test:Newcomer"), "0");
    EXPECT_FALSE(generated());
}

TEST_F(RatingPlay, EachStarOpensItsIngredientsToTheUnlockServicesAndOwnedOnesAreLeftOut) {
    const auto listed = [] {
        std::vector<std::string> names;
        for (const UnlockableItem& item : KNGameManager::Unlocks()->Miscellaneous()->PossibleIngredients())
            names.push_back(item.name);
        return names;
    };
    OpenEmpty();
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(game.Var("Ratings:CanUnlockIngredient"), "False");

    // The first star opens tuna at once; cucumber waits for five points inside the tier.
    Spend(500);
    EXPECT_EQ(listed(), std::vector<std::string>{"tuna"});
    EXPECT_EQ(game.Var("Ratings:CanUnlockIngredient"), "True");
    Spend(500);
    EXPECT_EQ(listed(), (std::vector<std::string>{"tuna", "cucumber"}));

    KNGameManager::Unlocks()->Miscellaneous()->GiveIngredient();
    game.Wait(3s);
    EXPECT_EQ(game.Var("Ingredients:Ingredients_3_tuna"), "1");
    game.Relaunch(1min);
    UntilInGame();
    game.Wait(1s);
    // The list is built again after the relaunch and must skip tuna, which is saved as owned.
    EXPECT_EQ(listed(), std::vector<std::string>{"cucumber"});
}

}  // namespace
