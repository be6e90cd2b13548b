#include "app/driver/StartingSave.h"
#include "play/PlayBot.h"

namespace {

class Playthrough : public PlayBot {
protected:
    /// Whom the bot has spoken with of a restaurant's five employees, by their dialogues.
    std::vector<std::string> EmployeesMet(int restaurantNumber) const {
        static constexpr std::array<std::string_view, 5> kRoles{"Waitress", "Manager", "Taster", "Handyman",
                                                                "Assistant"};
        std::vector<std::string> met;
        for (std::size_t role = 0; role < kRoles.size(); ++role) {
            // The activities x102 to x106.
            const std::string flowchart =
                fmt::format("{}10{}_Employee_{}_Flowchart(Clone)", restaurantNumber, role + 2, kRoles[role]);
            if (talks.contains(flowchart)) met.emplace_back(kRoles[role]);
        }
        return met;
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
    EXPECT_EQ(EmployeesMet(1).size(), 5u) << fmt::format("{}", fmt::join(EmployeesMet(1), " "));
    PlayRestaurantTwo({.stars = 5, .limit = 600, .everyRecipe = true});
    Report();
    EXPECT_EQ(game.Var("User:CurrentRestaurant"), "2");
    EXPECT_GE(lastStars, 5);
    EXPECT_EQ(EmployeesMet(2).size(), 5u) << fmt::format("{}", fmt::join(EmployeesMet(2), " "));
    EXPECT_TRUE(Uncooked(1).empty() && Uncooked(2).empty());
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
            if (std::exchange(first, false)) save.WritePreferences();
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
