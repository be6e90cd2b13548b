// The widgets as the kit's templates put them together.

#include "app/Launch.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "support/PointerTest.h"
#include "ui/localization/LocalizeMarrowText.h"

using testing::ElementsAre;

// Puts objects on one canvas named UI and works them with the pointer and keys. Paths given to the
// helpers are relative to that canvas, and events are noted as strings so that a test can compare
// their number, values and order in one go.
class Widgets : public PointerTest {
protected:
    Widgets() {
        assetRoots = AssetRoots();
        registry.Add<LocalizeMarrowTextCanvas>();
    }

    // Takes one or more JSON objects separated by commas and places them as children of the
    // canvas. The doubled braces are format escapes for single ones. The groups on the canvas are
    // there for the tests on tabs and on blocked input.
    void ShowOnCanvas(std::string_view objects) {
        Show(fmt::format(R"({{"name": "UI", "components": {{"Canvas": {{}}, "CanvasGroup": {{}}, "ToggleGroup": {{}}}},
                              "children": [{}]}})",
                         objects));
    }
    // The object must exist: the lookup is followed at once by a call on its result. An object
    // without a name of its own is found under its template's, as Button is for Kit/Button.
    template <class T>
    Ref<T> The(const std::string& path) {
        return At("UI/" + path)->GetComponent<T>();
    }
    // Measured anew at each call, so ask again after anything has moved.
    Rect Place(const std::string& path) { return ScreenRect(*The<RectTransform>(path)); }
    void TapOn(const std::string& path) { Tap(Place(path).Center()); }

    template <class Value>
    void Record(Event<Value>& event, std::string name = "") {
        // The name is copied into the handler because the handler outlives this call. A bool is
        // written as true or false, giving entries such as "A false".
        event.Add([this, name](Value value) { raised.push_back(fmt::format("{}{}", name, value)); });
    }

    std::vector<std::string> raised;
};

TEST_F(Widgets, TheReferenceAreaFitsAnyScreenOnTheScreenAndOnAMovingCamera) {
    // The parent of B is moved and scaled by 2 on purpose: a canvas drawn by the camera must fill
    // the screen whatever its parent does.
    Show(R"({"name": "Eye", "position": [3, 1], "components": {"Camera": {"orthographicSize": 7}}},
            {"name": "A", "components": {"Canvas": {}}},
            {"position": [5, 5], "scale": 2, "children": [{"name": "B", "components": {"Canvas": {"renderMode": "Camera"}}}]})");
    // The expected sizes fit a reference area of 1280 by 720 with the smaller of the two ratios:
    // 1024 / 1280 is 0.8, so 768 pixels become 960 units; 1200 / 720 is 1.667, so 2520 pixels
    // become 1512.
    const std::pair<Vec2, Vec2> cases[] = {{{1024, 768}, {1280, 960}}, {{2520, 1200}, {1512, 720}}};
    for (const auto& [screen, units] : cases) {
        Service<Screen>().SetResolution(screen.x, screen.y, false);
        At("Eye")->SetPosition(screen / 100.0f);
        Frames();
        for (const char* name : {"A", "B"}) {
            const RectTransform& rect = *FindObjectNamed(name)->Rectangle();
            EXPECT_LT(glm::distance(rect.Size(), units), 0.01f) << name;
            // Both distances near zero mean that the rect starts at the screen's corner and covers
            // it exactly.
            EXPECT_LT(glm::length(ScreenRect(rect).min) + glm::distance(ScreenRect(rect).size, screen), 0.1f) << name;
        }
    }
}

TEST_F(Widgets, AButtonSoundsAndClicksOnlyWhileItAndItsGroupsAllow) {
    ShowOnCanvas(R"({"extends": "Kit/Button"})");
    int clicks = 0;
    The<Button>("Button")->onClick.Add([&] { ++clicks; });
    TapOn("Button");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("ui_tap")));

    // A press with the right button does not count as a click.
    Service<Input>().PressPointer(Place("Button").Center(), kRightMousePointer);
    Service<Input>().ReleasePointer(Place("Button").Center(), kRightMousePointer);
    Frames();
    The<Button>("Button")->SetInteractable(false);
    TapOn("Button");
    // Switched on again first, so that in the next tap only the group can be what stops it.
    The<Button>("Button")->SetInteractable(true);
    At("UI")->GetComponent<CanvasGroup>()->interactable = false;
    TapOn("Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, OneTabOfAGroupIsAlwaysOn) {
    ShowOnCanvas(R"({"name": "A", "extends": "Kit/Tab", "with": {"isOn": true}},
                    {"name": "B", "extends": "Kit/Tab", "position": [200, 0]})");
    Record(The<Toggle>("A")->onValueChanged, "A ");
    Record(The<Toggle>("B")->onValueChanged, "B ");
    TapOn("B");
    // The second tap would switch B off, which would leave no tab on, so it changes nothing and
    // raises nothing.
    TapOn("B");
    EXPECT_TRUE(At("UI/B/Selected")->ActiveSelf());
    // The silent change still switches B off in the group. The call after it finds A already on
    // and so raises no event either.
    The<Toggle>("A")->SetIsOnWithoutNotify(true);
    The<Toggle>("A")->SetIsOn(true);
    EXPECT_FALSE(At("UI/B/Selected")->ActiveSelf());
    EXPECT_THAT(raised, ElementsAre("A false", "B true"));
}

