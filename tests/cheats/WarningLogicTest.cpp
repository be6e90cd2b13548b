/*
 * Lays out a question panel from JSON and works it by pointer, checking its texts, which buttons
 * show and which actions run. The panel starts inactive; a test sets texts and actions, calls
 * ShowWarning and lets frames pass before it presses anything. The two counters record which
 * action ran and how often.
 */
#include "app/Launch.h"
#include "cheats/popup/WarningLogic.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "support/PointerTest.h"
#include "ui/localization/LocalizeMarrowText.h"

namespace {

/// A question panel built from the kit, as a section lays one out.
class Warning : public PointerTest {
protected:
    // The layout in SetUp names these components and extends kit pieces, so types and asset roots
    // must be in place first.
    Warning() {
        assetRoots = AssetRoots();
        registry.Add<LocalizeMarrowTextCanvas, WarningLogic>();
    }

    void SetUp() override {
        Show(R"({"name": "UI", "components": {"Canvas": {}}, "children": [
                   {"name": "Ask", "active": false, "rect": "fill",
                    "components": {"WarningLogic": {"message": "@Message:Text", "yes": "@Yes:Button", "no": "@No:Button"}},
                    "children": [
                      {"name": "Message", "extends": "Kit/Label", "position": [0, 100]},
                      {"name": "Yes", "extends": "Kit/Button", "position": [-150, 0]},
                      {"name": "No", "extends": "Kit/Button", "position": [150, 0]}]}]})");
        warning = At("UI/Ask")->GetComponent<WarningLogic>();
    }

    // Asks about the panel itself when no path is given. A button inside a closed panel counts as
    // not shown.
    bool Shows(const std::string& path = "") {
        return At(path.empty() ? "UI/Ask" : "UI/Ask/" + path)->ActiveInHierarchy();
    }
    std::string Label(const std::string& button) {
        return At("UI/Ask/" + button + "/Label")->GetComponent<Text>()->text;
    }
    // Taps the middle of the button on screen, so the press takes the pointer's route instead of
    // calling the action directly.
    void Press(const std::string& button) { Tap(ScreenRect(*At("UI/Ask/" + button)->Rectangle()).Center()); }

    Ref<WarningLogic> warning;
    int yes = 0;
    int no = 0;
};

TEST_F(Warning, AnEmptyOptionHidesItsButtonAndAPressRunsTheActionThenCloses) {
    warning->SetTexts("Delete the snapshot?", "Delete", "");
    warning->SetCallBacks([this] { ++yes; });
    warning->ShowWarning();
    Frames();
    EXPECT_TRUE(Shows());
    EXPECT_EQ(At("UI/Ask/Message")->GetComponent<Text>()->text, "Delete the snapshot?");
    EXPECT_EQ(Label("Yes"), "Delete");
    EXPECT_FALSE(Shows("No"));

    Press("Yes");
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(Shows());

    // Shown again without new actions, a press only closes it.
    warning->ShowWarning();
    Frames();
    Press("Yes");
    // The first press used up the action, so the count stays at 1.
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(Shows());
}

TEST_F(Warning, NewActionsReplaceTheOldOnesOnBothButtons) {
    warning->SetTexts("Restore?", "Yes", "No");
    // Steps of 10 tell the old actions from the new: had both run, the count would be 11 instead
    // of 1.
    warning->SetCallBacks([this] { yes += 10; }, [this] { no += 10; });
    warning->SetCallBacks([this] { ++yes; }, [this] { ++no; });
    warning->ShowWarning();
    Frames();
    EXPECT_EQ(Label("No"), "No");
    Press("No");
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(Shows());
}

}  // namespace
