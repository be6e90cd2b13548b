/*
 * Drives the input recorder through scenes and reads back the macro text it writes. Touch steps
 * become gestures, gestures become lines such as Tap, Swipe and Pinch with Wait lines between them
 * under a Resolution line, and typed text becomes Field lines. The fixtures build on one another:
 * RecorderPlay starts a recording and reads the macro, and its subclasses add a local server or
 * the full game. Recorder, reader and stored macro are reached through Instance(), so a recording
 * can still be read or played after the call that stops it.
 */
#include "cheats/server/CheatsManager.h"
#include "core/hub/Marrow.h"
#include "device/DeviceFacts.h"
#include "device/Preferences.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "qa/recorder/ReplaySystemCheats.h"
#include "qa/recorder/SaveReplayInputs.h"
#include "qa/recorder/TouchGestures.h"
#include "qa/recorder/WriteReplayInputs.h"
#include "qa/replay/ReadReplayInputs.h"
#include "server/LocalServer.h"
#include "support/PlayTest.h"

namespace {

using testing::HasSubstr;
using Kind = RecordedGesture::Kind;

// Plays one whole touch with finger 0 and returns what the lift yields. The results of the down
// and the move are dropped, so a gesture reported before the lift would be lost here.
std::optional<RecordedGesture> OneFinger(TouchGestures& gestures, Vec2 from, Vec2 to) {
    gestures.Feed({PointerStep::Kind::Down, 0, from});
    gestures.Feed({PointerStep::Kind::Move, 0, to});
    return gestures.Feed({PointerStep::Kind::Up, 0, to});
}

TEST(TouchGestures, AFingerTapsOrSwipesByHowFarItMovedFromItsStart) {
    struct Case {
        Vec2 from, to;
        Kind kind;
    };
    // The distance from start to lift decides. 30 pixels and about 45 (40 across, 20 up) are still
    // taps, while about 141 (100 by 100) is a swipe, so the limit lies somewhere between 45 and
    // 141.
    const Case cases[] = {
        {{100, 100}, {130, 100}, Kind::Tap},
        {{100, 100}, {200, 200}, Kind::Swipe},
        // Both ends lie 600 pixels from the screen's corner; the finger still moved across the screen.
        {{0, 600}, {600, 0}, Kind::Swipe},
        {{500, 500}, {540, 520}, Kind::Tap},
    };
    for (const Case& c : cases) {
        TouchGestures gestures;
        const std::optional<RecordedGesture> gesture = OneFinger(gestures, c.from, c.to);
        ASSERT_TRUE(gesture);
        EXPECT_EQ(gesture->kind, c.kind) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        // A tap has its one place in points[0], which is where the finger lifted and not where it
        // came down: the first case expects {130, 100}. A swipe keeps its start in points[0] and
        // its end in points[1].
        EXPECT_EQ(gesture->points[c.kind == Kind::Tap ? 0 : 1], c.to) << "it ends where the finger lifts";
    }
}

TEST(TouchGestures, APinchIsOneGestureWhateverOrderTheFingersLift) {
    TouchGestures gestures;
    gestures.Feed({PointerStep::Kind::Down, 0, {400, 300}});
    gestures.Feed({PointerStep::Kind::Down, 1, {600, 300}});
    gestures.Feed({PointerStep::Kind::Move, 0, {300, 300}});
    gestures.Feed({PointerStep::Kind::Move, 1, {700, 300}});
    // The first lift of the two completes the pinch, here by finger 1 while finger 0 is still
    // down.
    const std::optional<RecordedGesture> pinch = gestures.Feed({PointerStep::Kind::Up, 1, {700, 300}});
    ASSERT_TRUE(pinch);
    EXPECT_EQ(pinch->kind, Kind::Pinch);
    // The points go finger by finger, start before end, with finger 0 first even though finger 1
    // lifted first. The Pinch line of a macro uses the same order.
    EXPECT_EQ(pinch->points, (std::array<Vec2, 4>{Vec2{400, 300}, Vec2{300, 300}, Vec2{600, 300}, Vec2{700, 300}}));
    EXPECT_FALSE(gestures.Feed({PointerStep::Kind::Up, 0, {300, 300}})) << "the last finger's lift is no tap";
    // A fresh touch after both fingers are up checks that the pinch left no state behind in the
    // same TouchGestures object.
    EXPECT_EQ(OneFinger(gestures, {10, 10}, {12, 10})->kind, Kind::Tap) << "the next touch is a gesture of its own";
}

TEST(WriteReplayInputs, TheTimerShowsMinutesAndSeconds) {
    EXPECT_EQ(WriteReplayInputs::FormatTimer(0), "0:00");
    // The fraction is cut off, not rounded: 95.5 s is 1 minute and 35.5 s, shown as 1:35. Seconds
    // below ten are padded to two digits, as in 2:05.
    EXPECT_EQ(WriteReplayInputs::FormatTimer(95.5f), "1:35");
    EXPECT_EQ(WriteReplayInputs::FormatTimer(125), "2:05");
}

class RecorderPlay : public PlayTest {
protected:
    // Asks for the instance at each call instead of keeping it, since a test may quit the game and
    // launch it again.
    Ref<WriteReplayInputs> Recorder() { return WriteReplayInputs::Instance(); }

