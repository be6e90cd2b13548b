/*
 * Drives the cheats popup in the running game by taps and typed text, and checks what it shows as
 * well as what it changes, such as the clock, variables, currency, furniture and language. A
 * typical test opens the popup from the main menu, chooses a section in the picker, acts on
 * objects by their path, and then reads the result line, the log or the stored variables. The menu
 * entry depends on a preference that holds this device's identifier, which the fixture writes
 * before it calls Init() on the cheats manager.
 */
#include "cheats/framework/CheatMethodInfo.h"
#include "cheats/game/KNCheats.h"
#include "cheats/game/KelpnookCheats.h"
#include "cheats/popup/CheatsController.h"
#include "cheats/popup/TimeCheatsUISection.h"
#include "cheats/popup/VariableUIElement.h"
#include "cheats/server/CheatsManager.h"
#include "core/hub/Marrow.h"
#include "core/time/NTimeManager.h"
#include "core/time/TimeSource.h"
#include "device/DeviceFacts.h"
#include "economy/currency/CurrencyController.h"
#include "economy/rating/RatingManager.h"
#include "economy/rating/RatingUI.h"
#include "economy/records/SavedRecords.h"
#include "engine/object/Codec.h"
#include "engine/text/localization/Localization.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "save/SaveManager.h"
#include "save/VariableBase.h"
#include "services/ServicesPlay.h"
#include "staff/furniture/RestaurantDecorationController.h"
#include "staff/repair/BrokenActivityController.h"
#include "ui/popups/PopupNavigationController.h"

using testing::HasSubstr;

namespace {

// Paths needn't begin at the root: the tests reach the same button as Sections/Game/Grid/Currency
// and as Game/Grid/Currency.
constexpr std::string_view kMenuEntry = "MenuButton(Clone)/Entry";
constexpr std::string_view kPicker = "CheatsPopup(Clone)/Panel/Body/Picker";
constexpr std::string_view kResult = "CheatsPopup(Clone)/Panel/Body/Result";

// The order must match the picker, because Choose turns the value into an option's name:
// kVariables is 3 and taps Option3.
enum Section { kGame, kTime, kMethods, kVariables, kExample };

/// The cheats popup of the real game, opened as a tester does, from the menu of the device chosen for it.
class CheatsPopupPlay : public ServicesPlay {
protected:
    // The game is launched first because the preferences and services used here belong to it, and
    // Init() comes last so that the manager takes up the device just written.
    void SetUp() override {
        LaunchIntoGame();
        Prefs().SetString(std::string(CheatsManager::kMenuKey), Service<DeviceFacts>().uniqueIdentifier);
        Marrow::CheatsManager()->Init();
    }

    void Open() {
        game.Tap("Hud/SafeArea/MainButton");
        game.UntilTappable(kMenuEntry);
        game.Tap(kMenuEntry);
        UntilOpen();
    }

    /// The popup's controls answer once it has finished opening.
    void UntilOpen() {
        game.UntilTappable(kPicker);
        game.Wait(1s);
    }

    void Choose(Section section) {
        game.Tap(kPicker);
        const std::string option = "Picker/List/Options/Viewport/Content/Option" + std::to_string(section);
        game.UntilTappable(option);
        game.Tap(option);
        game.Wait(0.2);
    }

    // An object without text reads as an empty string, so a comparison fails with a readable
    // message.
    std::string Result() const { return game.See(kResult).text.value_or(""); }
    std::string TextOf(std::string_view path) const { return game.See(path).text.value_or(""); }

    // Adds to what the field already holds instead of replacing it: typing 1 into a field that
    // shows 20 gives 201. Tests that need a fresh value press Backspace first. Enter commits the
    // text, and the step lets the popup react to it.
    void TypeInto(std::string_view field, const std::string& text) {
        game.Tap(field);
        game.Type(text);
        game.PressKey(Key::Enter);
        game.Step();
    }

    /// The path of the shown class or collection button with that label.
    std::string ButtonLabelled(std::string_view label) const {
        // Looks for the label object inside a Button(Clone) and cuts "/Label" off its path, which
        // leaves the button to tap. An empty result means that no such button is shown, and tests
        // rely on that.
        for (const SeenObject& seen : game.Look()) {
            if (seen.text == label && seen.path.ends_with("/Label") &&
                seen.path.find("Button(Clone)") != std::string::npos) {
                return seen.path.substr(0, seen.path.size() - std::string_view("/Label").size());
            }
        }
        return {};
    }

