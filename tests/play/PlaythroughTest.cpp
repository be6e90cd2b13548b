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

}  // namespace
