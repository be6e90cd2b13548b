/*
 * Plays signing in with the games account and checks what reaches the screen, the preferences and
 * the services. SignInPlay taps through the account screen of the full game, GamesAccountPlay
 * launches tiny scenes with only the managers in them, and MoxleyCloudPlay calls the cloud
 * operations directly. A returning player is set up before the launch from two parts, an account
 * file in the data folder and a preference. Answers come on later frames, so the tests let time
 * pass before they read a result.
 */
#include "core/hub/Marrow.h"
#include "device/DeviceFacts.h"
#include "device/backend/BackendSdk.h"
#include "device/games/GamesService.h"
#include "engine/base/Files.h"
#include "engine/input/Key.h"
#include "engine/widgets/Button.h"
#include "meta/hud/MainHudController.h"
#include "services/ServicesPlay.h"
#include "services/auth/AuthProvidersManager.h"
#include "services/auth/AuthViews.h"
#include "services/auth/MoxleyAuthenticationManager.h"
#include "services/auth/MoxleyManager.h"
#include "services/backend/CorbelManager.h"
#include "services/cloud/CloudManager.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr int kMinorAge = 12;

/// The account screen of the shipped game, opened from the settings as a player opens it.
class SignInPlay : public ServicesPlay {
protected:
    void LaunchCounting() {
        LaunchIntoGame();
        CountSuccesses();
    }

    void CountSuccesses() {
        // The handler is added to the manager of the running game, so this has to follow a launch,
        // and it counts only the successes after that point.
        Marrow::Corbel()->OnLoginSuccess.Add([this] { ++successes; });
    }

    void OpenAccount() {
        game.UntilTappable("MainButton");
        // The menu may still be open from an earlier visit, in which case the main button is left
        // alone.
        if (!game.Sees("Menu/Settings")) {
            game.Tap("MainButton");
            // The main button is locked for a time after a tap; the extra 0.05 s makes sure that
            // the lock has run out.
            game.Wait(MainHudController::kMainButtonLockSeconds + 0.05);
        }
        game.Tap("Menu/Settings");
        Settle();
        game.Tap("Links/Account");
        Settle();
    }

    /// The settings come back under the account screen, so both close.
    void CloseAccount() {
        game.Tap("Panel/Close");
        Settle();
        game.Tap("Panel/Close");
        Settle();
    }

    /// Taps the games-account button of the view that shows, and answers the service's sheet.
    void SignInWithTheGamesAccount(std::string_view name) {
        game.Tap("Social/Moxley");
        game.UntilTappable("GamesSignIn/Panel/Name");
        // An empty name stands for a player who declines the sheet.
        if (name.empty()) {
            game.Tap("GamesSignIn/Panel/Buttons/Decline");
        } else {
            game.Tap("GamesSignIn/Panel/Name");
            game.Type(std::string(name));
            game.Tap("GamesSignIn/Panel/Buttons/Accept");
        }
        game.Wait(0.3);
    }

    void Fill(std::string_view path, std::string text) {
        game.Tap(path);
        game.PressKey(Key::End);
        for (int i = 0; i < 40; ++i) game.PressKey(Key::Backspace);
        game.Type(std::move(text));
        game.PressKey(Key::Enter);
    }

    void Submit(std::string_view button) {
        // Two frames are all that a form gets to show its message, the refusals after a complete
        // form included.
        game.Tap(button);
        game.Step(2);
    }

    static bool Interactable(std::string_view view, std::string_view button) {
        // Works only while the account screen is open, because the controller is looked up in the
        // scene. The view and the button make up the path: "SignUp" and "Form/Create" give
        // Panel/Body/SignUp/Form/Create.
        const GameObject& screen = FindObjectOfType<AuthViewController>()->Owner();
        return screen.Find(fmt::format("Panel/Body/{}/{}", view, button))->GetComponent<Button>()->Interactable();
    }

    void Settle() { game.Wait(0.6); }

    int successes = 0;
};