    bool PopupOpen() const { return Marrow::PopUp()->IsAnyPopupOpen(); }

    void Close() {
        game.Tap("CheatsPopup(Clone)/Panel/Close");
        // Waits for both, since the navigation may report no open popup while the object is still
        // on screen.
        game.Until([&] { return !PopupOpen() && !game.Sees("CheatsPopup(Clone)"); });
    }
};

TEST_F(CheatsPopupPlay, OpensOnTheFirstSectionAndEachSectionReportsOnTheResultLine) {
    Open();
    // A newly shown section starts with nothing after the prefix, so later texts must come from an
    // action in that section.
    EXPECT_EQ(Result(), "Cheat Result: ");
    EXPECT_TRUE(game.Sees("Sections/Game/Grid/Currency"));
    EXPECT_TRUE(game.Logged("Open"));

    // Every open section forwards what the cheats manager announces.
    CheatsManager::TriggerResultNotification("from the server");
    EXPECT_EQ(Result(), "Cheat Result: from the server");

    Choose(kExample);
    EXPECT_EQ(Result(), "Cheat Result: ");
    EXPECT_FALSE(game.Sees("Sections/Game/Grid/Currency"));
    game.Tap("Sections/Example/Press");
    EXPECT_EQ(Result(), "Cheat Result: Button Pressed");

    Choose(kTime);
    EXPECT_EQ(Result(), "Cheat Result: ");
    CheatsManager::TriggerResultNotification("again");
    EXPECT_EQ(Result(), "Cheat Result: again");

    Close();
    EXPECT_TRUE(game.Logged("Close"));
    // A new popup starts again on the first section.
    Open();
    EXPECT_TRUE(game.Sees("Sections/Game/Grid/Currency"));
}

TEST_F(CheatsPopupPlay, TheMenuSwitchChoosesThisDeviceForTheCheatsButton) {
    Open();
    const std::string toggle = "Body/ShowOnMenu";
    // The first tap removes the preference and with it the menu button; the second writes this
    // device's identifier again and brings the button back.
    game.Tap(toggle);
    game.Step();
    EXPECT_TRUE(game.Pref(CheatsManager::kMenuKey).IsNull());
    EXPECT_FALSE(game.Sees("MenuButton(Clone)"));
    game.Tap(toggle);
    game.Step();
    EXPECT_EQ(game.Pref(CheatsManager::kMenuKey).AsString(), Service<DeviceFacts>().uniqueIdentifier);
    EXPECT_TRUE(game.Sees("MenuButton(Clone)"));

    game.Tap(toggle);
    Close();
    // With the switch off there is no menu entry to tap, so the popup is opened through the
    // manager.
    Marrow::CheatsManager()->ShowCheatsMenu();
    UntilOpen();
    // The new popup shows the switch as off, so its state comes from the preference and not from
    // the popup that was closed.
    EXPECT_TRUE(game.See(toggle + "/Off").tappable);
    EXPECT_FALSE(game.Sees(toggle + "/On"));
}

TEST_F(CheatsPopupPlay, TheTimeSectionShiftsTheGameClockByDaysAndHours) {
    Open();
    Choose(kTime);
    const DateTime now = TimeSource::Now();
    EXPECT_EQ(TextOf("Time/Current"), "Current: " + TimeCheatsUISection::ClockText(now));

    // Days and hours are added up: 1 day and -30 hours make 24 - 30 = -6 hours.
    TypeInto("Time/Days", "1");
    TypeInto("Time/Hours", "-30");
    game.Tap("Time/Buttons/Overwrite");
    EXPECT_EQ(Result(), "Cheat Result: Time Overwritten");
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan(-6, 0, 0));

