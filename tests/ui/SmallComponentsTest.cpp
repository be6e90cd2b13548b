/*
 * Puts single components on a bare canvas, described as JSON, and checks what they do to their
 * objects. Each test hands its objects to ShowOnCanvas, which wraps them in a scene, launches it
 * and runs one frame, so components have had a first step before anything is read. Whatever has to
 * differ at launch, such as the window size, is handed to BeforeStart ahead of that call.
 */
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "support/PlayTest.h"
#include "ui/components/UIDragger.h"

namespace {

class SmallComponentsPlay : public PlayTest {
protected:
    void ShowOnCanvas(std::string_view objects) {
        // Doubled braces are literal ones for fmt, and the single pair takes the objects. Inserted
        // text is not scanned again, so callers write plain JSON, with commas between several
        // objects.
        AddAsset("scenes/Small.json", fmt::format(R"({{"children": [
            {{"name": "Events", "components": {{"EventSystem": {{}}}}}},
            {{"name": "Canvas", "rect": "fill", "components": {{"Canvas": {{}}}}, "children": [{}]}}]}})",
                                                  objects));
        Launch("Small");
        game.Step();
    }
};

TEST_F(SmallComponentsPlay, APagerSnapsToPagesWithinItsLimits) {
    ShowOnCanvas(R"({"name": "Pager", "rect": "fill", "children": [{"name": "Pages", "rect": [10, 10]}], "components": {
        "Image": {}, "UIDragger": {"DragTarget": "@Pages", "Looped": false, "MinX": -1000, "MaxX": 0}}})");
    const auto settled = [&] {
        game.Wait(0.3s);
        return FindObjectNamed("Pages")->LocalPosition().x;
    };
    // The rows depend on each other, since each drag starts from the page where the last one
    // settled. A drag of 50 falls back and one of 200 turns the page; the repeated rows push
    // against MinX and MaxX and must stay put.
    for (const auto& [drag, page] : {std::pair(-50, 0), {-200, -1000}, {-200, -1000}, {200, 0}, {200, 0}}) {
        game.Drag({640, 360}, {640 + drag, 360});
        EXPECT_EQ(settled(), page) << "after a drag of " << drag;
    }
    FindObjectOfType<UIDragger>()->FakeSwipe(-60);
    EXPECT_EQ(settled(), -1000);
    FindObjectOfType<UIDragger>()->ResetContent();
    EXPECT_EQ(settled(), 0);
}

class PagerSizePlay : public SmallComponentsPlay, public testing::WithParamInterface<int> {};

// A canvas on a larger screen has more pixels to a unit, and the page follows the finger all the same.
TEST_P(PagerSizePlay, APageTurnsByHowFarTheFingerMovesOverIt) {
    const int pixelsPerUnit = GetParam();
    // The size has to be known before the launch inside ShowOnCanvas.
    BeforeStart([=] { Service<Screen>().SetResolution(1280 * pixelsPerUnit, 720 * pixelsPerUnit, false); });
    ShowOnCanvas(R"({"name": "Pager", "rect": "fill", "children": [{"name": "Pages", "rect": [10, 10]}], "components": {
        "Image": {}, "UIDragger": {"DragTarget": "@Pages", "Looped": false, "MinX": -1000, "MaxX": 0}}})");
    const Vec2 middle = Vec2(640, 360) * static_cast<float>(pixelsPerUnit);
    // Both distances are in canvas units. With two pixels to a unit the first stroke is 140 pixels
    // long and must still fall back, while the second, of 340, turns the page.
    for (const auto& [units, page] : {std::pair(-70.0f, 0.0f), {-170.0f, -1000.0f}}) {
        game.Drag(middle, middle + Vec2(units * static_cast<float>(pixelsPerUnit), 0));
        game.Wait(0.3s);
        EXPECT_EQ(FindObjectNamed("Pages")->LocalPosition().x, page) << "after " << units << " units";
    }
}

