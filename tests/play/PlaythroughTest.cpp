#include "app/driver/StartingSave.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/RecipeManager.h"
#include "play/PlayBot.h"
#include "restaurant/KNGameManager.h"

namespace {

using testing::IsEmpty;

class Playthrough : public PlayBot {
protected:
    /// Those of a restaurant's five employees whom the bot has not spoken with, by their dialogues, or whom the save
    /// does not hold as joined: a friendship of 0.
    std::vector<std::string> EmployeesNotMet(int restaurantNumber) const {
        static constexpr std::array<std::string_view, 5> kRoles{"Waitress", "Manager", "Taster", "Handyman",
                                                                "Assistant"};
        std::vector<std::string> notMet;
        for (std::size_t role = 0; role < kRoles.size(); ++role) {
            // The activities x102 to x106.
            const std::string flowchart =
                fmt::format("{}10{}_Employee_{}_Flowchart(Clone)", restaurantNumber, role + 2, kRoles[role]);
            if (!talks.contains(flowchart)) notMet.push_back(fmt::format("{} (no talk)", kRoles[role]));
            const std::string friendship = fmt::format("Staff:R{}_{}_FriendshipLevel", restaurantNumber, kRoles[role]);
            if (std::stoi(game.Var(friendship)) < 1) notMet.push_back(fmt::format("{} (not joined)", kRoles[role]));
        }
        return notMet;
    }

    /// The recipes of a restaurant that the save does not hold as owned, or whose dish the game has not taken as an
    /// order served.
    std::vector<std::string> RecipesNotOwnedAndServed(int restaurantNumber) const {
        const Ref<RestaurantRecipes> recipes = KNGameManager::OrdersManager()->Recipes()->RecipesOf(restaurantNumber);
        if (!recipes) return {fmt::format("restaurant {} has no recipes", restaurantNumber)};
        std::vector<std::string> missing;
        for (const Ref<Recipe>& recipe : recipes->TotalRecipes()) {
            const std::string name = recipe->AssetName();
            if (recipe->InventoryVarValue() < 1) missing.push_back(name + " (not owned)");
            if (!servedRight.contains(name)) missing.push_back(name + " (not served)");
        }
        return missing;
    }
};

/// From an empty folder through the first run to five stars in the sushi bar, every recipe there cooked, then the
/// ramen house bought on the map and played to its five stars and every recipe. Under the sanitizers, where frames
/// are slow, the first run and a visit; PLAYTHROUGH_STARS=N plays the sushi bar only, to N stars.
TEST_F(Playthrough, FromAnEmptyFolderToFiveStarsInBothRestaurantsWithEveryEmployeeAndRecipe) {
#ifdef __SANITIZE_ADDRESS__
    PlayRestaurantOne({.stars = 0, .visits = 1, .limit = 1});
    Report();
    EXPECT_GT(dishes, 0);
#else
    if (const char* stars = std::getenv("PLAYTHROUGH_STARS")) {
        PlayRestaurantOne({.stars = std::atoi(stars), .limit = 2000});
        Report();
        return;
    }
    PlayRestaurantOne({.stars = 5, .limit = 600, .everyRecipe = true});
    EXPECT_THAT(EmployeesNotMet(1), IsEmpty());
    PlayRestaurantTwo({.stars = 5, .limit = 600, .everyRecipe = true});
    Report();
    EXPECT_EQ(game.Var("User:CurrentRestaurant"), "2");
    EXPECT_GE(lastStars, 5);
    EXPECT_THAT(EmployeesNotMet(2), IsEmpty());
    EXPECT_TRUE(Uncooked(1).empty() && Uncooked(2).empty());
    EXPECT_THAT(RecipesNotOwnedAndServed(1), IsEmpty());
    EXPECT_THAT(RecipesNotOwnedAndServed(2), IsEmpty());
#endif
}

/// Starts where a player stands when the ramen house goes on sale: five stars in the sushi bar and the coins to buy it.
class SecondRestaurant : public PlayBot {
protected:
    void StartAtFiveStarsInTheFirstRestaurant() {
        const StartingSave save = StartingSave::Read(FixtureFolder("playthrough") / "restaurant2.json");
        bool first = true;
        BeforeStart([save, &first] {
            AnswerStartUpQuestions();
            if (std::exchange(first, false)) save.PrepareLayingLaunch();
        });
        Launch();
        UntilInGame();
        save.WriteVariables(game);
        game.Launch();
        UntilInGame();
        Pass(2);
        AnswerAll();
    }
};

TEST_F(SecondRestaurant, BuysTheRamenHouseOnTheMapAndPlaysThereToItsFirstStar) {
    StartAtFiveStarsInTheFirstRestaurant();
    // Under the sanitizers, where frames are slow, one visit. PLAYTHROUGH_STARS=N plays on to N stars and every recipe.
#ifdef __SANITIZE_ADDRESS__
    const Goal goal{.stars = 0, .visits = 1, .limit = 1};
#else
    const char* wanted = std::getenv("PLAYTHROUGH_STARS");
    const Goal goal = wanted ? Goal{.stars = std::atoi(wanted), .limit = 2000, .everyRecipe = true}
                             : Goal{.stars = 1, .visits = 1, .limit = 40};
#endif
    PlayRestaurantTwo(goal);
    Report();
    EXPECT_GE(lastStars, goal.stars);
    EXPECT_EQ(game.Var("User:CurrentRestaurant"), "2");
    EXPECT_EQ(game.Var("User:MainBarRepaired_R2"), "True");
    EXPECT_GT(dishes, 0);
    // Back to the sushi bar by the map, and the ramen house again.
    ASSERT_TRUE(TravelTo(1));
    EXPECT_EQ(game.Var("User:CurrentRestaurant"), "1");
    ASSERT_TRUE(TravelTo(2));
    EXPECT_EQ(game.Var("User:CurrentRestaurant"), "2");
}

}  // namespace