TEST_F(SignInPlay, TheGamesAccountSignsInOnceAndOpensTheCloudCopy) {
    LaunchCounting();
    OpenAccount();
    EXPECT_TRUE(game.Sees("SignUp/Form/Name"));
    EXPECT_FALSE(game.Sees("CloudData"));

    // A sheet that is declined leaves the view as it was, and its tap's subscription does not count twice later.
    SignInWithTheGamesAccount("");
    EXPECT_TRUE(game.Sees("SignUp/Form/Name"));
    // The back key declines the sheet alone, and the account screen stays.
    game.Tap("Social/Moxley");
    game.UntilTappable("GamesSignIn/Panel/Name");
    game.PressKey(Key::Escape);
    Settle();
    EXPECT_FALSE(game.Sees("GamesSignIn"));
    EXPECT_TRUE(game.Sees("SignUp/Form/Name"));
    EXPECT_EQ(successes, 0);
    // Null means that the preference was never written: a refusal leaves no trace, not even a 0.
    EXPECT_TRUE(game.Pref("IsAlreadyLoggedWithMoxley").IsNull());

    SignInWithTheGamesAccount("Marisol Reef");
    // This is the third tap on the button, after one declined sheet and one closed by the back
    // key. A handler left behind by either would push the count to 2 or 3.
    EXPECT_EQ(successes, 1);
    game.Wait(1);
    EXPECT_TRUE(game.Sees("CloudData/Account/Name"));
    EXPECT_THAT(Calls("SavedGames.Read"), SizeIs(1)) << "the sign-in fetches the cloud's copy once";
    EXPECT_FALSE(game.Sees("SignUp/Form/Name"));
    EXPECT_EQ(game.Pref("IsAlreadyLoggedWithMoxley").AsInt(), 1);
    EXPECT_EQ(game.Pref("AuthProvider").AsString(), AuthProvidersManager::MoxleyProviderId());
    ASSERT_TRUE(Service<GamesService>().LocalPlayer());
    EXPECT_EQ(Service<GamesService>().LocalPlayer()->displayName, "Marisol Reef");

    // Signed in already, another sign-in goes straight to the success without asking the service.
    const std::size_t asked = Calls("Games.SignIn").size();
    // Both callbacks are empty, so the success can be seen only through OnLoginSuccess, which
    // takes the count from 1 to 2.
    MarrowAuthenticationManager::Instance()->MoxleyAuthenticationManager().SignInWithMoxley({}, {});
    game.Step(2);
    EXPECT_EQ(successes, 2);
    EXPECT_THAT(Calls("Games.SignIn"), SizeIs(asked));
}

TEST_F(SignInPlay, AReturningPlayerIsSignedInAtStartAndOpensOnTheCloudCopyUnlessAMinor) {
    LaunchCounting();
    OpenAccount();
    SignInWithTheGamesAccount("Teodor");
    CloseAccount();

    // The account has to survive the restart. The player is expected back under the same name with
    // no sheet shown, so this sign-in runs without a question.
    game.Relaunch();
    UntilInGame();
    game.Until([] { return Service<GamesService>().IsAuthenticated(); }, 5s);
    EXPECT_FALSE(game.Sees("GamesSignIn"));
    EXPECT_EQ(Service<GamesService>().LocalPlayer()->displayName, "Teodor");
    OpenAccount();
    EXPECT_TRUE(game.Sees("CloudData/Account/Name"));
    CloseAccount();

    // The age changes while the player is still signed in. The screen therefore has to look at it
    // on every opening: the session that showed the cloud copy a moment ago now gets the sign-up
    // form.
    Prefs().SetInt("PlayerAge", kMinorAge);
    OpenAccount();
    EXPECT_TRUE(game.Sees("SignUp/Form/Name"));
    EXPECT_FALSE(game.Sees("CloudData"));

    // Nor is a minor signed in again at the next start.
    game.Relaunch();
    UntilInGame();
    // Gives a sign-in at start the time to happen, since the checks below look for something that
    // must be absent.
    game.Wait(2);
    EXPECT_THAT(Calls("Games.SignIn"), IsEmpty());
    EXPECT_FALSE(Service<GamesService>().IsAuthenticated());
}

