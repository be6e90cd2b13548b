#include "app/driver/StartingSave.h"

#include "support/PlayTest.h"
#include "tutorial/KNTutorialManager.h"

namespace {

class StartingSavePlay : public PlayTest {};

TEST_F(StartingSavePlay, ALateSaveStartsPastTheFirstRunWithItsBalancesKept) {
    PlayFirstRun();
    const StartingSave save = StartingSave::Read(FixtureFolder("soak") / "late.json");
    bool first = true;
    BeforeStart([&] {
        AnswerStartUpQuestions();
        if (std::exchange(first, false)) save.WritePreferences();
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

TEST(StartingSave, RefusesAFileThatIsMissingOrNotASave) {
    const TemporaryFolder folder;
    EXPECT_THROW(StartingSave::Read(folder.Path() / "none.json"), std::runtime_error);
    EXPECT_THROW(StartingSave::Read(folder.Write("list.json", "[1, 2]")), std::runtime_error);
    EXPECT_TRUE(StartingSave().IsNew());
    EXPECT_FALSE(StartingSave::Read(folder.Write("empty.json", "{}")).IsNew());
}

}  // namespace