    // Recording begins after a lead-in, so this waits until the recorder is writing. The first
    // gesture of the test then falls inside the recording.
    void StartRecording() {
        ReplaySystemCheats::StartRecordingInputs();
        game.Until([&] { return Recorder()->IsWriting(); }, 2s);
    }

    // Works during a recording as well as after it. The text is empty until a first gesture has
    // been written.
    std::string Macro() { return SaveReplayInputs::Instance()->GetReplayAsString(); }
};

// Records at 1280 x 720, then plays the macro in a new launch at 1920 x 1080 and compares the
// widgets. The second screen is 1.5 times as large each way, so the point 510 480 of the macro
// corresponds to 765 720 there.
TEST_F(RecorderPlay, ARecordingReplaysToTheSameResultAtAnotherSize) {
    game.options.size = {1280, 720};
    Launch("ReplayLab");
    StartRecording();
    game.Tap("Canvas/Board/Name");
    game.Type("Hello");
    game.Wait(0.3);
    game.Tap("Canvas/Board/Lamp");
    game.Wait(0.2);
    game.Drag({250, 390}, {510, 390});
    game.Wait(0.2);
    game.Drag({640, 150}, {640, 300});
    game.Wait(0.5);
    ReplaySystemCheats::StopRecordingAndUpload();
    EXPECT_FALSE(Recorder()->IsWriting());

    const std::string macro = Macro();
    EXPECT_TRUE(macro.starts_with("Resolution 1280 x 720 @ ")) << macro;
    // The typed text is written as one Field line right after the tap that selected the field,
    // with no Wait between the two.
    EXPECT_THAT(macro, HasSubstr("\nTap 510 480\nField Hello\nWait ")) << macro;
    EXPECT_THAT(macro, HasSubstr("\nSwipe 250 390 510 390\n")) << macro;
    // Taken before the game quits, as the slider of this launch is gone by the time the replay has
    // to match it.
    const float slider = FindObjectOfType<Slider>()->Value();
    // These two conditions make the later comparison mean something: if the recorded input had not
    // moved the list or lit the lamp, the replay would have nothing to reproduce.
    ASSERT_LT(FindObjectOfType<ScrollView>()->NormalizedPosition().y, 0.8f);
    ASSERT_TRUE(FindObjectOfType<Toggle>()->IsOn());

    game.Quit();
    game.options.size = {1920, 1080};
    Launch("ReplayLab");
    ReadReplayInputs::Instance()->StartReadingFile(macro);
    // The replay runs over many frames, so the widgets are read once it has ended. A replay still
    // running after 30 s is not waited for any longer.
    game.Until([] { return !ReadReplayInputs::Instance()->IsReading(); }, 30s);

    EXPECT_EQ(FindObjectOfType<TextField>()->Value(), "Hello");
    EXPECT_TRUE(FindObjectOfType<Toggle>()->IsOn());
    EXPECT_NEAR(FindObjectOfType<Slider>()->Value(), slider, 0.02f);
    // A fling's glide depends on the finger's speed, which the replay's steady swipe does not copy.
    EXPECT_LT(FindObjectOfType<ScrollView>()->NormalizedPosition().y, 0.8f) << "the swipe scrolls the list";
}

TEST_F(RecorderPlay, TheMacroLastRecordedPlaysAgainAndWithNoneNothingStarts) {
    Launch("ReplayLab");
    // No recording has been made yet in this launch, so the call logs a message and leaves the
    // reader idle.
    ReadReplayInputs::Instance()->ReadCurrentMacro();
    EXPECT_TRUE(game.Logged("Macro is Empty"));
    EXPECT_FALSE(ReadReplayInputs::Instance()->IsReading());

    StartRecording();
    game.Tap("Canvas/Board/Lamp");
    game.Wait(0.2);
    // Cancelling ends the recording but keeps its macro, which ReadCurrentMacro plays below.
    ReplaySystemCheats::CancelRecording();
    const Ref<Toggle> lamp = FindObjectOfType<Toggle>();
    ASSERT_TRUE(lamp->IsOn());
    // This tap comes after the recording has ended and puts the lamp out, so the one recorded tap
    // has to switch it on again. If this tap were recorded too, the replay would press twice and
    // leave the lamp off.
    game.Tap("Canvas/Board/Lamp");
    ASSERT_FALSE(lamp->IsOn());

    ReadReplayInputs::Instance()->ReadCurrentMacro();
    game.Until([] { return !ReadReplayInputs::Instance()->IsReading(); }, 10s);
    EXPECT_TRUE(lamp->IsOn()) << Macro();
}

TEST_F(RecorderPlay, ThePanelRecordsStopsAndOffersTheUploadWithoutRecordingItself) {
    Launch("ReplayLab");
    game.Tap("Canvas/Board/ShowRecorder");
    game.Tap("Recorder/Panel/Rec/Record");
    EXPECT_TRUE(game.Sees("Recorder/Panel/Rec/Stop"));
    // Long enough for the lead-in that the Record button starts, as the next line confirms.
    game.Wait(1.2);
    ASSERT_TRUE(Recorder()->IsWriting());
    EXPECT_TRUE(Macro().empty()) << "nothing is written before the first touch";

    const Rect before = game.See("Recorder/Panel").rect;
    // Grabs the panel 80 pixels off its centre and moves 500 pixels along x. The panel has to move
    // by the same amount, within one pixel.
    game.Drag(before.Center() + Vec2{0, 80}, before.Center() + Vec2{-500, 80});
    const Rect after = game.See("Recorder/Panel").rect;
    EXPECT_NEAR(after.min.x, before.min.x - 500, 1) << "the panel follows the pointer";
    EXPECT_TRUE(Macro().empty()) << "moving the panel is not recorded:\n" << Macro();
    // 2000 pixels is further than the screen reaches, so the panel has to stop at the edges. The
    // -0.5 leaves room for rounding.
    game.Drag(after.Center(), after.Center() + Vec2{-2000, -2000});
    EXPECT_GE(game.See("Recorder/Panel").rect.min.x, -0.5f) << "it stays on the screen";
    EXPECT_GE(game.See("Recorder/Panel").rect.min.y, -0.5f);

    game.Tap("Canvas/Board/Lamp");
    game.Tap("Recorder/Panel/Rec/Stop");
    EXPECT_FALSE(Recorder()->IsWriting());
    EXPECT_TRUE(game.Sees("Recorder/Panel/Save/Upload"));
    // The drag above left the panel in the corner where x and y are lowest, so a form opening
    // below it would lie off the screen unless its place is corrected.
    EXPECT_GE(game.See("Recorder/Panel/Save").rect.min.y, -0.5f) << "the form below the panel comes on the screen";
    EXPECT_TRUE(game.Sees("Recorder/Panel/Rec/Record"));
    const std::string macro = Macro();
    // Three line ends are the Resolution line, one Wait and the tap on the lamp. The two drags of
    // the panel and the tap on Stop would each have added lines.
    EXPECT_EQ(std::ranges::count(macro, '\n'), 3) << macro;
    EXPECT_THAT(macro, HasSubstr("\nTap ")) << macro;
    game.Tap("Recorder/Panel/Save/Cancel");
    EXPECT_FALSE(game.Sees("Recorder/Panel/Save/Upload"));
}

// Mixes taps on the panel's own text fields with taps beside the panel, and expects the latter
// alone in the macro.
TEST_F(RecorderPlay, TapsOnThePanelAndItsFieldsStayOutOfTheRecording) {
    Launch("ReplayLab");
    game.Tap("Canvas/Board/ShowRecorder");
    StartRecording();
    game.Tap("Recorder/Panel/Macros/Id");
    game.Tap({60, 60});
    game.Tap("Recorder/Panel/Top/Title");
    game.Tap({70, 70});
    ReplaySystemCheats::CancelRecording();
    const std::string macro = Macro();
    // Five line ends are the Resolution line and a Wait and a Tap for each of the two points
    // outside the panel.
    EXPECT_EQ(std::ranges::count(macro, '\n'), 5) << macro;
    EXPECT_THAT(macro, HasSubstr("\nTap 60 60\nWait ")) << macro;
    EXPECT_TRUE(macro.ends_with("\nTap 70 70\n")) << macro;
}

TEST_F(RecorderPlay, AStopInTheLeadInCancelsTheRecording) {
    Launch("ReplayLab");
    ReplaySystemCheats::StartRecordingInputs();
    game.Wait(0.5);
    ReplaySystemCheats::CancelRecording();
    // With the 0.5 s before it this makes 1.5 s, more than the 1.2 s after which a recording from
    // the panel is under way. A lead-in that went on despite the cancel would show by now.
    game.Wait(1);
    EXPECT_FALSE(Recorder()->IsWriting());
    game.Tap("Canvas/Board/Lamp");
    EXPECT_TRUE(Macro().empty());
}

// Each Wait line counts from the gesture before it: about 2 s from the first tap to the pinch, and
// about 1 s from the pinch to the last tap.
TEST_F(RecorderPlay, APinchsWaitCountsFromTheLastGestureAndItsLastLiftIsNoTap) {
    Launch("ReplayLab");
    StartRecording();
    game.Tap({60, 60});
    game.Wait(2);
    // The two fingers are driven through Input directly, each with its own pointer number, and a
    // step between the changes gives them separate frames.
    Input& input = Service<Input>();
    input.PressPointer({400, 60}, 0);
    input.PressPointer({600, 60}, 1);
    game.Step();
    input.MovePointer({300, 60}, 0);
    input.MovePointer({700, 60}, 1);
    game.Step();
    input.ReleasePointer({700, 60}, 1);
    game.Step();
    // Finger 0 lifts one frame after the pinch has ended. Were this lift taken for a tap, the
    // macro would have more lines and the next wait would count from it.
    input.ReleasePointer({300, 60}, 0);
    game.Wait(1);
    game.Tap({60, 60});
    ReplaySystemCheats::CancelRecording();

    const std::vector<std::string> lines = Strings::Split(Macro(), '\n');
    // Seven lines are Resolution, Wait, Tap, Wait, Pinch, Wait and Tap. The eighth piece is the
    // empty one after the last line end.
    ASSERT_EQ(lines.size(), 8u) << Macro();
    EXPECT_EQ(lines[3].substr(0, 5), "Wait ");
    EXPECT_NEAR(std::stof(lines[3].substr(5)), 2, 0.1) << "the pinch waits from the first tap";
    EXPECT_EQ(lines[4], "Pinch 400 60 300 60 600 60 700 60");
    EXPECT_NEAR(std::stof(lines[5].substr(5)), 1, 0.1) << "the next tap waits from the pinch";
    EXPECT_EQ(lines[6], "Tap 60 60");
}

TEST_F(RecorderPlay, StoppingToUploadEndsTheRecordingAndAReplayAlike) {
    Launch("ReplayLab");
    StartRecording();
    // The long wait keeps the replay running, so it is the stop below that ends it and not the end
    // of the macro.
    ReadReplayInputs::Instance()->StartReadingFile("Resolution 1280 x 720 @ 60Hz\nWait 30\n");
    ASSERT_TRUE(ReadReplayInputs::Instance()->IsReading());
    ReplaySystemCheats::StopRecordingAndUpload();
    EXPECT_FALSE(ReadReplayInputs::Instance()->IsReading());
    EXPECT_FALSE(Recorder()->IsWriting());
}

// The same field is tapped twice before typing, a password field is filled in between, and the
// first field is then edited again. Two Field lines are expected: one for each edit of the plain
// field, none for the password.
TEST_F(RecorderPlay, TypedTextIsOneFieldLineAndPasswordsAreNeverWritten) {
    AddAsset("scenes/Fields.json", R"({"children": [
        {"name": "Camera", "components": {"Camera": {}, "EventSystem": {}}},
        {"name": "Canvas", "components": {"Canvas": {}}, "children": [
            {"name": "Plain", "extends": "Kit/TextField", "position": [0, 100]},
            {"name": "Secret", "extends": "Kit/TextField", "position": [0, -100], "with": {"contentType": "Password"}}]},
        {"name": "Recorder", "extends": "Qa/ReplaySystem"}]})");
    Launch("Fields");
    StartRecording();
    game.Tap("Canvas/Plain");
    game.Tap("Canvas/Plain");
    game.Type("ab");
    game.PressKey(Key::Enter);
    game.Tap("Canvas/Secret");
    game.Type("hunter2");
    game.PressKey(Key::Enter);
    game.Tap("Canvas/Plain");
    game.Type("c");
    game.PressKey(Key::Enter);
    ReplaySystemCheats::CancelRecording();

    const std::string macro = Macro();
    // Counting the letter F counts Field lines, because none of the other line names and none of
    // the texts typed into the plain field contain it.
    EXPECT_EQ(std::ranges::count(macro, 'F'), 2) << "one Field line an edit:\n" << macro;
    EXPECT_THAT(macro, HasSubstr("Field ab\n"));
    EXPECT_EQ(macro.find("hunter2"), std::string::npos) << macro;
}

