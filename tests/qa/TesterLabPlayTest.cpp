/*
 * Taps through the testers' lab scene and checks its clock, its sample cheats and its language
 * panel by the shown text or the log. Each test starts from a fresh launch in SetUp.
 */
#include "core/time/NTimeManager.h"
#include "support/PlayTest.h"

namespace {

class TesterLabPlay : public PlayTest {
protected:
    void SetUp() override {
        Launch("TesterLab");
        game.Wait(0.1s);
    }

    // Four Backspaces clear what the field held, enough for the entries typed here, which have two
    // characters at most. The step at the end gives the clock a frame to show the new offset.
    void Shift(const std::string& hours) {
        game.Tap("Canvas/Clock/Hours");
        for (int i = 0; i < 4; ++i) game.PressKey(Key::Backspace);
        game.Type(hours);
        game.Tap("Canvas/Clock/Shift");
        game.Step();
    }

    std::string Shown() const { return game.See("Canvas/Clock/Time").text.value_or(""); }
};

// The typed hours replace the offset and do not add to it: -3 after 5 shows -3, not +2. Text that
// is no number leaves the offset as it was.
TEST_F(TesterLabPlay, TypedHoursReplaceTheOffsetAndTheSwitchHidesTheTime) {
    EXPECT_THAT(Shown(), testing::StartsWith("2025/06/11 12:00:00 (00:00:00)"));
    Shift("5");
    EXPECT_THAT(Shown(), testing::StartsWith("2025/06/11 17:00:00 (+05:00:00)"));
    Shift("a");
    EXPECT_THAT(Shown(), testing::EndsWith("(+05:00:00)"));
    Shift("-3");
    EXPECT_THAT(Shown(), testing::EndsWith("(-03:00:00)"));
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan::FromHours(-3));

    game.Tap("Canvas/Clock/Show");
    EXPECT_FALSE(game.Sees("Canvas/Clock/Time"));
    game.Tap("Canvas/Clock/Show");
    EXPECT_TRUE(game.Sees("Canvas/Clock/Time"));
    // The offset is kept by NTimeManager and not by the scene, so it is set back to zero for
    // whatever runs next.
    NTimeManager::OverwriteCurrentTime(TimeSpan{});
}

// The order matters: Invoke before List has no methods to call and just logs a hint. After List, a
// single tap on Invoke leaves both sample lines in the log.
TEST_F(TesterLabPlay, TheSampleCheatsAreListedAndCalledByTaps) {
    game.Tap("Canvas/Cheats/Invoke");
    EXPECT_TRUE(game.Logged("Get the methods' info first"));
    game.Tap("Canvas/Cheats/List");
    EXPECT_TRUE(game.Logged("\"methodName\": \"DoSomethingWithParametersA\""));
    game.Tap("Canvas/Cheats/Invoke");
    EXPECT_TRUE(game.Logged("AAA with parameters int: 130, string: Hola prro"));
    EXPECT_TRUE(game.Logged("AAA with parameters int: 214341, string: Adios prro"));
}

TEST_F(TesterLabPlay, TheLanguagePanelOpensByATapAndShowsTheSampleInTheChosenLanguage) {
    EXPECT_FALSE(game.Sees("LocalizationTest/Panel"));
    game.Tap("Canvas/OpenLanguages");
    // Gives the panel time to open before its buttons are tapped.
    game.Wait(0.5s);
    game.Tap("LocalizationTest/Panel/Body/Spanish");
    game.Step();
    EXPECT_EQ(game.See("LocalizationTest/Panel/Body/Sample").text, "¡Te damos la bienvenida a Kelpnook!");
    // Goes back to English before closing, so the sample read after reopening has to be the
    // English one.
    game.Tap("LocalizationTest/Panel/Body/English");
    game.Tap("LocalizationTest/Panel/Close");
    game.Wait(0.5s);
    EXPECT_FALSE(game.Sees("LocalizationTest/Panel"));
    // Closing only hides it, so it opens again.
    game.Tap("Canvas/OpenLanguages");
    game.Wait(0.5s);
    EXPECT_EQ(game.See("LocalizationTest/Panel/Body/Sample").text, "Welcome to Kelpnook!");
}

}  // namespace