TEST_F(SignInPlay, AMinorCannotSignIn) {
    // The age is set before the game starts, so the launch itself already runs for a minor.
    BeforeStart([] { Prefs().SetInt("PlayerAge", kMinorAge); });
    LaunchCounting();
    OpenAccount();
    game.Tap("Social/Moxley");
    game.Wait(1);
    EXPECT_FALSE(game.Sees("GamesSignIn"));
    EXPECT_TRUE(game.SeesText("grown-ups"));

    game.Tap("SignUp/HaveOne");
    game.Tap("Social/Moxley");
    int refused = 0;
    // This call goes past the screen and its buttons, so the manager has to refuse a minor by
    // itself. The second callback is the one for failure, and it must run once.
    MarrowAuthenticationManager::Instance()->MoxleyAuthenticationManager().SignInWithMoxley({}, [&] { ++refused; });
    game.Wait(1);
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(game.Sees("GamesSignIn"));
    EXPECT_THAT(Calls("Games.SignIn"), IsEmpty());
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(game.Pref("IsAlreadyLoggedWithMoxley").IsNull());
}

TEST_F(SignInPlay, TheFormsCheckTheirFieldsInOrderAndAlwaysGiveTheirButtonBack) {
    LaunchCounting();
    OpenAccount();
    // From here each round mends only the field that was just refused, so the message moves on one
    // check at a time: name, address, password, and finally the answer to a complete form.
    Submit("SignUp/Form/Create");
    EXPECT_TRUE(game.SeesText("Please write your name."));
    Fill("SignUp/Form/Name", "Reef");
    Fill("SignUp/Form/Email", "reef at harbour");
    Submit("SignUp/Form/Create");
    EXPECT_TRUE(game.SeesText("doesn't look like an e-mail"));
    Fill("SignUp/Form/Email", "reef@harbour.example");
    Submit("SignUp/Form/Create");
    EXPECT_TRUE(game.SeesText("Please enter a password."));
    Fill("SignUp/Form/Password", "kelp");
    Submit("SignUp/Form/Create");
    EXPECT_TRUE(game.SeesText("We could not make your account."));
    // A complete form is the case in which the button could stay disabled after the failure,
    // leaving the player no way to try again.
    EXPECT_TRUE(Interactable("SignUp", "Form/Create"));

    game.Tap("SignUp/HaveOne");
    game.Step(2);
    EXPECT_FALSE(game.Sees("SignIn/Social/Pippin"));
    Submit("SignIn/Form/Submit");
    EXPECT_TRUE(game.SeesText("Please enter your e-mail address."));
    Fill("SignIn/Form/Email", "reef@harbour.example");
    Submit("SignIn/Form/Submit");
    EXPECT_TRUE(game.SeesText("Please enter a password."));
    Fill("SignIn/Form/Password", "kelp");
    Submit("SignIn/Form/Submit");
    EXPECT_TRUE(game.SeesText("We couldn't sign you in."));
    EXPECT_TRUE(Interactable("SignIn", "Form/Submit"));
    EXPECT_EQ(successes, 0);

    // The recovery button only checks the address.
    Fill("SignIn/Form/Email", "reef");
    // The address was valid before, so it is replaced by a malformed one to make the check speak
    // up.
    Submit("SignIn/Form/Recover");
    EXPECT_TRUE(game.SeesText("That doesn't look like an e-mail address."));
    EXPECT_FALSE(game.Sees("SignIn/PassMsg"));
}

