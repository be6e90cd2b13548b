/*
 * Plays macro text through the replay reader and checks what the virtual fingers and the on-screen
 * keyboard do to the scene. StartReadingFile begins a run, IsReading stays true while it lasts,
 * and the Play helper joins the two into one blocking call. Groups and restarts are checked by the
 * order of button clicks, malformed lines by the log. Other tests watch the touches directly or
 * follow them into camera, zoom and text field. Macro coordinates belong to the size named in the
 * Resolution line, which has to come before any tap.
 */
#include "core/hub/Marrow.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "qa/replay/PanZoom.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/VirtualKeyBoard.h"
#include "qa/replay/VirtualTouch.h"
#include "support/PlayTest.h"
#include "ui/camera/CameraDrag.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down the buttons that were clicked, in order.
class Tally : public Component {
public:
    // Makes Note callable by name, which is how the buttons of the Tally scene reach it through
    // "@Tally.Note".
    static void Describe(Schema<Tally>& s) { s.Action("Note", &Tally::Note); }
    void Note(std::string word) { words->push_back(std::move(word)); }

    // Static, so a test can read and clear the list without looking up the component in the scene.
    static inline PerApp<std::vector<std::string>> words;
};

// Where the macro's swipe from x 250 to x 510 leaves the slider. One value serves all the sizes,
// within 0.02.
constexpr float kSliderAfterMacro = 0.5f;

/// Recorded on 1280 x 720 in the testers' lab: typed text in the name field, a swipe up the list, the lamp switched
/// on, the slider dragged, then "hi" typed on the on-screen keyboard after the text.
constexpr std::string_view kLabMacro = R"(Resolution 1280 x 720 @ 60Hz
Wait 0.5
Tap 510 480
Field Hello\n
Wait 0,3
Swipe 640 150 640 300
Wait 0.5
Tap 950 390
Wait 0.3
Swipe 250 390 510 390
Wait 0.3
Tap 510 480
Tap 950 480
Wait 0.5
Tap 721 227
Tap 845 293
Tap 858 96
Wait 0.5
)";

class ReplayPlay : public PlayTest {
protected:
    void LaunchHarbour(PixelSize size) {
        UseFixture("harbour");
        // The size is an option of the launch, so it is set before the scene is loaded.
        game.options.size = size;
        Launch("Harbour");
    }

    // The type is registered before the launch because the scene names it. The canvas counts from
    // its centre, so at 1280 x 720 the buttons at -400, 0 and 400 are hit at x 240, 640 and 1040,
    // with y 360 for all three.
    void LaunchTally() {
        Types().Add<Tally>();
        AddAsset("scenes/Tally.json", R"({"children": [
            {"name": "Camera", "components": {"Camera": {}, "EventSystem": {}}},
            {"name": "Hud", "components": {"Canvas": {}}, "children": [
                {"name": "Tally", "components": {"Tally": {}}},
                {"name": "A", "extends": "Kit/Button", "position": [-400, 0],
                 "with": {"text": "A", "onClick": {"call": "@Tally.Note", "arg": "A"}}},
                {"name": "B", "extends": "Kit/Button", "position": [0, 0],
                 "with": {"text": "B", "onClick": {"call": "@Tally.Note", "arg": "B"}}},
                {"name": "C", "extends": "Kit/Button", "position": [400, 0],
                 "with": {"text": "C", "onClick": {"call": "@Tally.Note", "arg": "C"}}}]}]})");
        Launch("Tally");
    }

    /// Plays the macro to its end.
    void Play(std::string_view macro) {
        ReadReplayInputs::Instance()->StartReadingFile(std::string(macro));
        // The reader counts as reading as soon as a valid macro has been started, so this does not
        // return before the run. A macro refused at its first line ends the wait at once.
        game.Until([] { return !ReadReplayInputs::Instance()->IsReading(); }, 30s);
    }

    // Taking the log empties it, so a second call finds just the lines written since the first. A
    // test that needs two kinds of lines from one run has to take them together.
    std::vector<std::string> LinesWith(std::string_view part) {
        std::vector<std::string> found;
        for (const std::string& line : game.TakeLog()) {
            if (line.find(part) != std::string::npos) found.push_back(line);
        }
        return found;
    }
};

class ReplayAtAnySize : public ReplayPlay, public testing::WithParamInterface<PixelSize> {};