TEST_F(Widgets, ASliderFollowsThePointerInWholeStepsWithinItsRange) {
    ShowOnCanvas(R"({"extends": "Kit/Slider", "with": {"min": 1, "max": 5, "wholeNumbers": true}})");
    const Ref<Slider> slider = The<Slider>("Slider");
    Record(slider->onValueChanged);
    // The press 9 to the right of the middle rounds to the whole step 3, and the pull far past the
    // end stops at 5.
    DragAcross(Place("Slider").Center() + Vec2(9, 0), {5000, 0});
    Release();
    EXPECT_FLOAT_EQ(Place("Slider/Track/Handle").Center().x, Place("Slider/Track").Max().x);
    // 99 is held to 5, which is already the value, so no event comes. The silent 2 adds none, and
    // -3 then ends at 1 as a real change.
    slider->SetValue(99);
    slider->SetValueWithoutNotify(2);
    slider->SetValue(-3);
    EXPECT_THAT(raised, ElementsAre("3", "5", "1"));
}

TEST_F(Widgets, ADropdownsListStaysOnScreenAndClosesOnAChoiceATapElsewhereOrTheBackKey) {
    ShowOnCanvas(
        R"({"name": "D", "extends": "Kit/Dropdown", "with": {"options": ["Eel", "Roe"]}, "position": [0, -320]})");
    const Ref<Dropdown> dropdown = The<Dropdown>("D");
    Record(dropdown->onValueChanged);
    TapOn("D");
    // The dropdown sits so low that a list below it would leave the screen, so it opens above.
    EXPECT_GE(Place("D/List").min.y, Place("D").Max().y);
    TapOn("D/List/Options/Viewport/Content/Option1");
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(The<Text>("D/Label")->text, "Roe");

    TapOn("D");
    Tap({5, 700});
    EXPECT_FALSE(dropdown->IsOpen());
    TapOn("D");
    PressKey(Key::Escape);
    // Closing the list uses up the key press, so nothing else reacts to the same Escape.
    EXPECT_FALSE(dropdown->IsOpen() || Service<Input>().KeyDown(Key::Escape));
    // The event carries the index of the choice, counted from 0. Closing without a choice raises
    // nothing.
    EXPECT_THAT(raised, ElementsAre("1"));
}

TEST_F(Widgets, ATextFieldTakesKeysOnlyWhileEditingAndEndsItOnce) {
    ShowOnCanvas(R"({"name": "F", "extends": "Kit/TextField", "with": {"contentType": "Password"}})");
    const Ref<TextField> field = The<TextField>("F");
    Record(field->onEndEdit, "end ");
    Record(field->onSubmit, "submit ");
    // Typed before the field has been tapped, this must not turn up in it later.
    Service<Input>().TypeText("lost");
    Frames();
    TapOn("F");
    Service<Input>().TypeText("añx");
    PressKey(Key::Backspace);
    // Two dots for two characters, although ñ takes two bytes; the events below still carry the
    // real text.
    EXPECT_EQ(The<Text>("F/Viewport/Value")->text, "••");
    PressKey(Key::Enter);
    // Enter has already ended the edit, so this tap elsewhere must not end it again.
    Tap({5, 5});

    TapOn("F");
    PressKey(Key::Escape);
    EXPECT_FALSE(Service<Input>().KeyDown(Key::Escape));
    TapOn("F");
    // Hiding the canvas in the middle of an edit ends that edit too, and gives the keyboard back.
    At("UI")->SetActive(false);
    // Enter gives submit and then end; Escape and the hidden canvas give one end each.
    EXPECT_THAT(raised, ElementsAre("submit añ", "end añ", "end añ", "end añ"));
    EXPECT_FALSE(Service<Input>().WantsKeyboard());
}

TEST_F(Widgets, ALongValueSlidesToKeepItsCaretInView) {
    ShowOnCanvas(R"({"name": "F", "extends": "Kit/TextField"})");
    TapOn("F");
    Service<Input>().TypeText(std::string(60, 'w'));
    Frames();
    const Ref<Text> label = The<Text>("F/Viewport/Value");
    // The caret after the sixtieth letter is in the label's own space, so it is turned into screen
    // space before it is compared with the viewport.
    EXPECT_TRUE(Place("F/Viewport").Contains(ToScreen(label->Owner()).Point(label->CaretRect(60).Center())));
}