TEST_F(SignInPlay, OfflineTheSocialButtonsHideOnceTheFocusComesBack) {
    LaunchCounting();
    OpenAccount();
    game.Tap("SignUp/HaveOne");
    game.Step(2);
    EXPECT_TRUE(game.Sees("SignIn/Social/Moxley"));

    // Losing the network changes nothing on the screen by itself, nor does losing the focus. The
    // view looks again when the focus returns, which is why the button is still expected in
    // between.
    Service<DeviceFacts>().networkReachable = false;
    game.SetFocus(false);
    game.Step(3);
    EXPECT_TRUE(game.Sees("SignIn/Social/Moxley"));
    game.SetFocus(true);
    game.Step(3);
    EXPECT_FALSE(game.Sees("SignIn/Social/Moxley"));
    EXPECT_TRUE(game.SeesText("No connection"));

    Service<DeviceFacts>().networkReachable = true;
    game.SetFocus(false);
    game.SetFocus(true);
    game.Step(3);
    EXPECT_TRUE(game.Sees("SignIn/Social/Moxley"));
    EXPECT_FALSE(game.SeesText("No connection"));
}

/// The game account alone, in a scene of its own.
class GamesAccountPlay : public ServicesPlay {
protected:
    void SetUp() override {
        AddAsset("scenes/ManagerOnly.json",
                 R"({ "children": [{ "name": "Auth", "components": { "MoxleyManager": {} } }] })");
        AddAsset("scenes/SetupOnly.json", R"({ "children": [{ "name": "Auth", "components": {
            "MoxleySetup": {}, "MarrowAuthenticationManager": {}, "CorbelManager": {} } }] })");
        // The hook reads both fields when a launch runs it, not when it is registered here, so a
        // test can change them between launches. The preference is written only for a returning
        // player and otherwise stays absent.
        BeforeStart([this] {
            Prefs().SetInt("PlayerAge", age);
            if (signedInBefore) Prefs().SetInt("IsAlreadyLoggedWithMoxley", 1);
        });
    }

    /// Signs in on the next launch without asking, as a player who did so before.
    void RememberAccount() {
        // This runs before the launch, when the data folder may not exist yet.
        std::filesystem::create_directories(DataPath());
        const Json account = Json::Object({{"id", "p-reef"}, {"displayName", "Reef"}});
        // The write returns an error value, so false means that it succeeded.
        ASSERT_FALSE(WriteFileAtomically(DataPath() / "games-account.json", account.Dump()));
    }

    int age = 30;
    bool signedInBefore = false;
};

TEST_F(GamesAccountPlay, TheServiceStartsFromSixteenButTheSetupStartsItAtAnyAge) {
    struct Case {
        std::string_view scene;
        int age;
        std::size_t starts;
    };
    for (const Case& c : std::initializer_list<Case>{{"ManagerOnly", 15, 0},
                                                     {"ManagerOnly", 16, 0},
                                                     {"ManagerOnly", 17, 0},
                                                     {"ManagerOnly", 30, 1},
                                                     {"SetupOnly", 12, 1},
                                                     {"SetupOnly", 30, 1}}) {
        // Has to come before Launch, whose start hook copies it into the preferences. The manager
        // alone starts nothing at 15, 16 or 17 and starts once at 30, while the setup scene starts
        // the service even at 12.
        age = c.age;
        Launch(std::string(c.scene));
        game.Step(3);
        EXPECT_THAT(Calls("Games.Initialize"), SizeIs(c.starts)) << c.scene << " at " << c.age;
        // The counts belong to one row each, 1 and not a running total, so every row gets a game
        // of its own. The log is read after the last one and still has to hold the lines of the
        // rows at 16 and 17.
        game.Quit();
    }
    // Between 16 and 18 the backend is off, which the manager reports.
    EXPECT_THAT(game.TakeLog(), Contains(HasSubstr("the backend is disabled")));
}