/// The lab against the real local cheats server.
class RecorderServerPlay : public RecorderPlay {
protected:
    // The server is a member and so exists before SetUp runs. Its address goes into the settings
    // here, before the test body launches the scene.
    void SetUp() override { UseSettings(Json::Object({{"cheatsServer", server.Url("/api/v2/cheats")}})); }

    // Enter closes the edit, so the next tap or text does not go on in this field.
    void TypeInto(const std::string& path, const std::string& text) {
        game.Tap(path);
        game.Type(text);
        game.PressKey(Key::Enter);
    }

    // Reads the text drawn in the name field and not the widget's value. A label without text
    // counts as empty.
    std::string NameText() { return game.See("Canvas/Board/Name/Viewport/Value").text.value_or(""); }

    LocalServer server;
};

TEST_F(RecorderServerPlay, AnUploadedRecordingPlaysByItsNumber) {
    Launch("ReplayLab");
    game.Tap("Canvas/Board/ShowRecorder");
    const std::string panel = "Recorder/Panel/";

    // First a recording without any touch: uploading it logs a message and sends no request, which
    // also leaves number 1 free for the real upload.
    game.Tap(panel + "Rec/Record");
    game.Wait(1.2);
    game.Tap(panel + "Rec/Stop");
    game.Tap(panel + "Save/Upload");
    EXPECT_TRUE(game.Logged("Macro is Empty"));
    EXPECT_TRUE(server.Requests().empty()) << "nothing is sent";

    game.Tap(panel + "Rec/Record");
    game.Wait(1.2);
    TypeInto("Canvas/Board/Name", "Hi");
    game.Tap(panel + "Rec/Stop");
    TypeInto(panel + "Save/Name", "ana");
    TypeInto(panel + "Save/Description", "types a greeting");
    game.Tap(panel + "Save/Upload");
    game.Until([&] { return game.Logged("The Uploaded Macro ID is: 1"); }, 10s);
    ASSERT_FALSE(server.Requests().empty());
    EXPECT_THAT(server.Requests().back().Parameter("macro"), HasSubstr("Field Hi\n"));
    EXPECT_EQ(server.Requests().back().Parameter("name"), "ana");
    EXPECT_NE(server.Requests().back().Parameter("creationTime").substr(0, 4), "0001") << "it carries its moment";
    // The upload reports its number in a dialog, which has to be accepted before the taps on the
    // scene go on.
    game.UntilTappable("NativeDialog/Panel/Buttons/Accept");
    EXPECT_EQ(game.See("NativeDialog/Panel/Buttons/Accept/Label").text, "Ok");
    game.Tap("NativeDialog/Panel/Buttons/Accept");

    game.Tap("Canvas/Board/Name");
    // One Backspace for each letter of "Hi". With the field empty, the text found at the end has
    // to come from the replay.
    game.PressKey(Key::Backspace);
    game.PressKey(Key::Backspace);
    game.PressKey(Key::Enter);
    ASSERT_EQ(NameText(), "");
    TypeInto(panel + "Macros/Id", "1");
    game.Tap(panel + "Macros/Play");
    // The macro is fetched by its number before it plays, so the reader may still be idle right
    // after the tap. Waiting for the start first keeps the next wait from passing too early.
    game.Until([&] { return game.Logged("A replay starts"); }, 10s);
    game.Until([] { return !ReadReplayInputs::Instance()->IsReading(); }, 10s);
    EXPECT_TRUE(game.Logged("The Macro 1 is Playing..."));
    EXPECT_EQ(NameText(), "Hi");
    EXPECT_FALSE(game.Sees("Recorder/Panel")) << "the panel steps aside for the replay";
}