// Runs the same macro at each size below and expects the same widgets at the end. The macro also
// covers two ways of writing: the backslash and n in its Field line become a real line break, and
// "0,3" is accepted as a number like "0.3".
TEST_P(ReplayAtAnySize, TypesSwipesAndTapsAsRecorded) {
    game.options.size = GetParam();
    Launch("ReplayLab");
    Play(kLabMacro);

    EXPECT_EQ(FindObjectOfType<TextField>()->Value(), "Hello\nhi") << "typed, then keyed in on the keyboard";
    EXPECT_FALSE(VirtualKeyBoard::Instance()->IsShown()) << "Done hides the keyboard";
    EXPECT_LT(FindObjectOfType<ScrollView>()->NormalizedPosition().y, 0.8f) << "the swipe scrolls the list";
    EXPECT_TRUE(FindObjectOfType<Toggle>()->IsOn());
    EXPECT_NEAR(FindObjectOfType<Slider>()->Value(), kSliderAfterMacro, 0.02f);
    // Exactly two toasts, in this order: one at the start and one at the end of the run.
    EXPECT_THAT(LinesWith("Dialogs.Toast"), ElementsAre(HasSubstr("Replay is playing"), HasSubstr("Replay has ended")));
}

// The first two sizes have the recording's 16:9 shape, and 1024 x 768 is 4:3. The last argument
// names the tests by size, such as 1280x720, since a test name may hold letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, ReplayAtAnySize,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1920, 1080}, PixelSize{1024, 768}),
                         [](const testing::TestParamInfo<PixelSize>& size) {
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

// What counts is the shape and not the size. 1024 x 768 is 4:3 against the recording's 16:9, so
// the screen is set to 1280 x 720. 2560 x 1440 is 16:9 again and leaves that screen alone.
TEST_F(ReplayPlay, AScreenOfAnotherShapeTakesTheRecordedSize) {
    LaunchHarbour({1024, 768});
    Play("Resolution 1280 x 720 @ 60Hz\n");
    EXPECT_EQ(Service<Screen>().Width(), 1280);
    EXPECT_TRUE(Service<Screen>().IsFullscreen());
    Play("Resolution 2560 x 1440 @ 60Hz\n");
    EXPECT_EQ(Service<Screen>().Width(), 1280) << "a screen of the recording's shape is left as it is";
}

// Lines are counted from 1 with the Resolution line included, and the message quotes the line as
// it was read. Lines end at the line feed alone, so a carriage return before it stays part of the
// word and makes "End" unknown.
TEST_F(ReplayPlay, AMalformedLineIsLoggedAndStopsTheReplay) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Tap 10 10", "line 1, \"Tap 10 10\": no Resolution line"},
        {"Resolution 1280 x 720 @ 60Hz\nWait -1", "line 2, \"Wait -1\": a wait cannot be negative"},
        {"Resolution 1280 x 720 @ 60Hz\nWait soon", "line 2, \"Wait soon\": \"soon\" is no number"},
        {"Resolution 1280 x 720 @ 60Hz\nTap 5", "line 2, \"Tap 5\": it has no token 2"},
        {"Jump 1 2", "line 1, \"Jump 1 2\": \"Jump\" is no action"},
        {"Resolution 0 x 0 @ 60Hz", "a width and a height above 0"},
        {"Resolution 1280 x 720 @ 60Hz\nWait 0\nEnd\r\nWait 0", "line 3, \"End\r\": \"End\r\" is no action"},
        {"Resolution 1280 x 720 @ 60Hz\nWhile twice\nTap 1 1\nEnd", "line 2, \"While twice\""},
        {"Resolution 1280 x 720 @ 60Hz\nWhile 1\nTap x 1\nEnd", "line 3, \"Tap x 1\": \"x\" is no number"},
    };
    LaunchHarbour({1280, 720});
    for (const auto& [macro, message] : cases) {
        // Empties the log first, so the single expected line belongs to this macro.
        game.TakeLog();
        Play(macro);
        EXPECT_THAT(LinesWith("The replay stops"), ElementsAre(HasSubstr(message))) << macro;
    }
}