TEST_F(GamesAccountPlay, LinkingTheBackendCallsBackOnceAndNeverLogsTheCredential) {
    Launch("SetupOnly");
    std::vector<bool> told;
    MoxleyManager::LinkCorbel(Service<BackendSdk>(), [&](bool linked) { told.push_back(linked); });
    game.Wait(0.5);
    // Nobody is signed in yet, so the link fails, but it still has to say so. Collecting the
    // answers in a vector also shows a second call, which a single flag would hide.
    EXPECT_EQ(told, std::vector<bool>{false});
    game.Quit();

    RememberAccount();
    // Goes together with the account file: the start hook turns it into the preference that marks
    // a returning player.
    signedInBefore = true;
    Launch("SetupOnly");
    game.Until([] { return Service<GamesService>().IsAuthenticated(); }, 3s);
    const std::string code = Service<GamesService>().ServerAuthCode();
    // An empty code is contained in every line, so without this the log check at the end would
    // tell nothing about the credential.
    ASSERT_FALSE(code.empty());
    told.clear();
    MoxleyManager::LinkCorbel(Service<BackendSdk>(), [&](bool linked) { told.push_back(linked); });
    game.Wait(0.5);
    EXPECT_EQ(told, std::vector<bool>{true});

    Tell("Backend.SignIn", Outcome::Cancel);
    MoxleyManager::LinkCorbel(Service<BackendSdk>(), [&](bool linked) { told.push_back(linked); });
    game.Wait(0.5);
    // The vector isn't cleared after the successful link, so the cancelled one adds its false
    // behind the earlier true.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_THAT(game.TakeLog(), Not(Contains(HasSubstr(code))));
}

}  // namespace

namespace {

/// The games account as the cloud's backend, in the shipped game, for a player who signed in on an earlier launch.
class MoxleyCloudPlay : public ServicesPlay {
protected:
    void LaunchSignedIn(bool signedIn = true) {
        // The file and the preference have to be in place before the launch, because the sign-in
        // happens during the start. Signed out, neither is written and there is no sign-in to wait
        // for.
        if (signedIn) {
            std::filesystem::create_directories(DataPath());
            const Json account =
                Json::Object({{"id", "p-reef"}, {"displayName", "Reef"}, {"email", "reef@sea.example"}});
            ASSERT_FALSE(WriteFileAtomically(DataPath() / "games-account.json", account.Dump()));
            BeforeStart([] { Prefs().SetInt("IsAlreadyLoggedWithMoxley", 1); });
        }
        LaunchIntoGame();
        if (signedIn) game.Until([] { return Service<GamesService>().IsAuthenticated(); }, 5s);
    }

    static MoxleyAuthenticationManager& Backend() {
        return MarrowAuthenticationManager::Instance()->MoxleyAuthenticationManager();
    }

    std::vector<CloudDownloadStatus> Download() {
        // Keeps every status that arrives within the half second. Comparing with a list of one
        // therefore checks both the status and that it came once; an empty list means no callback
        // at all.
        std::vector<CloudDownloadStatus> told;
        Backend().DownloadData([&told](CloudDownloadStatus status) { told.push_back(status); });
        game.Wait(0.5);
        return told;
    }

    std::vector<CloudUploadStatus> Upload(std::string envelope) {
        std::vector<CloudUploadStatus> told;
        Backend().UploadData(std::move(envelope), [&told](CloudUploadStatus status) { told.push_back(status); });
        game.Wait(0.5);
        return told;
    }

