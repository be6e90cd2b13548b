/*
 * Plays the device services in the harbour scene and looks at what the player would see or what
 * would leave the game. Dialogs and toasts are drawn as scene objects, so they are tapped and read
 * like other interface parts. Calls to the outside go to StandIns, which records them and can be
 * told how to answer. Some tests change the data folder directly to see how saving and settings
 * respond.
 */
#include "device/Clipboard.h"
#include "device/DeviceFacts.h"
#include "device/Links.h"
#include "device/NativeDialogs.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "device/StandIns.h"
#include "engine/Time.h"
#include "engine/base/Files.h"
#include "engine/object/AppState.h"
#include "engine/scene/Scenes.h"
#include "support/PlayTest.h"

namespace {

using testing::ElementsAre;

class DevicePlay : public PlayTest {
protected:
    void SetUp() override {
        UseFixture("harbour");
        Launch("Harbour");
    }

    // Builds a dialog button that notes its label when chosen, so the list shows both the answers
    // and their order.
    NativeDialog::Choice Choice(const std::string& label) {
        return {label, [this, label] { chosen.push_back(label); }};
    }

    std::vector<std::string> chosen;
};

TEST_F(DevicePlay, DialogsComeOneAtATimeAndBlockTheGame) {
    // Dialogs must still appear and answer while game time is stopped.
    Time::SetScale(0);
    Service<NativeDialogs>().Show({"Start again?", "Your restaurants will be lost.", Choice("Yes"), Choice("No")});
    Service<NativeDialogs>().Show({"", "The game will now close.", Choice("Ok")});
    // Loading the scene again must not take the open dialog or the waiting one with it.
    Scenes::Get().Load("Harbour");
    game.UntilTappable("Decline");
    EXPECT_FALSE(game.See("Open Shop").tappable);
    EXPECT_FALSE(game.SeesText("will now close"));

    // Escape must not answer the dialog; the No below has to come from the tap, and just once.
    game.PressKey(Key::Escape);
    game.Tap("Decline");
    game.Until([&] { return game.SeesText("will now close"); });
    // The second dialog has a single choice, so it shows no button to decline.
    EXPECT_FALSE(game.Sees("Decline"));
    game.Tap("Accept");
    EXPECT_THAT(chosen, ElementsAre("No", "Ok"));
    EXPECT_TRUE(game.See("Open Shop").tappable);
}

TEST_F(DevicePlay, ACancelledDialogDeclinesUnseen) {
    Service<StandIns>().Tell("Dialogs", Outcome::Cancel);
    Service<NativeDialogs>().Show({"Sure?", "", Choice("Yes"), Choice("No")});
    game.Step();
    // Cancelling runs the second choice, as if the player had declined.
    EXPECT_THAT(chosen, ElementsAre("No"));
    EXPECT_FALSE(game.Sees("NativeDialog"));
}

TEST_F(DevicePlay, ToastsTakeTurnsAndGoByThemselves) {
    Service<NativeDialogs>().ShowToast("first");
    Service<NativeDialogs>().ShowToast("second", ToastLength::Long);
    // Looks at 1.5, 3 and 4.5 seconds. The short toast is gone by the second look, and the long
    // one lasts through the third but not until 6 seconds.
    for (const char* expected : {"first", "second", "second"}) {
        game.Wait(1.5s);
        EXPECT_EQ(game.See("NativeToast/Band/Message").text, expected);
    }
    game.Wait(1.5s);
    EXPECT_FALSE(game.Sees("NativeToast"));
}

TEST_F(DevicePlay, ThePlayerIsToldWhenSavingFails) {
    std::filesystem::remove_all(DataPath());
    // A plain file now stands where the folder was, so the next save has nowhere to write. The
    // function returns an error, so false means that the write succeeded.
    ASSERT_FALSE(WriteFileAtomically(DataPath(), "no longer a folder"));
    Prefs().SetInt("coins", 1);
    game.Until([&] { return game.SeesText("Cannot save the game"); });
}

TEST_F(DevicePlay, OnlyWebMailAndStoreAddressesOpen) {
    // Refused are another scheme, an option, a bare path, empty text and a web address with a line
    // break in it.
    for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", "", "https://a.example/\nb"}) {
        EXPECT_FALSE(Service<Links>().Open(address)) << address;
    }
    EXPECT_TRUE(Service<Links>().Open("mailto:help@a.example?subject=$(hi)"));
    // The address arrives unchanged, with its shell characters as plain text, and the refused ones
    // left no call behind.
    EXPECT_THAT(Service<StandIns>().Calls("Links.Open"), ElementsAre("mailto:help@a.example?subject=$(hi)"));
}

TEST_F(DevicePlay, WhatIsCopiedStaysOutOfTheLog) {
    Service<Clipboard>().SetText("secret");
    EXPECT_EQ(Service<Clipboard>().Text(), "secret");
    // The log names the call but leaves out the copied text.
    EXPECT_TRUE(game.Logged("outside: Clipboard.Set"));
    EXPECT_FALSE(game.Logged("secret"));
}

TEST_F(DevicePlay, TheDataFolderKeepsTheIdentifierAndOverridesSettings) {
    // Copied before the relaunch, to be compared with what the next session reports.
    const std::string identifier = Service<DeviceFacts>().uniqueIdentifier;
    // Written before the relaunch, whose new session must pick up the value.
    ASSERT_FALSE(WriteFileAtomically(DataPath() / "settings.json", R"({"someServer": "http://localhost:1"})"));
    game.Relaunch();
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Service<DeviceFacts>().uniqueIdentifier, identifier);
    EXPECT_EQ(Service<Settings>().Text("someServer"), "http://localhost:1");
}

}  // namespace