// A group runs once and then as often as its number says: "While 2" around a tap on A gives A
// three times, and a While without a number gives it once. Of two nested groups the inner one
// repeats and the outer one runs a single time, with or without its own End. A blank line ends the
// macro, and the word End inside a Field text closes nothing.
TEST_F(ReplayPlay, GroupsRepeatTheirCountAndOneMore) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"While 2\nTap 240 360\nEnd\nTap 1040 360\n", {"A", "A", "A", "C"}},
        {"While 2\nTap 240 360\nEnd\nTap 1040 360", {"A", "A", "A", "C"}},
        {"While 1\nWait 0.1\nEnd\nTap 1040 360\n", {"C"}},
        // An empty line after the groups ends the macro where it stands, with no going back to the first group.
        {"While 2\nTap 240 360\nEnd\nTap 1040 360\n\nTap 640 360\n", {"A", "A", "A", "C"}},
        {"While 1\nTap 240 360\nWhile 1\nTap 640 360\nEnd\nTap 1040 360\n", {"A", "B", "B", "C"}},
        {"While\nTap 240 360\nEnd\n", {"A"}},
        {"While 1\nTap 240 360\nWhile 1\nTap 640 360\nEnd\nTap 1040 360\nEnd\n", {"A", "B", "B", "C"}},
        {"Tap 240 360\n\nTap 640 360\n", {"A"}},
        {"Field The End\nTap 640 360\n", {"B"}},
    };
    LaunchTally();
    for (const auto& [body, expected] : cases) {
        // The scene stays loaded for all the cases, so the clicks of the case before have to go.
        Tally::words->clear();
        Play("Resolution 1280 x 720 @ 60Hz\n" + body);
        EXPECT_EQ(*Tally::words, expected) << body;
        EXPECT_THAT(LinesWith("The replay stops"), testing::IsEmpty()) << body;
    }
}

// The runs to be stopped would tap C after 0.3 s, and the others tap A after 0.5 s. One run is
// ended by a stop and one by a new start, so a C in the list would mean that an old wait went on.
TEST_F(ReplayPlay, AStartStopsTheRunBeforeItAndBeginsAfresh) {
    LaunchTally();
    const std::string macro = "Resolution 1280 x 720 @ 60Hz\nWait 0.5\nTap 240 360\n";
    ReadReplayInputs::Instance()->StartReadingFile("Resolution 1280 x 720 @ 60Hz\nWait 0.3\nTap 1040 360\n");
    game.Wait(0.1);
    ReadReplayInputs::Instance()->StopReadingFile();
    // Outlasts the 0.2 s that were left of the stopped wait, so a late tap would have come by now.
    game.Wait(0.5);
    Play(macro);
    ReadReplayInputs::Instance()->StartReadingFile("Resolution 1280 x 720 @ 60Hz\nWait 0.3\nTap 1040 360\n");
    // Leaves 0.2 s of the old wait pending, less than the 0.5 s the next macro waits. An old tap
    // would therefore land before the new one.
    game.Wait(0.1);
    Play(macro);
    EXPECT_THAT(*Tally::words, ElementsAre("A", "A")) << "no pending wait of a stopped run taps or moves a cursor";
}

// A Field line takes no time of its own, so 100000 rounds could fill a single frame. The run is
// still going after 0.1 s of frames, which shows that its lines are spread out.
TEST_F(ReplayPlay, AHugeGroupOfInstantLinesLetsFramesPass) {
    LaunchTally();
    ReadReplayInputs::Instance()->StartReadingFile("Resolution 1280 x 720 @ 60Hz\nWhile 100000\nField x\nEnd\n");
    game.Wait(0.1);
    EXPECT_TRUE(ReadReplayInputs::Instance()->IsReading());
    // Ends the run here, as its remaining rounds have nothing more to show.
    ReadReplayInputs::Instance()->StopReadingFile();
}

// Four numbers a finger, start before end: finger 0 goes from 600 to 500 and finger 1 from 680 to
// 780, both at y 100.
TEST_F(ReplayPlay, APinchMovesTwoFingersThatStartStill) {
    LaunchTally();
    ReadReplayInputs::Instance()->StartReadingFile(
        "Resolution 1280 x 720 @ 60Hz\nPinch 600 100 500 100 680 100 780 100\n");
    // Checked before any frame has passed: starting the macro already puts both fingers down at
    // their starts.
    EXPECT_EQ(VirtualTouch::TouchCount(), 2);
    EXPECT_EQ(VirtualTouch::GetTouch(0).deltaPosition, Vec2(0)) << "the first frame does not jump";
    game.Until([] { return !ReadReplayInputs::Instance()->IsReading(); }, 3s);
    EXPECT_EQ(VirtualTouch::TouchCount(), 0);
    // The touches can still be asked for their last position after the count has gone back to 0.
    EXPECT_NEAR(VirtualTouch::GetTouch(0).position.x, 500, 1);
    EXPECT_NEAR(VirtualTouch::GetTouch(1).position.x, 780, 1);
}