    std::string Deleted() {
        // Appending shows wrong combinations too: both callbacks would give "deletedfailed", and a
        // repeated one "deleteddeleted".
        std::string told;
        Backend().DeleteData([&] { told += "deleted"; }, [&] { told += "failed"; });
        game.Wait(0.5);
        return told;
    }
};

using Downloads = std::vector<CloudDownloadStatus>;
using Uploads = std::vector<CloudUploadStatus>;

TEST_F(MoxleyCloudPlay, TheSavedGameKeepsTheEnvelopeAndTellsWhoseItIs) {
    LaunchSignedIn();
    // A stranger's data is put in first, so the checks below prove that even a download without a
    // saved game replaces the user and clears the old raw text.
    CloudManager::Instance()->currentUser = User{.uid = "someone-else", .raw = "stale"};
    EXPECT_EQ(Download(), Downloads{CloudDownloadStatus::DownloadNoData});
    EXPECT_EQ(CloudManager::Instance()->currentUser.uid, "p-reef");
    EXPECT_EQ(CloudManager::Instance()->currentUser.email, "reef@sea.example");
    EXPECT_EQ(CloudManager::Instance()->currentUser.raw, "");
    EXPECT_TRUE(game.Logged("DownloadMoxleyData, RAW IS EMPTY"));

    EXPECT_EQ(Upload(R"({"keyValueList":[]})"), Uploads{CloudUploadStatus::UploadSuccess});
    // {"keyValueList":[]} is 19 characters long, so 19 bytes means that the envelope is stored
    // with nothing around it. The text stops after the hour, which keeps the minutes out of the
    // comparison.
    EXPECT_THAT(Calls("SavedGames.Commit"),
                Contains(HasSubstr("glimmerhut-save (19 bytes) Saved game at 06/11/2025 12:")));
    EXPECT_EQ(Download(), Downloads{CloudDownloadStatus::DownloadSuccess});
    EXPECT_EQ(CloudManager::Instance()->currentUser.raw, R"({"keyValueList":[]})");
    EXPECT_EQ(CloudManager::Instance()->currentUser.name, "Reef");

    Tell("SavedGames.Commit", Outcome::Fail);
    EXPECT_EQ(Upload("{}"), Uploads{CloudUploadStatus::UploadFailed});
    Tell("SavedGames.Read", Outcome::Fail);
    EXPECT_EQ(Download(), Downloads{CloudDownloadStatus::DownloadFailed});
    // An outcome stays in force until it is changed. Left at failure, it would turn the
    // DownloadNoData expected after the deletion into DownloadFailed.
    Tell("SavedGames.Read", Outcome::Succeed);

    EXPECT_EQ(Deleted(), "deleted");
    EXPECT_EQ(Download(), Downloads{CloudDownloadStatus::DownloadNoData});
    Tell("SavedGames.Open", Outcome::Fail);
    EXPECT_EQ(Deleted(), "failed");
    EXPECT_EQ(Upload("{}"), Uploads{CloudUploadStatus::UploadFailed});
}

TEST_F(MoxleyCloudPlay, SignedOutEveryOperationStillCallsBackAndTouchesNothing) {
    LaunchSignedIn(false);
    // Only the download has a status of its own for a signed-out player; the upload and the
    // deletion report a plain failure.
    EXPECT_EQ(Download(), Downloads{CloudDownloadStatus::DownloadUserNotAuthenticated});
    EXPECT_EQ(Upload("{}"), Uploads{CloudUploadStatus::UploadFailed});
    EXPECT_EQ(Deleted(), "failed");
    // Opening comes before anything else is done with a saved game, so no such call means that the
    // refusals happen before the service is involved.
    EXPECT_THAT(Calls("SavedGames.Open"), IsEmpty());
}

TEST_F(MoxleyCloudPlay, TheCloudManagerUsesTheGamesAccountOnceItSignedIn) {
    LaunchSignedIn();
    // This preference decides which class the cloud manager uses. The launch helper only restores
    // the account, so the provider is chosen here by hand.
    Prefs().SetString("AuthProvider", AuthProvidersManager::MoxleyProviderId());
    EXPECT_EQ(CloudManager::Instance()->AuthClass(), &Backend());
    std::string told;
    CloudManager::Instance()->DeleteSaves([&] { told += "deleted"; }, [&] { told += "failed"; });
    game.Wait(0.5);
    // Nothing was uploaded in this test, so deleting when there is no saved game counts as a
    // success.
    EXPECT_EQ(told, "deleted");

    // The Pippin account is known, and keeps no cloud copy.
    Prefs().SetString("AuthProvider", AuthProvidersManager::PippinProviderId());
    // Takes away the lines logged so far, so the check below concerns SetAuthClass alone.
    game.TakeLog();
    CloudManager::Instance()->SetAuthClass();
    EXPECT_FALSE(game.Logged("is not a valid AuthProvider"));
}

}  // namespace