TEST_F(Widgets, AListDraggedByARowGlidesWithoutClickingAndRestsWithinItsEnds) {
    ShowOnCanvas(R"({"name": "L", "extends": "Kit/ScrollList"})");
    const Ref<ScrollView> list = The<ScrollView>("L");
    for (int i = 0; i < 30; ++i) {
        const Ref<Button> row = Instantiate(Assets().Require<Button>("Kit/Button"), &list->Content()->Owner());
        row->onClick.Add([this] { raised.push_back("click"); });
    }
    list->SetVerticalNormalizedPosition(0);
    // 0 is the bottom of the list and 1 the top.
    EXPECT_NEAR(Place("L/Viewport/Content").min.y, Place("L/Viewport").min.y, 0.01);
    list->SetVerticalNormalizedPosition(1);

    DragAcross({640, 300}, {640, 400});
    // Read before the release, so that the later drop of more than 0.02 can come only from the
    // glide.
    const float released = list->NormalizedPosition().y;
    Release();
    Wait(0.2);
    EXPECT_LT(released, 1);
    EXPECT_LT(list->NormalizedPosition().y, released - 0.02);

    Service<Input>().TurnWheel({0, 99});
    Frames();
    // The wheel stops exactly at the end, however far it turns.
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 1);
    DragAcross({640, 450}, {640, 250});
    // A drag may pull the content past its end, here by more than 20, but only for as long as it
    // is held.
    EXPECT_LT(Place("L/Viewport/Content").Max().y, Place("L/Viewport").Max().y - 20);
    Release();
    Wait(1);
    EXPECT_NEAR(Place("L/Viewport/Content").Max().y, Place("L/Viewport").Max().y, 0.01);
    // Every drag began over the rows, and none may count as a click on one.
    EXPECT_TRUE(raised.empty());
}

TEST_F(Widgets, NestedLayoutsSettleInOneFrameAndThenLeaveTheirChildrenAlone) {
    ShowOnCanvas(R"({"name": "Box", "rect": [200, 0],
        "components": {"ColumnLayout": {"padding": 10, "stretch": true}, "ContentFitter": {"height": true}},
        "children": [{"name": "Note", "components": {"Text": {"text": "Hi"}, "ContentFitter": {"height": true}}},
                     {"name": "Foot", "rect": [0, 30]}]})");
    const float oneLine = Place("Box/Note").size.y;
    The<Text>("Box/Note")->text = "A few more words than one line will hold";
    Frames();
    EXPECT_GT(Place("Box/Note").size.y, 2 * oneLine);
    // The 50 is the foot's 30 plus the padding of 10 above and below.
    EXPECT_NEAR(Place("Box").size.y, Place("Box/Note").size.y + 50, 0.01);
    EXPECT_NEAR(Place("Box/Foot").min.y, Place("Box").min.y + 10, 0.01);

    // Nothing that the layout depends on has changed, so it does not run again and a position set
    // by hand stays, as an animation would need.
    At("UI/Box/Note")->SetAnchoredPosition({7, 7});
    Frames();
    EXPECT_EQ(At("UI/Box/Note")->AnchoredPosition(), Vec2(7, 7));
    At("UI/Box/Note")->SetActive(false);
    RebuildLayout(*At("UI/Box"));
    // The hidden note takes no room: 30 + 20 is left. The direct rebuild gives this without
    // waiting for a frame.
    EXPECT_NEAR(Place("Box").size.y, 50, 0.01);
}

TEST_F(Widgets, ACutoutTakesEveryTapButThoseOnWhatItLeavesUncovered) {
    ShowOnCanvas(R"({"name": "Under", "rect": "fill", "components": {"Button": {}, "Image": {}}},
                    {"name": "Mask", "rect": [200, 100], "components": {"Cutout": {"color": "#00000080"}}})");
    int clicks = 0;
    The<Button>("Under")->onClick.Add([&] { ++clicks; });
    const Rect hole = Place("Mask");
    // The points just beyond the corners show that the block reaches right up to the hole.
    for (const Vec2& outside : {Vec2{5, 5}, hole.min - Vec2{4, 4}, hole.Max() + Vec2{4, 0}}) Tap(outside);
    EXPECT_EQ(clicks, 0);
    Tap(hole.Center());
    Tap(hole.min + Vec2{3, 3});
    EXPECT_EQ(clicks, 2);
    // Once it is no longer a target the cutout lets every tap through, also one that it stopped
    // before.
    The<Cutout>("Mask")->raycastTarget = false;
    Tap({5, 5});
    EXPECT_EQ(clicks, 3);
}
