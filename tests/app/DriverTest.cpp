/*
 * Sends text commands to the driver and checks the JSON that comes back, along with what the game
 * then shows or has saved. Run expects a command to succeed, while ErrorOf reads the message of
 * one that should fail. The tests launch the game themselves, so they can set its options or try a
 * command before it runs.
 */
#include "app/driver/Protocol.h"
#include "device/Preferences.h"
#include "engine/App.h"
#include "engine/widgets/Slider.h"
#include "support/PlayTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what the app tells it, as the game's components do.
class Diarist : public Component {
    void OnAppFocus(bool focus) override { Note(focus ? "focus" : "blur"); }
    void OnAppPause(bool pause) override { Note(pause ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }

    // The diary is a saved preference, so after a relaunch it holds just the words that were
    // written out in time.
    static void Note(const std::string& word) { Prefs().SetString("diary", Prefs().GetString("diary") + word + ' '); }
};

class DriverTest : public PlayTest {
protected:
    DriverTest() {
        UseFixture("harbour");
        game.options.scene = "Harbour";
    }

    Json Run(std::string_view line) {
        Json answer = RunDriverCommand(game, line);
        EXPECT_TRUE(answer["ok"].AsBool()) << line << ": " << answer.Dump();
        return answer;
    }

    std::string ErrorOf(std::string_view line) { return RunDriverCommand(game, line)["error"].AsString(); }
    static void AddDiarist() { GameObject::Create("Diarist")->AddComponent<Diarist>(); }
};

TEST_F(DriverTest, LookListsWhatIsInViewUnderUniquePaths) {
    Run("launch");
    const Json answer = Run("look");
    std::map<std::string, Json> seen;
    for (const Json& object : answer["objects"].Items()) {
        // The insertion fails on a path that was listed before, which is how a duplicate shows.
        EXPECT_TRUE(seen.emplace(object["path"].AsString(), object).second) << object.Dump();
    }

    EXPECT_EQ(
        seen["Hud/Open Shop"].Dump(),
        R"({"path":"Hud/Open Shop","components":["RectTransform","Image","Button"],"rect":[130.0,584.0,220.0,72.0],)"
        R"("tappable":true,"sprite":"ui/button_coral"})");
    EXPECT_EQ(seen["Hud/Open Shop/Label"]["text"].AsString(), "Shop");
    EXPECT_TRUE(seen["Boat"]["tappable"].AsBool());
    // The fallback is true, so an answer that left "tappable" out would fail here.
    EXPECT_FALSE(seen["Boat[1]"]["tappable"].AsBool(true));
    // Asks with contains because the map's brackets would add the missing key.
    EXPECT_FALSE(seen.contains("Boat[2]")) << "it is off the screen";
    EXPECT_FALSE(seen.contains("Hud/Shop")) << "it is hidden";
}

TEST_F(DriverTest, ATapByPathFailsWhenSomethingElseWouldGetIt) {
    Run("launch");
    Run("tap Open Shop/Label");
    EXPECT_TRUE(game.SeesText("Fresh today"));
    // The open shop now lies over the button that opened it, so its backdrop would take the tap.
    EXPECT_THAT(ErrorOf("tap Open Shop"), HasSubstr("would go to \"Hud/Shop/Backdrop\""));
    EXPECT_THAT(ErrorOf("tap Boat"), HasSubstr("would go to"));

    Run("tap Close");
    EXPECT_FALSE(game.Sees("Shop"));
    // This is the middle of "Hud/Open Shop", whose rect is given in the first test: 130 + 220 / 2
    // = 240 and 584 + 72 / 2 = 620.
    Run("tap 240 620");
    EXPECT_TRUE(game.Sees("Shop"));
}

TEST_F(DriverTest, DragsAndTypes) {
    Run("launch");
    Run("drag 520 620 900 620");
    EXPECT_EQ(FindObjectOfType<Slider>()->Value(), 1);

    for (const char* line : {"tap Name", "type two words", "key backspace"}) Run(line);
    EXPECT_EQ(game.See("Name/Viewport/Value").text, "two word");
}

TEST_F(DriverTest, ABadCommandSaysWhatWasExpected) {
    EXPECT_EQ(ErrorOf("look"), "the game is not running");
    Run("launch");
    // Some of these parse as numbers and must still be refused, such as a wait of -1 or NaN.
    // Nothing can be written below /dev/null, since it is not a folder.
    const std::pair<const char*, const char*> cases[] = {
        {"launch", "already running"},          {"dance", "no command"},
        {"wait soon", "expected wait SECONDS"}, {"wait -1", "expected wait"},
        {"wait NaN", "expected wait"},          {"drag 1 2 3", "expected drag"},
        {"key sideways", "expected key"},       {"tap Nobody", "nothing visible"},
        {"var No:Such 1", "no saved variable"}, {"shot /dev/null/x.png", "cannot write"},
    };
    for (const auto& [line, error] : cases) EXPECT_THAT(ErrorOf(line), HasSubstr(error)) << line;
}

TEST_F(DriverTest, LosingFocusAndQuittingFlushButAKillDoesNot) {
    Run("launch");
    AddDiarist();
    for (const char* line : {"focus off", "focus on", "kill", "launch"}) Run(line);
    // Losing the focus wrote "blur" to storage. "focus" was noted after that and went with the
    // kill.
    EXPECT_EQ(Run("pref diary")["value"].AsString(), "blur ");

    // The relaunch built the scene afresh, without the diarist that the test had added.
    AddDiarist();
    App::Quit();
    // Quitting takes effect while frames run, so the test lets some pass before it looks.
    Run("wait 1");
    EXPECT_FALSE(game.IsRunning());
    Run("launch");
    EXPECT_EQ(Run("pref diary")["value"].AsString(), "blur quit ");

    Prefs().SetInt("coins", 5);
    // Nothing here loses the focus or quits, so the coins survive the kill only if preferences are
    // also saved as time passes, within these 3 seconds.
    for (const char* line : {"wait 3", "kill", "launch"}) Run(line);
    EXPECT_EQ(Run("pref coins")["value"].AsInt(), 5);
}

TEST_F(DriverTest, TheDeviceClockRunsWithFramesAndThroughRelaunches) {
    game.options.now = DateTime(2030, 1, 1);
    game.options.utcOffset = TimeSpan::FromHours(2);
    for (const char* line : {"launch", "wait 60", "quit", "clock -3600", "launch"}) Run(line);
    // The clock starts at local midnight, gains the 60 seconds waited and is set back an hour:
    // 00:01:00 becomes 23:01:00 the day before. With an offset of 2 hours, UTC is then at 21.
    EXPECT_EQ(Time::DeviceNow().ToString("yyyy-MM-dd HH:mm:ss"), "2029-12-31 23:01:00");
    EXPECT_EQ(Time::DeviceUtcNow().Hour(), 21);
}

TEST_F(DriverTest, TheLogShowsTracesAndNotesBareAndNamesEveryWorseLevel) {
    // The first "log" takes the lines of the launch, so that the next one holds only the test's
    // own.
    for (const char* line : {"launch", "log"}) Run(line);
    Log::Debug("a trace");
    Log::Info("a note");
    Log::Warning("odd");
    EXPECT_EQ(Run("log").Dump(), R"({"ok":true,"lines":["a trace","a note","warning: odd"],"faults":0})");
}

TEST_F(DriverTest, TheLogGivesNewLinesAndCountsEveryFault) {
    for (const char* line : {"launch", "log"}) Run(line);
    Log::Error("ordinary");
    Log::Fault("broken");
    EXPECT_EQ(Run("log").Dump(), R"({"ok":true,"lines":["error: ordinary","fault: broken"],"faults":1})");
    // Lines are handed out once, but the count of faults stays.
    EXPECT_EQ(Run("log").Dump(), R"({"ok":true,"lines":[],"faults":1})");
    EXPECT_THAT(game.TakeFaults(), ElementsAre("broken"));
}

}  // namespace