TEST_F(ReplayPlay, ASwipePansTheCameraAsAFingerWould) {
    AddAsset("scenes/Field.json", R"({"children": [
        {"name": "Events", "components": {"EventSystem": {}}},
        {"name": "Hub", "extends": "Game/Hub"},
        {"name": "Camera", "components": {"Camera": {}, "CameraDrag": {"eventsHandlerImage": "@Surface"}}},
        {"name": "Canvas", "rect": "fill", "components": {"Canvas": {}}, "children": [
            {"name": "Surface", "rect": "fill", "components": {"Image": {"color": "#00000000"}}}]}]})");
    game.options.size = {1920, 1080};
    Launch("Field");
    const Ref<CameraDrag> camera = Marrow::CameraDrag();
    camera->Initialize({.draggableAxis = CameraSettings::DragAxis::All, .frontMoveBounds = {{0, 0}, {50, 20}}});
    Vec2 reached = camera->Position();
    // Notes the position at each drag event, so the check sees how far the finger carried the
    // camera and not where it stands after the lift.
    camera->onDrag.Add([&] { reached = camera->Position(); });

    // 288 x 144 pixels of a 1280 x 720 screen are 4 x 2 units of the world at any size. As for a finger, the first
    // step, which is below the drag threshold, does not move the camera.
    Play("Resolution 1280 x 720 @ 60Hz\nSwipe 640 360 928 504\n");
    // The camera moves against the finger, hence the minus signs. At 1280 x 720 a unit is 72
    // pixels, so 288 / 72 gives 4 and 144 / 72 gives 2; at 1920 x 1080 a unit is 108 pixels and
    // the swipe is 1.5 times as long.
    EXPECT_NEAR(reached.x, -4, 0.1f);
    EXPECT_NEAR(reached.y, -2, 0.05f);
}

TEST_F(ReplayPlay, AHoldRushesOutThenClosesInOnItsEnd) {
    LaunchTally();
    const Ref<VirtualTouch> touch = ReadReplayInputs::Instance()->GetComponent<VirtualTouch>();
    bool done = false;
    // Moves finger 0 from x 100 to x 500 and calls back at the end. The loop below adds one sample
    // a frame to the one taken before any frame.
    touch->HoldClickOverSeconds([&] { done = true; }, 0, {100, 100}, {500, 100}, 1);
    std::vector<float> xs{VirtualTouch::GetTouch(0).position.x};
    while (!done) {
        game.Wait(1.0 / 60);
        xs.push_back(VirtualTouch::GetTouch(0).position.x);
    }
    // The check of xs[20] needs 21 samples.
    ASSERT_GE(xs.size(), 21u);
    EXPECT_FLOAT_EQ(xs[0], 100) << "the first step is at the start";
    // The expected steps fit a finger that covers n/60 of the distance left on frame n: 400 x 1/60
    // is 6.7, then 393.3 x 2/60 is 13.1, then 380.2 x 3/60 is 19.0. The steps first grow and then
    // shrink as little distance remains.
    EXPECT_NEAR(xs[1] - xs[0], 6.7f, 0.5f);
    EXPECT_NEAR(xs[2] - xs[1], 13, 1);
    EXPECT_NEAR(xs[3] - xs[2], 19, 1);
    EXPECT_GT(xs[20], 480);
    EXPECT_NEAR(xs.back(), 500, 1) << "lifted within a pixel of the end";
    EXPECT_EQ(VirtualTouch::TouchCount(), 0);
}

