// The tutorial's hands in popups: where the mask and the hand go, and the full background that they take turns with.

#include "engine/widgets/Widget.h"
#include "support/PointerTest.h"
#include "tutorial/RegisterTutorial.h"
#include "tutorial/ui/HandMaskUI.h"

namespace {

// Builds a small canvas with a cutout, a full background, a target cell and a hand, then switches
// the hand on and off. The constructor registers the tutorial's components first, so that the
// layout can name HandMaskUI.
class HandMask : public PointerTest {
protected:
    HandMask() { RegisterTutorial(registry); }

    // The extra fields are pasted straight after "fullBackground", so they must begin with a
    // comma. The hand starts inactive, which leaves its first showing to the test.
    void ShowHand(std::string_view handFields) {
        Show(fmt::format(R"({{"name": "UI", "components": {{"Canvas": {{}}}}, "children": [
            {{"name": "Full", "rect": "fill", "active": false, "components": {{"Image": {{}}}}}},
            {{"name": "Dark", "rect": [10, 10], "components": {{"Cutout": {{}}}}}},
            {{"name": "Cell", "position": [200, -100], "rect": [120, 80], "components": {{"Image": {{}}}}}},
            {{"name": "Hand", "active": false, "rect": [60, 60],
              "components": {{"HandMaskUI": {{"blackBackground": "@Dark", "fullBackground": "@Full"{}}}}},
              "children": [{{"name": "Tip", "position": [-300, 150], "rect": [20, 20]}}]}}]}})",
                         handFields));
        Frames();
    }
    Rect Place(std::string_view path) { return ScreenRect(*At(fmt::format("UI/{}", path))->Rectangle()); }
    void SetShown(std::string_view path, bool shown) {
        At(fmt::format("UI/{}", path))->SetActive(shown);
        Frames();
    }
};

TEST_F(HandMask, WithoutATargetItIsSquareAndCentredOnTheHandsFirstChild) {
    ShowHand(R"(, "sizeMultiplier": 0.5)");
    // Measured before the hand is shown, so that the mask is compared with where the tip stood
    // beforehand.
    const Vec2 tip = Place("Hand/Tip").Center();
    SetShown("Hand", true);
    EXPECT_LT(glm::distance(Place("Dark").Center(), tip), 0.5f);
    EXPECT_LT(glm::distance(Place("Dark").size, Vec2{175, 175}), 0.5f);
    EXPECT_FALSE(At("UI/Full")->ActiveSelf());
    SetShown("Hand", false);
    EXPECT_FALSE(At("UI/Dark")->ActiveSelf());
    EXPECT_TRUE(At("UI/Full")->ActiveSelf());
}

TEST_F(HandMask, ItKeepsToWhereItsTargetWasButTakesItsNewSizeAtEachShowing) {
    ShowHand(R"(, "specificRect": "@Cell")");
    const Vec2 cell = Place("Cell").Center();
    SetShown("Hand", true);
    SetShown("Hand", false);
    At("UI/Cell")->SetAnchoredPosition({-200, 100});
    // The mask is 1.25 times its target: 200 by 100 gives 250 by 125, where the old 120 by 80
    // would give 150 by 100. The centre stays at the cell's first place although the cell has
    // moved.
    At("UI/Cell")->Rectangle()->SetSize({200, 100});
    SetShown("Hand", true);
    EXPECT_LT(glm::distance(Place("Dark").Center(), cell), 0.5f);
    EXPECT_LT(glm::distance(Place("Dark").size, Vec2{250, 125}), 0.5f);
    EXPECT_GT(Place("Hand").Center().x, cell.x);
    EXPECT_LT(Place("Hand").Center().y, cell.y);
}

TEST_F(HandMask, AtTheFinalStepItLetsGoOfTheFullBackgroundAfterItsFirstShowing) {
    ShowHand(R"(, "tutorialFinalStep": true)");
    SetShown("Hand", true);
    SetShown("Hand", false);
    // Without the final-step field, hiding the hand turns the full background on; here it must
    // stay off.
    EXPECT_FALSE(At("UI/Full")->ActiveSelf());
}

}  // namespace
