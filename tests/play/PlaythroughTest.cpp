#include "app/driver/StartingSave.h"
#include "play/PlayBot.h"

namespace {

/// How far the run goes: stars in restaurant 1, or only visits under the sanitizers, where frames are slow.
/// Set PLAYTHROUGH_STARS to play on for more stars.
PlayBot::Goal GoalOfThisBuild() {
    if (const char* stars = std::getenv("PLAYTHROUGH_STARS")) return {std::atoi(stars), 0, 2000};
#ifdef __SANITIZE_ADDRESS__
    return {0, 1, 1};
#else
    return {3, 0, 80};
#endif
}

class Playthrough : public PlayBot {};

TEST_F(Playthrough, FromAnEmptyFolderToThreeStarsInTheSushiBarByLookingAndTapping) {
    const Goal goal = GoalOfThisBuild();
    PlayRestaurantOne(goal);
    Report();
    EXPECT_GE(lastStars, goal.stars);
    EXPECT_GT(dishes, 0);
    EXPECT_GT(bought + repairs, 0);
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
    // Under the sanitizers, where frames are slow, one visit; PLAYTHROUGH_STARS plays on for more stars.
#ifdef __SANITIZE_ADDRESS__
    const int stars = 0;
    const int mostVisits = 1;
#else
    const char* wanted = std::getenv("PLAYTHROUGH_STARS");
    const int stars = wanted ? std::atoi(wanted) : 1;
    const int mostVisits = wanted ? 2000 : 40;
#endif
    PlayRestaurantTwo(stars, mostVisits);
    Report();
    EXPECT_GE(lastStars, stars);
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
