/*
 * Plays a pass in a launched game, checking claims, experience limits, damaged records and
 * announcements. The fixture launches the game, and the tests drive it by taps or through the pass
 * asset. One test also overwrites the saved variable Passes:HighTide to see how the asset copes.
 */
#include "engine/assets/AssetStore.h"
#include "meta/pass/PassData.h"
#include "meta/pass/PassSystemManager.h"
#include "support/PlayTest.h"

namespace {

class PassPlay : public PlayTest {
protected:
    void SetUp() override { Launch("Pass"); }

    static PassData& Pass() { return *Assets().Require<PassData>("Data/HighTidePass"); }

    void Open() {
        game.Tap("Open");
        game.Wait(1s);
    }
};

TEST_F(PassPlay, AReachedRewardIsClaimedOnceAndStaysClaimed) {
    game.Tap("Earn");
    Open();
    EXPECT_TRUE(game.SeesText("19d"));
    // Kept as a point, because after the claim no Ready mark is left to look up.
    const Vec2 firstTier = game.See("Ready").rect.Center();
    game.Tap("FinalTier");
    EXPECT_TRUE(game.Logged("Can't claim reward"));
    game.Tap(firstTier);
    EXPECT_TRUE(game.Logged("claimed: 100 coins"));

    game.Relaunch();
    // Empties the log, so that the last check can't meet the claim made before the relaunch.
    game.TakeLog();
    Open();
    game.Tap(firstTier);
    EXPECT_TRUE(game.Sees("Claimed"));
    EXPECT_FALSE(game.Sees("Ready"));
    EXPECT_FALSE(game.Logged("claimed:"));
}

TEST_F(PassPlay, ExperienceStaysWithinTheThresholds) {
    struct Step {
        int amount;
        bool levelsUp;
        int exp;
        int nextLevel;
        float progress;
    };
    Pass().SetBaseExpForRewards({100, 250, 500});
    // The steps build on each other. Progress is the share of the current span: at 175 it is (175
    // - 100) / (250 - 100) = 0.5. Experience stops at 0 and 500, where the next level is 3, one
    // past the last index.
    for (const Step& step : {Step{50, false, 50, 0, 0.5f},
                             {125, true, 175, 1, 0.5f},
                             {-1000, false, 0, 0, 0},
                             {1000, true, 500, 3, 1},
                             {10, false, 500, 3, 1}}) {
        SCOPED_TRACE(step.amount);
        EXPECT_EQ(Pass().AddProgress(step.amount), step.levelsUp);
        EXPECT_EQ(Pass().Exp(), step.exp);
        EXPECT_EQ(Pass().NextLevel(), step.nextLevel);
        EXPECT_FLOAT_EQ(Pass().NextLevelProgress(), step.progress);
    }
    Pass().SkipLevel();
    EXPECT_EQ(Pass().Exp(), 500);

    Pass().SetBaseExpForRewards({5, 7});
    Pass().AdjustExpByFactor(0.5f);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_THAT(Pass().ExpForRewards(), testing::ElementsAre(2, 4));
}

TEST_F(PassPlay, AShortRecordIsPaddedAndADamagedOneIsLeftAlone) {
    game.SetVar("Passes:HighTide", R"({"Exp":2000,"BaseRewardsClaimed":[true]})");
    EXPECT_FALSE(Pass().TryClaimBaseReward(0));
    EXPECT_TRUE(Pass().TryClaimBaseReward(6));
    EXPECT_FALSE(Pass().TryClaimBaseReward(7));

    game.SetVar("Passes:HighTide", "{\"Exp\":");
    EXPECT_FALSE(Pass().AddProgress(500));
    // The cut-off record can't be parsed, so it must survive unchanged.
    EXPECT_EQ(game.Var("Passes:HighTide"), "{\"Exp\":");
    EXPECT_FALSE(game.TakeFaults().empty());
}

TEST_F(PassPlay, AnnouncesUnclaimedRewardsAndAPassThatEndedUnfinished) {
    std::string heard;
    PassSystemManager::OnUnclaimedRewards->Add([&](Ref<PassData>) { heard += "unclaimed "; });
    PassSystemManager::OnOldUnfinishedPasses->Add([&](const auto&) { heard += "old "; });
    const auto check = [&] {
        FindObjectOfType<PassSystemManager>()->CheckUnfinishedPasses();
        FindObjectOfType<PassSystemManager>()->CheckActivePasses();
        return std::exchange(heard, "");
    };
    Pass().SkipLevel();
    EXPECT_EQ(check(), "unclaimed ");
    game.MoveClock(25 * 24h);
    // An ended pass stays unannounced until it is marked as seen.
    EXPECT_EQ(check(), "");
    Pass().MarkAsSeen();
    EXPECT_EQ(check(), "old ");
    Pass().MarkAsFinished();
    EXPECT_EQ(check(), "");
}

}  // namespace