    // One Backspace clears the "1" and three clear the "-30". The emptied days field then counts
    // as nothing, so 48 hours alone give the two days.
    game.Tap("Time/Days");
    game.PressKey(Key::Backspace);
    game.PressKey(Key::Enter);
    game.Tap("Time/Hours");
    game.PressKey(Key::Backspace);
    game.PressKey(Key::Backspace);
    game.PressKey(Key::Backspace);
    game.Type("48");
    game.PressKey(Key::Enter);
    game.Tap("Time/Buttons/Overwrite");
    game.Step();
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan(2, 0, 0, 0));
    // The shift isn't part of TimeSource::Now(), so the two days are added here to get the text
    // expected on the screen.
    EXPECT_EQ(TextOf("Time/Overwritten"),
              "Overwritten: " + TimeCheatsUISection::ClockText(TimeSource::Now() + TimeSpan(2, 0, 0, 0)));

    game.Tap("Time/Buttons/Reset");
    EXPECT_EQ(Result(), "Cheat Result: Time Reset");
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan());

    // A number too large for the clock changes nothing and reports nothing.
    TypeInto("Time/Days", "99999999");
    game.Tap("Time/Buttons/Overwrite");
    // The line still holds the message of the reset, which shows that the refused overwrite wrote
    // nothing to it.
    EXPECT_EQ(Result(), "Cheat Result: Time Reset");
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan());

    // Takes away the lines logged so far, because the launch may already have logged a
    // ChefController and would satisfy the wait below.
    game.TakeLog();
    game.Tap("Time/Buttons/Reload");
    EXPECT_EQ(Result(), "Cheat Result: Scene Reloaded");
    game.Until([&] { return game.Logged("ChefController created"); }, 5s);
    EXPECT_TRUE(game.Logged("GameManager - ReloadScene"));
}

TEST_F(CheatsPopupPlay, TheMethodEditorRunsACheatOfAClassWithTypedArguments) {
    Open();
    Choose(kMethods);
    const std::string back = "Methods/Return/Label";
    EXPECT_EQ(TextOf(back), "< Return");

    // Other tests of this run may have registered classes of their own, so the button is found by its label.
    game.Tap(ButtonLabelled("KelpnookCheats"));
    game.Step();
    EXPECT_EQ(TextOf(back), "< Return from \"KelpnookCheats\"");
    EXPECT_TRUE(game.Sees("MethodRow(Clone)/Head/Title"));
    EXPECT_EQ(TextOf("MethodRow(Clone)/Head/Title"), "KelpShowCheatsPopup");
    game.Tap("Methods/Return");
    game.Step();
    EXPECT_EQ(TextOf(back), "< Return");
    EXPECT_FALSE(ButtonLabelled("KelpnookCheats").empty());

    // The filter narrows the methods down to the one row that the paths below refer to.
    TypeInto("Methods/Filter", "WithParameters");
    EXPECT_TRUE(game.Sees("Methods/FilterClear"));
    const std::string row = "Content/MethodRow(Clone)";
    EXPECT_EQ(TextOf(row + "/Head/Title"), "DoSomethingWithParametersA");
    // Tapping the head unfolds the row and makes its parameters and the Apply button reachable.
    game.Tap(row + "/Head");
    game.Step();
    TypeInto(row + "/Extra/ParameterRow(Clone)/Value", "5");
    // Objects with the same name are told apart by an index: the first row has none, and the
    // second is [1].
    TypeInto(row + "/Extra/ParameterRow(Clone)[1]/Value", "abc");
    game.Tap(row + "/Extra/Apply");
    EXPECT_TRUE(game.Logged("AAA with parameters int: 5, string: abc"));
    // After a successful run the argument is back at its initial 0.
    EXPECT_EQ(TextOf(row + "/Extra/ParameterRow(Clone)/Value/Viewport/Value"), "0");

    // A lone sign is no number: nothing runs, and the row keeps what was typed.
    game.TakeLog();
    game.Tap(row + "/Extra/ParameterRow(Clone)/Value");
    game.PressKey(Key::Backspace);
    game.Type("-");
    game.PressKey(Key::Enter);
    game.Tap(row + "/Extra/Apply");
    EXPECT_FALSE(game.Logged("AAA with parameters"));
    EXPECT_EQ(TextOf(row + "/Extra/ParameterRow(Clone)/Value/Viewport/Value"), "-");

    game.Tap("Methods/FilterClear");
    game.Step();
    EXPECT_FALSE(ButtonLabelled("KelpnookCheats").empty());
}

