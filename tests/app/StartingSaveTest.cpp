/*
 * Lays fixture saves into a game and checks what the next launch starts from: balances, flags and
 * reachable scenes. Laying takes a launch of its own, prepared before the game starts and finished
 * by writing the variables, after which the game no longer runs. Each test that lays a save
 * therefore launches again before it checks the result.
 */
#include "app/driver/StartingSave.h"

#include "narrative/scenes/NSceneManager.h"
#include "server/LocalServer.h"
#include "support/PlayTest.h"
#include "tutorial/KNTutorialManager.h"

namespace {

class StartingSavePlay : public PlayTest {
protected:
    /// The launch that lays the save is the first.
    void LayFrom(std::string_view name) {
        save = StartingSave::Read(FixtureFolder("soak") / name);
        // Answers the start-up questions at every start but prepares the laying once, since
        // std::exchange turns first to false; mutable lets the lambda keep that change in its own
        // copy.
        BeforeStart([this, first = true]() mutable {
            AnswerStartUpQuestions();
            if (std::exchange(first, false)) save.PrepareLayingLaunch();
        });
        save.Lay(game);
        // A failed ASSERT leaves only this helper, so its callers ask HasFatalFailure() before
        // going on.
        ASSERT_FALSE(game.IsRunning());
    }

    StartingSave save;
};

TEST_F(StartingSavePlay, ALateSaveStartsPastTheFirstRunWithItsBalancesKept) {
    PlayFirstRun();
    // Hides the fixture's member of the same name.
    const StartingSave save = StartingSave::Read(FixtureFolder("soak") / "late.json");
    bool first = true;
    BeforeStart([&] {
        AnswerStartUpQuestions();
        if (std::exchange(first, false)) save.PrepareLayingLaunch();
    });
    Launch();
    UntilInGame();
    save.WriteVariables(game);
    EXPECT_FALSE(game.IsRunning());

    game.Launch();
    UntilInGame();
    EXPECT_TRUE(KNTutorialManager::isTutorialFinished());
    EXPECT_EQ(game.Var("Currency:Currency_0_coins"), "185000");
    EXPECT_EQ(game.Var("User:SideRoom_R2_Right"), "true");
    game.UntilTappable("MainButton", 10s);
}

TEST_F(StartingSavePlay, IsLaidOnALaunchWhoseCrossPromotionWouldWaitForAPlayer) {
    const LocalServer promotions;
    UseSettings(Json::Object({{"crossPromoServer", promotions.Url("/crosspromo/graphql")}}));
    LayFrom("middle.json");
    ASSERT_FALSE(HasFatalFailure());
    game.Launch();
    UntilInGame();
    EXPECT_EQ(game.Var("Currency:Currency_0_coins"), "2400");
}

TEST_F(StartingSavePlay, IsLaidInALabSceneThatTheLaunchStartsOn) {
    // Set before LayFrom, so the laying launch already uses this scene.
    game.options.scene = "ReplayLab";
    LayFrom("late.json");
    ASSERT_FALSE(HasFatalFailure());
    game.Launch();
    EXPECT_EQ(game.Var("Currency:Currency_0_coins"), "185000");
}

TEST_F(StartingSavePlay, TheOpenSaveLeadsByTheMapIntoTheRamenHouseWithItsBarMended) {
    LayFrom("open.json");
    ASSERT_FALSE(HasFatalFailure());
    game.Launch();
    UntilInGame();
    // Its five stars bring the sushi bar's newcomer.
    game.UntilTappable("NewCustomer/Overlay/Panel/Ok", 10s);
    game.Tap("NewCustomer/Overlay/Panel/Ok");
    game.UntilTappable("MainButton", 10s);
    game.Tap("MainButton");
    game.UntilTappable("Menu/Map", 5s);
    game.Tap("Menu/Map");
    game.Wait(1s);
    game.Tap("Restaurant2/Card");
    game.Until([] { return NSceneManager::LastLoadedSceneId() == 2; }, 20s);
    game.UntilTappable("Chef(Clone)", 20s);
}

TEST(StartingSave, RefusesAFileThatIsMissingOrNotASave) {
    const TemporaryFolder folder;
    EXPECT_THROW(StartingSave::Read(folder.Path() / "none.json"), std::runtime_error);
    EXPECT_THROW(StartingSave::Read(folder.Write("list.json", "[1, 2]")), std::runtime_error);
    // A default StartingSave counts as new, while one read from a file doesn't, even when the file
    // holds an empty object.
    EXPECT_TRUE(StartingSave().IsNew());
    EXPECT_FALSE(StartingSave::Read(folder.Write("empty.json", "{}")).IsNew());
}

}  // namespace
