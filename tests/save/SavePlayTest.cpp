/*
 * Plays the game through launches, kills and quits to see what of the save outlasts them. A kill
 * gives no chance to save, so what the next launch finds had already been written. The later tests
 * plant preferences before the first launch, one with a save cut short and one with the old
 * format.
 */
#include "device/Preferences.h"
#include "save/PersistentVariable.h"
#include "support/PlayTest.h"

using namespace testing;

namespace {

const PersistentVariable<int> kLevel{"System:Level"};

class SavePlay : public PlayTest {
protected:
    /// Leaves the preference in the data folder, as an earlier run would.
    void Plant(std::string_view key, std::string text) {
        // Goes through a separate preference store on the same folder, flushed to disk. Call it
        // before launching, so that the start finds the text.
        Preferences earlier;
        earlier.Open(DataPath());
        earlier.SetString(key, std::move(text));
        ASSERT_TRUE(earlier.Flush());
    }

    void KillAndLaunch() {
        // One of the endings below has already quit the game, so there may be nothing to kill.
        if (game.IsRunning()) game.Kill();
        LaunchIntoGame();
    }
};

TEST_F(SavePlay, AWriteLastsOnceTheAppLeavesOrItsTimeHasCome) {
    const std::function<void()> endings[] = {
        [&] { game.SetFocus(false); },
        [&] { game.SetPaused(true); },
        [&] { game.Quit(); },
        // The wait counts from the last write, and the arriving customers are counted in the save.
        [&] { game.Wait(9s); },
    };
    LaunchIntoGame();
    int level = 0;
    for (const auto& end : endings) {
        // A new number each round, so a value left from the round before cannot pass for this one.
        kLevel.SetValue(++level);
        end();
        KillAndLaunch();
        EXPECT_EQ(kLevel.Value(), level);
    }

    // The GUID is that of System:Level, here in upper case. The game is killed right after this
    // write, so the restart gives the last saved 4 and not 99.
    game.SetVar("E45A8B13-60CF-42D7-B398-0D7F2C5E9A61", "99");
    EXPECT_EQ(game.Var("System:Level"), "99");
    EXPECT_THROW(game.Var("System:Nothing"), DriverError);
    KillAndLaunch();
    EXPECT_EQ(kLevel.Value(), level);
}

TEST_F(SavePlay, ASaveCutOffInTheMiddleStillStarts) {
    // The cut falls inside the second record, which leaves the first one, with level 4, whole.
    const std::string cut = R"([{"value":"4","IdVariable":"e45a8b13-60cf-42d7-b398-0d7f2c5e9a61"},{"value":"ot)";
    Plant("CollectionN", cut);
    LaunchIntoGame();
    EXPECT_TRUE(game.Logged("error: The save is damaged"));
    game.Quit();
    // Empties the log, so that the check after the second launch sees only that launch. By then
    // the save has been rewritten in sound form.
    game.TakeLog();

    LaunchIntoGame();
    EXPECT_FALSE(game.Logged("damaged"));
    EXPECT_EQ(kLevel.Value(), 4);
    EXPECT_EQ(game.Pref("CollectionN_Unreadable").AsString(), cut);
}

TEST_F(SavePlay, AKillRightAfterMigratingLosesNothing) {
    const std::string old = R"({"DataBase":{"m_keys":["System"],"m_values":[{"Collection":{
        "m_keys":["Level","CloudID"],"m_values":[{"Type":0,"defaultData":"12"},{"Type":2,"defaultData":"otter"}]}}]}})";
    Plant("Collection", old);
    // Killed straight after the start, so the migrated values and the move of the old text must
    // both have been written during it.
    Launch();
    EXPECT_EQ(kLevel.Value(), 12);
    KillAndLaunch();
    EXPECT_EQ(kLevel.Value(), 12);
    EXPECT_EQ(game.Var("System:CloudID"), "otter");
    EXPECT_TRUE(game.Pref("Collection").IsNull());
    EXPECT_EQ(game.Pref("OldCollection").AsString(), old);
}

}  // namespace
