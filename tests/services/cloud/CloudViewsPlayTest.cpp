/*
 * Plays the account page and its conflict view by tapping through the real menus, on phones that
 * share one cloud folder. StartDevice prepares a folder and enters the game, and OpenAccountPage
 * walks to the page, whose opening fetches the cloud copy and so decides whether an upload is
 * possible. The tests then compare the texts on screen with the save, with the cloud file and with
 * the calls the saved games service received.
 */
#include "core/privacy/CCPA.h"
#include "engine/base/Files.h"
#include "save/SaveManager.h"
#include "services/ServicesPlay.h"
#include "services/backend/CorbelManager.h"
#include "services/cloud/CloudDevices.h"
#include "services/cloud/CloudManager.h"
#include "services/cloud/CloudRecords.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr std::string_view kCoins = "Currency:Currency_0_coins";
constexpr std::string_view kPage = "AccountPopup(Clone)/Panel/Body/CloudData";
constexpr std::string_view kConflict = "AccountPopup(Clone)/Conflict";

/// The account page of a player who signed in with the games account on an earlier launch, on phones that share the
/// games service's saved games.
class CloudViewsPlay : public ServicesPlay {
protected:
    CloudViewsPlay() {
        BeforeStart([] {
            Prefs().SetInt("TutorialFinished", 1);
            CloudDevices::SignedInBefore();
        });
    }

    void StartDevice(const std::filesystem::path& data) {
        if (game.IsRunning()) game.Quit();
        game.options.dataFolder = data;
        CloudDevices::Prepare(data, cloud.Path());
        LaunchIntoGame();
        // When the sign-in was told to fail, or the player is a minor, waiting for it would only
        // run out the five seconds.
        if (!CCPA::isMinor() && Service<StandIns>().OutcomeOf("Games.SignIn") == Outcome::Succeed)
            game.Until([] { return Service<GamesService>().IsAuthenticated(); }, 5s);
    }

    void OpenAccountPage() {
        game.UntilTappable("Hud/SafeArea/MainButton", 20s);
        game.Tap("Hud/SafeArea/MainButton");
        game.UntilTappable("Menu/Settings", 5s);
        game.Tap("Menu/Settings");
        game.UntilTappable("Links/Account", 5s);
        game.Wait(1s);  // until the popup has sprung open and answers
        game.Tap("Links/Account");
        game.Until([&] { return game.Sees(kPage); }, 5s);
        // Gives the download started by opening the page time to finish, so callers see its result
        // and not the moment before.
        game.Wait(1s);
    }

    /// A save with these coins in the cloud, uploaded by another phone.
    void UploadFromAnotherPhone(int coins) {
        StartDevice(otherPhone.Path());
        game.SetVar(kCoins, std::to_string(coins));
        // Opening the page also downloads, which is what permits the upload tapped next. This
        // phone keeps running until the caller starts another.
        OpenAccountPage();
        game.Tap(std::string(kPage) + "/Buttons/Upload");
        game.Until([&] { return game.SeesText("safe in the cloud"); }, 5s);
    }

    static Json CloudData() { return CloudDevices::Part("CloudData"); }
    static std::string CloudSave() { return CloudData()["saveManagerData"].AsString(); }
    static std::string CloudCoins() { return CloudData()["cloudDatas"].Items().at(0)["value"].AsString(); }

    // Counts the reads asked of the service, whatever they answered.
    std::size_t Downloads() const { return Calls("SavedGames.Read").size(); }

    TemporaryFolder cloud;
    TemporaryFolder otherPhone;
};

TEST_F(CloudViewsPlay, TheAccountPageShowsTheSummaryAndSavesItToTheCloud) {
    BeforeStart([] { Prefs().SetInt("PlayerAge", 30); });
    StartDevice(DataPath());
    game.SetVar(kCoins, "1234");
    OpenAccountPage();
    EXPECT_EQ(Downloads(), 1u) << "opening the page signed in fetches the cloud's copy";
    EXPECT_TRUE(game.SeesText("x1234 coins"));
    // The text is matched up to the hour, as the minutes depend on how long the walk to the page
    // took.
    EXPECT_TRUE(game.SeesText("Cloud checked 06/11/2025 12:"));
    EXPECT_TRUE(game.SeesText("Signed in as Reef"));

    game.Tap(std::string(kPage) + "/Buttons/Upload");
    game.Until([&] { return game.SeesText("safe in the cloud"); }, 5s);
    EXPECT_EQ(CloudSave(), SaveManager::MakeBackup());

    game.Tap(std::string(kPage) + "/Buttons/Delete");
    game.Until([&] { return game.SeesText("The cloud copy is gone"); }, 5s);
}