/// The real game, on the device chosen for the cheats button.
class RecorderInGamePlay : public RecorderPlay {
protected:
    void SetUp() override {
        LaunchIntoGame();
        // Stores this device's own identifier under the menu key and calls Init afterwards, so the
        // manager starts with the choice in place.
        Prefs().SetString(std::string(CheatsManager::kMenuKey), Service<DeviceFacts>().uniqueIdentifier);
        Marrow::CheatsManager()->Init();
    }

    /// Opens the cheats popup on its Replay page, and presses one of its buttons.
    void PressInReplayPage(const std::string& button) {
        // The menu may still be open from the last time.
        if (!game.Sees("MenuButton(Clone)/Entry")) game.Tap("Hud/SafeArea/MainButton");
        game.UntilTappable("MenuButton(Clone)/Entry");
        game.Tap("MenuButton(Clone)/Entry");
        game.UntilTappable("CheatsPopup(Clone)/Panel/Body/Picker");
        game.Wait(0.5);
        game.Tap("CheatsPopup(Clone)/Panel/Body/Picker");
        game.Wait(0.3);
        // The word Replay may also stand elsewhere in the popup, so the path has to lie in the
        // picker's list. The text belongs to a label inside the row; cutting the path at its last
        // slash gives the row, which is what gets tapped.
        for (const SeenObject& seen : game.Look()) {
            if (seen.text == "Replay" && seen.path.find("Picker/List") != std::string::npos) {
                game.Tap(seen.path.substr(0, seen.path.rfind('/')));
                break;
            }
        }
        game.Wait(0.3);
        game.Tap("Sections/Replay/" + button);
    }