INSTANTIATE_TEST_SUITE_P(OneOrTwoPixelsToAUnit, PagerSizePlay, testing::Values(1, 2));

TEST_F(SmallComponentsPlay, ALinkOpensOnlyWhenReleasedWhereItWasPressed) {
    ShowOnCanvas(R"({"name": "Note", "rect": "fill", "components": {"LinkOpener": {},
        "Text": {"text": "<link=https://a.example>aaaa</link> <link=https://b.example>bbbb</link>"}}})");
    // Tags take no index: 0 to 3 are the a's, 4 is the space and 5 to 8 are the b's, so 1 lies in
    // the first link and 7 in the second.
    const auto character = [](int index) { return FindObjectOfType<Text>()->Layout().CharacterRect(index).Center(); };
    game.Drag(character(1), character(7));
    // Checked before the tap, which is meant to write to the same log.
    EXPECT_FALSE(game.Logged("Links.Open"));
    game.Tap(character(7));
    EXPECT_TRUE(game.Logged("https://b.example"));
}

class OrientationPlay : public SmallComponentsPlay, public testing::WithParamInterface<bool> {};

TEST_P(OrientationPlay, LayoutsFitTheScreenAndTheirAncestors) {
    const bool landscape = GetParam();
    // The other case is a square of 720 x 720, which the components treat as portrait.
    BeforeStart([landscape] { Service<Screen>().SetResolution(landscape ? 1280 : 720, 720, false); });
    ShowOnCanvas(R"({"name": "Wide", "position": [7, 0], "rect": [70, 10]}, {"name": "Tall", "rect": [10, 70]},
        {"name": "Outer", "rect": [800, 600], "children": [{"name": "Middle", "rect": [50, 40], "children": [
          {"name": "Inner", "rect": {}, "children": [{"name": "Fitted", "rect": {}, "components": {
            "GridLayout": {"padding": 5, "spacing": [2, 4]}, "Calcule": {"Grid": "@"},
            "LayoutElement": {}, "AutoHeight": {"layoutElementComponent": "@"},
            "ScaleRectTransformDependingScreenOrientation": {"scaleLandscape": 2, "scalePortrait": 3},
            "SetRectTransformDepedingScreenOrientation": {"setLandscape": "@Wide", "setPortraitscape": "@Tall"}}}]}]}]})");
    const Ref<GameObject> fitted = FindObjectNamed("Fitted");
    // The cells are measured from Outer, three levels up, as two columns in landscape and two rows
    // otherwise. Each loses the padding on both sides and one spacing: 800 / 2 - 10 - 2 = 388 by
    // 600 - 10 - 4 = 586, or 800 - 12 = 788 by 300 - 14 = 286.
    EXPECT_EQ(fitted->GetComponent<GridLayout>()->cellSize, landscape ? Vec2(388, 586) : Vec2(788, 286));
    // The height of Middle, two levels up.
    EXPECT_EQ(fitted->GetComponent<LayoutElement>()->preferredHeight, 40);
    EXPECT_EQ(fitted->LocalScale(), Vec2(landscape ? 2 : 3));
    EXPECT_EQ(fitted->Rectangle()->Size(), landscape ? Vec2(70, 10) : Vec2(10, 70));
}

INSTANTIATE_TEST_SUITE_P(LandscapeOrSquare, OrientationPlay, testing::Bool());

TEST_F(SmallComponentsPlay, AMaskTakesItsTrianglesAroundTheObject) {
    ShowOnCanvas(R"({"name": "Wedge", "components": {"SpriteMask": {},
        "OverrideSpriteGeometry": {"vertices": [[0, 0], [1, 0], [0.5, 1]], "triangles": [0, 1, 2]}}})");
    // The vertices count from a corner and the mask from the middle, so each moves by -0.5: (0.5,
    // 1) becomes (0, 0.5).
    const Mask::Polygon wedge{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
    EXPECT_EQ(FindObjectOfType<SpriteMask>()->Shape().pieces, std::vector<Mask::Polygon>(1, wedge));
}

}  // namespace