TEST_F(CloudViewsPlay, ASignInOnThePageFetchesTheCopyOnce) {
    StartDevice(DataPath());
    OpenAccountPage();
    // Opening the page has fetched once already, so the test counts from here.
    const std::size_t before = Downloads();
    CorbelManager::Instance()->RaiseEventOnLoginSuccess();
    game.Wait(1s);
    EXPECT_EQ(Downloads(), before + 1);

    game.Tap(std::string(kPage) + "/Buttons/SignOut");
    game.Until([&] { return !game.Sees(kPage); }, 2s);
    // This sign-in both opens the page and announces itself to it. Either could start a fetch, and
    // a total of two above the first count shows that just one of them did.
    CorbelManager::Instance()->RaiseEventOnLoginSuccess();
    game.Until([&] { return game.Sees(kPage); }, 2s);
    game.Wait(1s);
    EXPECT_EQ(Downloads(), before + 2) << "a sign-in from the other views opens the page, which fetches once";
}

TEST_F(CloudViewsPlay, AConflictShowsBothSavesAndEitherChoiceLeavesOneSaveOnBothSides) {
    // The order matters. Keeping the cloud's save leaves the other phone's own copy in the cloud,
    // so that phone can upload again in the second pass. The other way round it would find a save
    // with 80 coins there and could meet a conflict itself.
    for (const bool keepCloud : {true, false}) {
        SCOPED_TRACE(keepCloud ? "keep the cloud's" : "keep this one");
        UploadFromAnotherPhone(500);
        // A new folder for each pass, so the phone knows nothing of the cloud copy and its 80
        // coins stand against 500.
        TemporaryFolder phone;
        StartDevice(phone.Path());
        game.SetVar(kCoins, "80");
        OpenAccountPage();
        game.Until([&] { return game.Sees(kConflict); }, 5s);
        EXPECT_TRUE(game.Sees(std::string(kConflict) + "/Panel/Body/Cloud/Items/Item0"));
        EXPECT_EQ(game.See(std::string(kConflict) + "/Panel/Body/Cloud/Items/Item0/Value").text.value_or(""),
                  "x500 coins");
        EXPECT_EQ(game.See(std::string(kConflict) + "/Panel/Body/Local/Items/Item0/Value").text.value_or(""),
                  "x80 coins");

        game.PressKey(Key::Escape);
        game.Wait(1s);
        EXPECT_TRUE(game.Sees(kConflict)) << "the back key does not leave a choice that this run would not offer again";
        std::string restored;
        // The backup is taken at the moment of the restore, because the running game may change
        // its save before the checks below. When the local save is kept, the text is not compared.
        SaveManager::OnSaveRestoreBackUp->Add([&] { restored = SaveManager::MakeBackup(); });
        game.Tap(std::string(kConflict) + (keepCloud ? "/Panel/Body/Cloud/Keep" : "/Panel/Body/Local/Keep"));
        game.Until([&] { return !game.Sees(kConflict); }, 5s);
        game.Wait(1s);
        EXPECT_EQ(game.Var(kCoins), keepCloud ? "500" : "80");
        EXPECT_TRUE(game.SeesText(keepCloud ? "x500 coins" : "x80 coins"));
        // The HUD counts its way to the save that was kept.
        game.Until([&] { return game.See("Hud/CurrencyBar/Coins/Amount").text == (keepCloud ? "500" : "80"); }, 5s);
        EXPECT_EQ(CloudCoins(), keepCloud ? "500" : "80");
        if (keepCloud) {
            EXPECT_EQ(restored, CloudSave()) << "the cloud's save replaces this one whole";
        }

        // Both sides now hold one save: the next look at the cloud finds nothing to settle.
        game.SetPaused(true);
        game.SetPaused(false);
        // Asked of the manager directly, as the page is already open and would not fetch by
        // itself.
        CloudManager::Instance()->DownloadDataFromCloud();
        game.Wait(1s);
        EXPECT_FALSE(game.Sees(kConflict));
        EXPECT_TRUE(CloudManager::Instance()->CanUpload());
        // Ends the run while its folder and the text its listener writes to still exist, as both
        // go at the end of the pass.
        game.Quit();
    }
}