TEST_F(ReplayPlay, TwoFingersZoomWithinTheirBounds) {
    LaunchTally();
    const Ref<PanZoom> zoom = ReadReplayInputs::Instance()->GetComponent<PanZoom>();
    const Ref<Camera> camera = Camera::Main();
    // Each case is size, increment and expected size. The increment is taken off the size and the
    // result kept between 1 and 8: 1.5 - 2 becomes 1, 7 + 10 becomes 8, and 5 - 1 is 4.
    const std::vector<std::tuple<float, float, float>> cases{{1.5f, 2, 1}, {7, -10, 8}, {5, 1, 4}};
    for (const auto& [size, increment, expected] : cases) {
        camera->orthographicSize = size;
        zoom->Zoom(increment);
        EXPECT_FLOAT_EQ(camera->orthographicSize, expected) << size << " by " << increment;
    }

    // The fingers start 80 pixels apart and end 280 apart. The starting size is set again because
    // the cases above changed it.
    camera->orthographicSize = 5;
    Play("Resolution 1280 x 720 @ 60Hz\nPinch 600 300 500 300 680 300 780 300\n");
    // The fingers end 200 pixels further apart: 2 off the size.
    EXPECT_NEAR(camera->orthographicSize, 3, 0.05f);
}

TEST_F(ReplayPlay, TheOnScreenKeyboardTypesIntoTheFieldItWasOpenedFor) {
    Launch("ReplayLab");
    // Selecting the field comes first, since the keyboard opens for the field that is selected at
    // that moment.
    game.Tap("Name");
    game.Tap("OpenKeyboard");
    ASSERT_TRUE(VirtualKeyBoard::Instance()->IsShown());
    // Shift holds until it is pressed again. The display goes a, aA, aAa, back to aA by Delete,
    // then aAa and aAas.
    for (const char* key :
         {"Row2/a", "Row3/Shift", "Row2/a", "Row3/Shift", "Row2/a", "Row3/Delete", "Row2/a", "Row2/s"}) {
        game.Tap(std::string("Keyboard/Letters/") + key);
    }
    EXPECT_EQ(game.See("Keyboard/Display/Viewport/Value").text, "aAas");
    game.Tap("Space");
    EXPECT_EQ(game.See("Keyboard/Display/Viewport/Value").text, "aAas ");
    EXPECT_EQ(game.See("Keyboard/Letters/Row2/a/Label").text, "a") << "the case went back";
    EXPECT_EQ(game.See("Keyboard/Bottom/Space/Label").text, "space") << "the space key keeps its label";

    game.Tap("ToNumbers");
    EXPECT_TRUE(game.Sees("Keyboard/Numbers/Row1/1"));
    EXPECT_FALSE(game.Sees("Keyboard/Letters/Row2/a"));
    game.Tap("Keyboard/Numbers/Row1/7");
    // Done hides the keyboard, and the field then holds the whole text, with the 7 from the number
    // page after the space.
    game.Tap("Done");
    EXPECT_FALSE(VirtualKeyBoard::Instance()->IsShown());
    EXPECT_EQ(FindObjectOfType<TextField>()->Value(), "aAas 7");
    EXPECT_TRUE(FindObjectOfType<VirtualKeyBoard>()->AlphabeticLines.front()->ActiveSelf())
        << "the letters are back for next time";
}

// The flag lives on the field itself, so it has to be taken back when a tap elsewhere clears the
// selection. Otherwise the player's own taps would go on without a system keyboard.
TEST_F(ReplayPlay, AReplayedTapKeepsTheSystemKeyboardFromTheFieldItSelects) {
    Launch("ReplayLab");
    const Ref<TextField> name = FindObjectOfType<TextField>();
    Play("Resolution 1280 x 720 @ 60Hz\nTap 510 480\n");
    EXPECT_EQ(VirtualKeyBoard::Instance()->SelectedField(), name);
    EXPECT_TRUE(name->hideSoftKeyboard);
    Play("Resolution 1280 x 720 @ 60Hz\nTap 640 700\n");
    EXPECT_FALSE(VirtualKeyBoard::Instance()->SelectedField());
    EXPECT_FALSE(name->hideSoftKeyboard) << "it gets its keyboard back";
}

// The macro comes in as a launch option and the test never starts the reader itself. The lamp
// coming on shows that the tap found a loaded scene, and the single log line shows that the macro
// started once.
TEST_F(ReplayPlay, AMacroGivenAtLaunchPlaysOnceTheFirstSceneHasLoaded) {
    game.options.macro = "Resolution 1280 x 720 @ 60Hz\nTap 950 390\n";
    Launch("ReplayLab");
    game.Until([] { return FindObjectOfType<Toggle>()->IsOn(); }, 2s);
    EXPECT_THAT(LinesWith("A replay starts"), testing::SizeIs(1));
}

}  // namespace