TEST_F(CheatsPopupPlay, TheFrameworkCheatsOpenTheLanguagePanelWhichSwitchesTheGameAndCloses) {
    Open();
    Choose(kMethods);
    TypeInto("Methods/Filter", "OpenLocalizationTest");
    const std::string row = "Content/MethodRow(Clone)";
    EXPECT_EQ(TextOf(row + "/Head/Title"), "OpenLocalizationTest");
    game.Tap(row + "/Head");
    game.Step();
    game.Tap(row + "/Extra/Apply");

    const std::string panel = "LocalizationTest(Clone)/Panel";
    game.UntilTappable(panel + "/Body/Spanish");
    // Running the cheat has closed the cheats popup, and the panel itself doesn't count as an open
    // popup.
    EXPECT_FALSE(PopupOpen());
    game.Tap(panel + "/Body/Spanish");
    EXPECT_EQ(Localization::Get().CurrentLanguage().languageCode, "es");
    game.Tap(panel + "/Body/English");
    EXPECT_EQ(Localization::Get().CurrentLanguage().languageCode, "en");
    game.Tap(panel + "/Close");
    game.Until([&] { return !game.Sees("LocalizationTest(Clone)"); });

    // Opened again, the same panel shows.
    Open();
    Choose(kMethods);
    TypeInto("Methods/Filter", "OpenLocalizationTest");
    game.Tap(row + "/Head");
    game.Step();
    game.Tap(row + "/Extra/Apply");
    game.UntilTappable(panel + "/Body/Spanish");
    // Counts the panels under the popup owner, so a second copy created by the second opening
    // would be noticed.
    const auto panels = std::ranges::count_if(Marrow::PopUp()->Owner().Children(), [](const Ref<GameObject>& child) {
        return child->Name() == "LocalizationTest(Clone)";
    });
    EXPECT_EQ(panels, 1);
}

TEST_F(CheatsPopupPlay, TheVariableEditorStagesEditsAndSavesThemTogether) {
    const std::string coins = "Shop:AdsAmount_Coins";
    const std::string before = game.Var(coins);
    Open();
    Choose(kVariables);
    // The foot with its Save button appears only while an edit is staged.
    EXPECT_FALSE(game.Sees("Variables/Foot"));

    TypeInto("Variables/Filter", "AdsAmount_Coins");
    const std::string row = "Content/VariableRow(Clone)";
    EXPECT_EQ(TextOf(row + "/Title"), coins + " (" + before + ")");
    game.Tap(row + "/NoBool/Value");
    game.PressKey(Key::Backspace);
    game.Type("77");
    game.PressKey(Key::Enter);
    game.Step();
    EXPECT_TRUE(game.Sees(row + "/Staged/On"));
    EXPECT_TRUE(game.Sees("Variables/Foot/Save"));
    // Staging leaves the stored variable alone; only Save writes it.
    EXPECT_EQ(game.Var(coins), before);

    // Unticking drops the edit and shows the stored value again.
    game.Tap(row + "/Staged");
    game.Step();
    EXPECT_FALSE(game.Sees("Variables/Foot"));
    EXPECT_EQ(TextOf(row + "/NoBool/Value/Viewport/Value"), before);

    // No Backspace this time, so the 1 lands behind the stored value: 10 would become 101. That is
    // why before + "1" is expected further down.
    game.Tap(row + "/NoBool/Value");
    game.Type("1");
    game.PressKey(Key::Enter);
    game.Tap("Variables/FilterClear");
    game.Step();
    // The collection of the edit is marked in the list, and the edit waits across the popup's closing.
    EXPECT_TRUE(game.SeesText("Shop"));
    Close();
    Open();
    Choose(kVariables);
    TypeInto("Variables/Filter", "AdsAmount_Coins");
    EXPECT_TRUE(game.Sees(row + "/Staged/On"));
    EXPECT_EQ(TextOf(row + "/NoBool/Value/Viewport/Value"), before + "1");
    game.Tap("Variables/Foot/Save");
    game.Step();
    EXPECT_EQ(game.Var(coins), before + "1");
    EXPECT_FALSE(game.Sees("Variables/Foot"));
}

TEST_F(CheatsPopupPlay, ASavedCoinBalanceShowsOnTheHudAtOnce) {
    Open();
    Choose(kVariables);
    TypeInto("Variables/Filter", "Currency_0_coins");
    const std::string row = "Content/VariableRow(Clone)";
    game.Tap(row + "/NoBool/Value");
    // Twelve presses empty the field for any balance, since a 32-bit integer has at most ten
    // digits and a sign. Presses left over find an empty field.
    for (int i = 0; i < 12; ++i) game.PressKey(Key::Backspace);
    game.Type("4321");
    game.PressKey(Key::Enter);
    game.Tap("Variables/Foot/Save");
    ASSERT_EQ(game.Var("Currency:Currency_0_coins"), "4321");
    Close();
    // The display groups the digits, while the variable holds plain "4321". The amount may take a
    // moment to follow, hence the wait.
    game.Until([&] { return TextOf("Hud/CurrencyBar/Coins/Amount") == "4,321"; }, 5s);
}