TEST_F(CloudViewsPlay, ADamagedCopySaysSoAndIsNeitherReadNorOverwritten) {
    // The envelope itself can be read, but its date is no number and its other members are
    // missing.
    const std::string damaged = R"({"keyValueList":[{"Key":"CloudData","Value":"{\"date\":\"soon\"}"}]})";
    StartDevice(DataPath());
    // Written once the game has started with the settings that name the cloud folder, and before
    // the page opens and downloads it.
    ASSERT_FALSE(WriteFileAtomically(CloudDevices::SaveFile(), damaged));
    game.SetVar(kCoins, "77");
    OpenAccountPage();
    EXPECT_TRUE(game.SeesText("couldn't be read"));
    game.Tap(std::string(kPage) + "/Buttons/Upload");
    game.Wait(1s);
    EXPECT_TRUE(game.SeesText("couldn't be read"));
    // The tap on Upload reached no commit, which is why the damaged text is still there unchanged.
    EXPECT_TRUE(Calls("SavedGames.Commit").empty());
    EXPECT_EQ(ReadFile(CloudDevices::SaveFile()), damaged);
    EXPECT_EQ(game.Var(kCoins), "77");
}

TEST_F(CloudViewsPlay, WhileTheGamesAccountIsNotSignedInThePageSaysSo) {
    // The outcome is set before the start, so the sign-in made during the launch already fails and
    // StartDevice does not wait for it.
    BeforeStart([] { Service<StandIns>().Tell("Games.SignIn", Outcome::Fail); });
    StartDevice(DataPath());
    OpenAccountPage();
    EXPECT_TRUE(game.SeesText("isn't signed in yet"));
    game.Tap(std::string(kPage) + "/Buttons/Upload");
    game.Wait(1s);
    EXPECT_TRUE(Calls("SavedGames.Commit").empty());
}

TEST_F(CloudViewsPlay, ShowingTheListAgainLeavesOneRowEachAndAMinorNeverGetsThere) {
    StartDevice(DataPath());
    OpenAccountPage();
    // Counts the summary rows on screen by their value texts, such as "x1234 coins", whose paths
    // end in Value.
    const auto rows = [&] {
        std::size_t count = 0;
        for (const SeenObject& seen : game.Look())
            count += seen.path.ends_with("Value") && seen.text.value_or("").starts_with("x");
        return count;
    };
    const std::size_t shown = rows();
    EXPECT_EQ(shown, 4u);
    // The upload shows the list again. Rows added to the old ones instead of replacing them would
    // raise the count above four.
    game.Tap(std::string(kPage) + "/Buttons/Upload");
    game.Wait(1s);
    EXPECT_EQ(rows(), shown);

    game.Quit();
    BeforeStart([] { Prefs().SetInt("PlayerAge", 12); });
    // Launched directly in the same folder, so the minor starts where an adult's cloud save was in
    // use.
    LaunchIntoGame();
    game.UntilTappable("Hud/SafeArea/MainButton", 20s);
    game.Tap("Hud/SafeArea/MainButton");
    game.UntilTappable("Menu/Settings", 5s);
    game.Tap("Menu/Settings");
    game.Wait(1s);
    // The link may be missing for a minor, so OpenAccountPage, which insists on it, cannot be
    // used. If it is there, tapping it must still not lead to the cloud page.
    if (game.Sees("Links/Account")) {
        game.Tap("Links/Account");
        game.Wait(1s);
    }
    EXPECT_FALSE(game.Sees(kPage));
    EXPECT_FALSE(FindObjectOfType<CloudManager>());
}

}  // namespace