    // Waits until the popup is gone, so it no longer covers the panel and the game when the test
    // goes on.
    void ClosePopup() {
        game.Tap("CheatsPopup(Clone)/Panel/Close");
        game.Until([&] { return !game.Sees("CheatsPopup(Clone)"); }, 3s);
    }

    static constexpr std::string_view kPanel = "Hub/Recorder/Panel";
};

TEST_F(RecorderInGamePlay, TheCheatsPopupShowsTheRecorderWhichRecordsThePlay) {
    EXPECT_FALSE(game.Sees(kPanel)) << "hidden until a tester asks";
    // Goes through the same menu as a tester would. The panel is checked after the popup has
    // closed, and hidden again the same way at the end.
    PressInReplayPage("Show");
    ClosePopup();
    ASSERT_TRUE(game.Sees(kPanel));

    game.Tap(std::string(kPanel) + "/Rec/Record");
    game.Wait(1.2);
    // Both gestures are made beside the panel and over the running game. The macro must hold the
    // very pixels sent here.
    game.Tap({640, 300});
    game.Wait(0.4);
    game.Drag({300, 300}, {700, 320});
    game.Wait(0.5);
    game.Tap(std::string(kPanel) + "/Rec/Stop");
    const std::string macro = Macro();
    EXPECT_THAT(macro, HasSubstr("\nTap 640 300\n")) << macro;
    EXPECT_THAT(macro, HasSubstr("\nSwipe 300 300 700 320\n")) << macro;

    PressInReplayPage("Hide");
    ClosePopup();
    EXPECT_FALSE(game.Sees(kPanel));
}

}  // namespace