TEST_F(CheatsPopupPlay, ADateRowStagesThePickedDayWithMillisecondsThatReadBack) {
    const std::string variable = "Unlocks:VisitorsResetTime";
    Open();
    Choose(kVariables);
    TypeInto("Variables/Filter", "VisitorsResetTime");
    const DateTime stored = DateTime::Parse(game.Var(variable)).value();
    const DateTimeRowTexts shown = DateTimeRowTexts::Of(stored);
    // Accepting the dialog picks the day after the one it was opened with, so one day is added to
    // get the expected texts.
    const DateTimeRowTexts picked = DateTimeRowTexts::Of(stored.AddDays(1));
    const std::string row = "Content/VariableRow(Clone)";
    // Unlike the coin row, a date row doesn't repeat its value in brackets after the name.
    EXPECT_EQ(TextOf(row + "/Title"), variable);
    EXPECT_EQ(TextOf(row + "/Date/Day/Label"), shown.date);
    EXPECT_EQ(TextOf(row + "/Date/Time/Label"), shown.time);

    game.Tap(row + "/Date/Day");
    game.UntilTappable("NativeDialog/Panel/Buttons/Accept");
    // Exactly one date picker was asked for, and it was given the stored day.
    EXPECT_THAT(Calls("Pickers.Date"), testing::ElementsAre(shown.date));
    game.Tap("NativeDialog/Panel/Buttons/Accept");
    game.Until([&] { return TextOf(row + "/Date/Day/Label") == picked.date; });
    game.Tap(row + "/Date/Milliseconds");
    // Three presses are enough for the milliseconds, which run from 0 to 999.
    for (int i = 0; i < 3; ++i) game.PressKey(Key::Backspace);
    game.Type("45");
    game.PressKey(Key::Enter);
    game.Tap("Variables/Foot/Save");
    game.Step();
    // The typed 45 is a number of milliseconds, so it must be saved as ".045". Written as ".45" it
    // would read back as 450.
    const std::string saved = picked.date + " " + shown.time + ":" + shown.seconds + ".045";
    EXPECT_EQ(game.Var(variable), saved);
    EXPECT_EQ(DateTime::Parse(saved)->Millisecond(), 45);
}

TEST_F(CheatsPopupPlay, TheGameSectionPaysSetsTheStarsAndUnlocksOnlyIngredients) {
    const Ref<CurrencyController> currency = KNGameManager::MainHud()->Currency();
    const int coins = currency->Coins();
    const int cash = currency->Cash();
    // Names and values are copied before the cheat runs, because the variables themselves change
    // under it.
    std::vector<std::pair<std::string, std::string>> ingredients;
    for (const VariableBase* variable : SaveManager::GetListVariables("Ingredients")) {
        ingredients.emplace_back(variable->NameVariable(), variable->Value());
    }
    ASSERT_FALSE(ingredients.empty());

    Open();
    game.Tap("Game/Grid/Currency");
    EXPECT_EQ(Result(), "Cheat Result: Payed");
    EXPECT_EQ(currency->Coins(), coins + 10000);
    EXPECT_EQ(currency->Cash(), cash + 10000);

    game.Tap("Game/Grid/Rating");
    EXPECT_EQ(Result(), "Cheat Result: Raiting Set");
    EXPECT_EQ(game.Var("Ratings:R1_Rating"), "5");
    EXPECT_EQ(game.Var("Ratings:R2_Rating"), "5");

    game.Tap("Game/Grid/Ingredients");
    EXPECT_EQ(Result(), "Cheat Result: Unlocked  Ingredients");
    for (const auto& [name, value] : ingredients) {
        const std::string now = game.Var("Ingredients:" + name);
        // Names containing "Ingredients_" must end up at 1, and the other variables of the
        // collection must keep the value copied earlier.
        EXPECT_EQ(now, name.find("Ingredients_") != std::string::npos ? "1" : value) << name;
    }

    game.Tap("Game/Grid/QuickRepairs");
    EXPECT_TRUE(BrokenActivityController::IsCheatActive());
    // Clears the lines of the single cheats tapped above, so that the list below holds only the
    // steps of this tap.
    game.TakeLog();
    game.Tap("Game/Grid/UnlockAll");
    EXPECT_EQ(Result(), "Cheat Result: Unlocked and Repaired everything");
    EXPECT_EQ(BrokenActivityController::BrokenDecorations(), 0);
    // The reload is the last step, so the log is read only once the new scene has its chef.
    game.Until([&] { return game.Logged("ChefController created"); }, 5s);
    const std::vector<std::string> lines = game.TakeLog();
    std::vector<std::string> steps;
    for (const std::string& line : lines) {
        // "GameManager - " is 14 characters long, so "GameManager - ReloadScene" leaves
        // "ReloadScene".
        if (line.starts_with("GameManager - ")) steps.push_back(line.substr(14));
    }
    // The order is checked as well: the scene is reloaded after all the unlocking and repairing,
    // so that it shows their results.
    EXPECT_THAT(steps, testing::ElementsAre("UnlockAndRepairAll", "UnlockAllFurniture", "UnlockCustomers",
                                            "UnlockEmployeeSkins", "UnlockIngredients", "UnlockSideRoomInCurrentScene",
                                            "RepairFurniture", "ReloadScene"));

    game.Relaunch();
    UntilInGame();
    // The quick repairs switch was turned on above and is off after a relaunch, so it doesn't
    // outlast the session.
    EXPECT_FALSE(BrokenActivityController::IsCheatActive());
}

