/*
 * Checks the menus that a flowchart opens: which options appear and how they look, what a tap
 * runs, and when the menu closes. Open executes a block and gives the menu time to appear, Options
 * turns the buttons into short texts, and Picked reads the variable by which the fixture's blocks
 * tell which of them ran. The store tests also follow the coins.
 */
#include "dialogue/DialoguePlay.h"
#include "dialogue/menu/MenuDialogButton.h"
#include "engine/flowchart/dialogs/MenuDialog.h"
#include "engine/flowchart/dialogs/SayDialog.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

using testing::ElementsAre;

class MenuPlay : public DialoguePlay {
protected:
    void Open(std::string_view block) {
        chart->ExecuteBlock(block);
        game.Wait(0.4);
    }
    // The search gives an empty reference when no menu is open, which converts to false.
    static bool IsOpen() { return static_cast<bool>(FindObjectOfType<MenuDialog>()); }
    std::string Picked() const { return chart->GetStringVariable("picked"); }

    /// Each as "colour: label", with " = price" if it shows one.
    std::vector<std::string> Options() const {
        std::vector<std::string> options;
        for (const Ref<MenuDialogButton>& button : FindObjectsOfType<MenuDialogButton>()) {
            // The colour is what follows the first underscore of the sprite's name. Without an
            // underscore, find gives npos, npos + 1 wraps to 0 and the whole name is kept.
            const std::string sprite = button->GetComponent<Image>()->sprite->AssetName();
            const std::string price = button->Owner().Name() + "/Ammount/price";
            options.push_back(sprite.substr(sprite.find('_') + 1) + ": " + button->Title()->text +
                              (game.Sees(price) ? " = " + *game.See(price).text : ""));
        }
        return options;
    }
};

TEST_F(MenuPlay, AChoiceRunsItsBlockAndTheNextMenuStartsAfresh) {
    Open("Plain");
    EXPECT_TRUE(game.SeesText("Which way?"));
    EXPECT_THAT(Options(), ElementsAre("cream: Left, Ann", "gold: Right", "cream: Shut"));
    EXPECT_FALSE(chart->HasExecutingBlocks());
    // "Shut" is shown but cannot be chosen: the tap picks nothing and leaves the menu open for the
    // next one.
    game.Tap(game.See("Option2").rect.Center());
    EXPECT_EQ(Picked(), "");
    game.Tap("Option0");
    EXPECT_EQ(Picked(), "left");
    EXPECT_FALSE(IsOpen());

    Open("Plain");
    // The option chosen before is no longer offered.
    EXPECT_THAT(Options(), ElementsAre("gold: Right", "cream: Shut"));
    // Three buttons exist though two options show, and still a further option finds none free:
    // AddOption returns false and logs it.
    EXPECT_EQ(MenuDialog::GetMenuDialog()->CachedButtons().size(), 3u);
    EXPECT_FALSE(MenuDialog::GetMenuDialog()->AddOption("Extra", true, false, Callback<>(), nullptr));
    EXPECT_TRUE(game.Logged("Unable to add menu item, not enough buttons: Extra"));
}

TEST_F(MenuPlay, AMenuWithNothingToChooseClosesItself) {
    Open("NoChoice");
    EXPECT_FALSE(IsOpen());

    // This menu also has nothing to choose but stays until a dialog speaks; one frame later it is
    // gone.
    Open("NoChoiceYet");
    EXPECT_TRUE(IsOpen());
    NarrativeAssets::GetSayDialogue("Any")->Say({.text = "The menu would swallow the tap on this."});
    game.Step();
    EXPECT_FALSE(IsOpen());
}

TEST_F(MenuPlay, AStyledChoiceHoldsTheBackKeyOnlyWhileItsDialogueRuns) {
    Open("Styled");
    EXPECT_THAT(Options(), ElementsAre("teal: Watch a video", "cream: Chat", "gold: Pay = 1200", "plum: A treat = 5",
                                       testing::StartsWith("kelp: ")));
    EXPECT_EQ(game.See("Option1/Icon").sprite, "icons/chat");
    game.Tap("Option0");
    // The back key is off from the tap until the chosen block has ended, which the log line marks.
    EXPECT_FALSE(*PopupNavigationController::AllowBackButton);
    game.Until([&] { return game.Logged("Enable back button"); }, 2s);
    EXPECT_EQ(Picked(), "right");

    // This block is over before the guard can see it run.
    Open("Styled");
    // Drops the line logged by the first choice, so that the one found below belongs to this
    // choice.
    game.TakeLog();
    game.Tap("Option1");
    EXPECT_TRUE(game.Logged("Enable back button"));

    Open("Styled");
    game.Tap("Option3");
    EXPECT_FALSE(IsOpen());
}

TEST_F(MenuPlay, AStoreOffersWhatCanBeHadAndSellsOnlyForTheFullPrice) {
    // One coin short of the kite's 40: the tap runs the block for a failed sale and takes nothing.
    game.SetVar(kCoins, "39");
    Open("Stall");
    EXPECT_THAT(Options(), ElementsAre("gold: Paper kite - it flies = 40", "cream: Brass bell", "teal: Free",
                                       "gold: Polish = 7", "cream: Leave"));
    game.Tap("Option0");
    EXPECT_EQ(Picked(), "short");
    EXPECT_EQ(game.Var(kCoins), "39");

    // Exactly the price is enough, and leaves 0.
    game.SetVar(kCoins, "40");
    Open("Stall");
    game.Tap("Option0");
    EXPECT_EQ(Picked(), "bought");
    EXPECT_EQ(game.Var(kCoins), "0");

    Open("Stall");
    EXPECT_FALSE(game.SeesText("Paper kite"));
    game.Tap("Option3");
    EXPECT_FALSE(IsOpen());
}

TEST_F(MenuPlay, AConfiguredButtonReportsTheChoice) {
    std::string report;
    MenuDialogButton::onButtonPress->Add([&](const std::string& name, Flowchart&, Block&, const auto& parameters) {
        report = name;
        for (const auto& [key, value] : parameters) report += fmt::format(" {}={}", key, value.Value());
    });
    Open("Plain");
    FindObjectOfType<MenuDialogButton>()->ConfigMenuButton(
        {"", [&] { report += " called"; }, chart->FindBlock("Plain"), chart->FindBlock("Left"), "Well?"});
    // The wait comes back as TimeTaken=75 in the report.
    game.Wait(75);
    game.Tap("Option0");
    // "called" stands last because the report is assigned when the event fires and the button's
    // own callback appends to it afterwards. In the other order the assignment would wipe it out.
    EXPECT_EQ(report,
              "Menu_Plain Type=Normal Cost=0 TimeTaken=75 QuestionText=Well? ResponseText=Left, Ann TargetBlock=Left "
              "called");
    // The target block is named in the report but not run; the configured callback takes its
    // place.
    EXPECT_EQ(Picked(), "");
}

}  // namespace