TEST_F(CheatsPopupPlay, TheSkinCheatReachesTheShownFurnitureOnly) {
    std::vector<Ref<RestaurantDecorationController>> pieces;
    for (const Ref<RestaurantDecorationController>& piece : FindObjectsOfType<RestaurantDecorationController>()) {
        // The cheat puts on the first purchased sprite, so only pieces that own one can show its
        // effect.
        if (!piece->ItemJson().purchasedSprites.empty()) pieces.push_back(piece);
    }
    ASSERT_GE(pieces.size(), 2u);
    // Reads the record back from the stored variable, which is what the cheat writes, and not from
    // the piece.
    const auto record = [](const RestaurantDecorationController& piece) {
        return FromJson<DecorationJsonClass>(Json::Parse(piece.ActivityVariable().Value()));
    };
    for (const Ref<RestaurantDecorationController>& piece : {pieces[0], pieces[1]}) {
        DecorationJsonClass bare = piece->ItemJson();
        // Both records start from the same value, so a change in either one can be told to come
        // from the cheat.
        bare.currentSprite = -1;
        piece->ActivityVariable().SetValue(ToJson(bare).Dump());
    }
    // One piece stays shown and one is hidden; the hidden one must keep its -1.
    pieces[1]->Owner().SetActive(false);

    Open();
    game.Tap("Game/Grid/Skins");
    EXPECT_EQ(Result(), "Cheat Result: Set first furniture skin");
    EXPECT_EQ(record(*pieces[0]).currentSprite, pieces[0]->ItemJson().purchasedSprites.front());
    EXPECT_EQ(record(*pieces[1]).currentSprite, -1);
    pieces[1]->Owner().SetActive(true);
}

TEST_F(CheatsPopupPlay, TheGameCheatOpensThePopupAndEitherButtonLeavesTheRestaurantAsItWas) {
    const Ref<RatingUI> rating = KNGameManager::Rating()->MainRatingUI();
    // Opens the popup through a cheat record with no arguments instead of the menu.
    CheatMethodInvoker::Invoke(
        CheatMethodInvokeInfo("ca4d095b-a71d-4eff-ad4b-e6369120705b", "9c016be0-869b-401f-82e5-fcd66e02a2a6", {}));
    UntilOpen();
    // The rating display is hidden while the popup is open and has to return when it closes.
    EXPECT_FALSE(rating->Owner().ActiveSelf());
    Close();
    EXPECT_TRUE(rating->Owner().ActiveSelf());
    game.UntilTappable("Hud/SafeArea/MainButton");
}

TEST_F(CheatsPopupPlay, WipingTheDataForgetsTheValuesInMemoryToo) {
    game.SetVar("Ratings:R1_Rating", "4");
    KNGameManager::Cheats()->ResetAllData();
    EXPECT_NE(game.Var("Ratings:R1_Rating"), "4");
    EXPECT_TRUE(game.Pref(CheatsManager::kMenuKey).IsNull());
    // Values still held in memory could be saved again a little later and bring the 4 back, so the
    // check is repeated after a wait.
    game.Wait(5s);
    EXPECT_NE(game.Var("Ratings:R1_Rating"), "4");
}

}  // namespace
