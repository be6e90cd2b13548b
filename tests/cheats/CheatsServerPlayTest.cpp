/*
 * Plays the real game against a local cheats server to check how a code is redeemed, counted and
 * acted on. The CheatsServerPlay fixture points the settings at its server and launches; Redeem
 * then sends a code and waits, and the tests read the outcome from the requests the server
 * received, the counts stored under CEMS and the toasts. CheatsStartPlay leaves the launch to the
 * test, so that files and preferences can be laid out first. Two plain tests at the end need no
 * game.
 */
#include "cheats/framework/CheatMethodInfo.h"
#include "cheats/server/CheatsManager.h"
#include "cheats/server/MarrowframeworkCheats.h"
#include "core/hub/Marrow.h"
#include "device/DataFolder.h"
#include "device/DeviceFacts.h"
#include "engine/base/Files.h"
#include "server/LocalServer.h"
#include "services/ServicesPlay.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr std::string_view kUnlock = "ñvaultkeysx";
constexpr std::string_view kRedeemPath = "/api/v2/cheats/game/redeem/";

/// The real game against the real local cheats server, with the codes it ships.
class CheatsServerPlay : public ServicesPlay {
protected:
    void SetUp() override {
        PointAt(server.Url("/api/v2/cheats"));
        LaunchIntoGame();
    }

    void PointAt(const std::string& address) { UseSettings(Json::Object({{"cheatsServer", address}})); }

    /// Redeems and waits for the reply; true when the failure callback ran.
    bool Redeem(const std::string& code, const std::string& parameters = {}) {
        // Counting before the call lets the wait below end on this request rather than on an
        // earlier one.
        const std::size_t before = server.Requests().size();
        bool failed = false;
        CheatsManager::RequestRedeem(code, parameters, [&failed] { failed = true; });
        // A code refused before anything is sent, such as "..", has already called back here.
        // Without this return the wait would sit out its ten seconds for a request that does not
        // come.
        if (failed) return true;
        game.Until([&] { return server.Requests().size() > before; }, 10s);
        game.Wait(1s);
        return failed;
    }

    Json Uses() const { return Json::ParseOrNull(game.Pref("CEMS").AsString()); }

    std::vector<std::string> Toasts() const { return Calls("Dialogs.Toast"); }

    LocalServer server;
};

TEST_F(CheatsServerPlay, TheUnlockCodeIsCountedOpensTheToolsAndRunsItsCheat) {
    EXPECT_FALSE(CheatsManager::SnapshotToolsOpen());
    EXPECT_FALSE(Redeem(std::string(kUnlock)));
    EXPECT_EQ(Uses().Dump(), R"({"ñvaultkeysx":1})");
    EXPECT_TRUE(CheatsManager::SnapshotToolsOpen());
    EXPECT_TRUE(std::filesystem::is_directory(DataPath() / "SnapShots"));
    EXPECT_TRUE(std::filesystem::is_directory(DataPath() / "SnapShotsToAdd"));
    // Its cheat opens the cheats popup on its first section.
    game.UntilTappable("CheatsPopup(Clone)/Panel/Body/Sections/Game/Grid/Currency");
    EXPECT_EQ(game.See("CheatsPopup(Clone)/Panel/Body/Result").text, "Cheat Result: ");

    EXPECT_FALSE(Redeem(std::string(kUnlock)));
    EXPECT_EQ(Uses()[kUnlock].AsInt(), 2);
    EXPECT_EQ(server.Requests().back().Parameter("lrc"), "1");
    EXPECT_EQ(server.Requests().back().Parameter("dui"), "");

    game.Relaunch();
    UntilInGame();
    EXPECT_EQ(CheatsManager::GetCheatUses(std::string(kUnlock)), 2);
    EXPECT_TRUE(CheatsManager::SnapshotToolsOpen());
}

TEST_F(CheatsServerPlay, ACodeTravelsAsOneSegmentWhateverItHolds) {
    // The first text is the code, the second how it must appear in the request line. A bare slash
    // would split a/../b into three segments, so it goes as %2F; ñ goes as its two UTF-8 bytes, C3
    // B1. Dots inside a longer text, as in ..a, need no escape.
    const std::pair<std::string, std::string> cases[] = {
        {"a/../b", "a%2F..%2Fb"}, {"x?y#z", "x%3Fy%23z"}, {"..a", "..a"}, {"ñ b", "%C3%B1%20b"}};
    for (const auto& [code, encoded] : cases) {
        EXPECT_TRUE(Redeem(code)) << code;
        EXPECT_EQ(server.Requests().back().path, std::string(kRedeemPath) + code);
        EXPECT_TRUE(server.Requests().back().target.starts_with(std::string(kRedeemPath) + encoded + "?"))
            << server.Requests().back().target;
    }
    const std::size_t sent = server.Requests().size();
    // On their own, . and .. are steps in a URL path, and an empty code leaves no segment at all,
    // so these fail without a request.
    for (const std::string code : {".", "..", ""}) EXPECT_TRUE(Redeem(code)) << code;
    EXPECT_EQ(server.Requests().size(), sent);
    EXPECT_TRUE(Uses().IsNull());
}

TEST_F(CheatsServerPlay, PlaceholdersAreFilledByTheParametersOrTheCheatIsRefused) {
    // False does not mean success here: a cheat with unfilled placeholders is refused without the
    // failure callback, so the toast and the missing count are what show the refusal.
    EXPECT_FALSE(Redeem("hello"));
    EXPECT_THAT(Toasts(), Contains("Missing parameters: %%0%%,%%1%% in the cheat hello"));
    EXPECT_TRUE(Uses().IsNull());

    std::string clean;
    CheatsManager::CleanParameters(" 5 ,  abc ", clean);
    EXPECT_FALSE(Redeem("hello", clean));
    EXPECT_EQ(server.Requests().back().Parameter("params"), "5,abc");
    EXPECT_TRUE(game.Logged("AAA with parameters int: 5, string: abc"));
    EXPECT_EQ(Uses()["hello"].AsInt(), 1);
}

TEST_F(CheatsServerPlay, AnUnknownCodeOrAServerDownChangesNothing) {
    EXPECT_TRUE(Redeem("nothing"));
    EXPECT_TRUE(game.Logged("Error : "));
    EXPECT_TRUE(Uses().IsNull());

    game.Quit();
    // The temporary server ends with this statement, so the address is well formed but nothing
    // answers there.
    PointAt(LocalServer().Url("/api/v2/cheats"));
    LaunchIntoGame();
    bool failed = false;
    // Redeem would wait for a request to reach the fixture's server, which cannot happen now, so
    // the callback is awaited directly.
    CheatsManager::RequestRedeem(std::string(kUnlock), "", [&failed] { failed = true; });
    game.Until([&] { return failed; }, 40s);
    EXPECT_TRUE(Uses().IsNull());
    EXPECT_FALSE(CheatsManager::SnapshotToolsOpen());
}

TEST_F(CheatsServerPlay, ATesterEnrolsTheDeviceAndVerifiesIt) {
    MarrowframeworkCheats::SubscribeUser("Tester");
    // The preference turns 1 once the device is enrolled, which makes back() below the enrolment
    // request. The empty tokenCM is reported by a toast but does not stop the enrolment.
    game.Until([&] { return game.Pref("dUIToServer").AsInt() == 1; }, 10s);
    const ServerRequest enrolled = server.Requests().back();
    EXPECT_EQ(enrolled.method, "POST");
    EXPECT_EQ(enrolled.Parameter("mailAddress"), "tester@kelpnook.example");
    EXPECT_EQ(enrolled.Parameter("tokenCM"), "");
    EXPECT_EQ(enrolled.Parameter("deviceUniqueIdentifier"), Service<DeviceFacts>().uniqueIdentifier);
    EXPECT_EQ(enrolled.Parameter("resW"), "1280");
    EXPECT_THAT(Toasts(), Contains(HasSubstr("Cloud messaging is not initialised")));
    EXPECT_THAT(Toasts(), Contains("EnrolDevice: Device enrolled for tester@kelpnook.example"));

    const std::size_t sent = server.Requests().size();
    // Keys of five or seven characters, or with a letter, are refused without a request. -12345
    // has six characters and goes through to the server, which accounts for the single request
    // added.
    for (const std::string key : {"12345", "12a456", "1234567"}) MarrowframeworkCheats::VerifyUser(key);
    EXPECT_THAT(Toasts(), Contains("VerifyUser - Invalid key: 12a456"));
    MarrowframeworkCheats::VerifyUser("-12345");
    game.Until([&] { return Toasts().back() == "VerifyMeError: Not subscribed (Wrong key)"; }, 10s);
    EXPECT_EQ(server.Requests().size(), sent + 1);
    MarrowframeworkCheats::VerifyUser("246810");
    game.Until([&] { return Toasts().back() == "Verified"; }, 10s);

    // Once enrolled, redeems name the device.
    EXPECT_FALSE(Redeem(std::string(kUnlock)));
    EXPECT_EQ(server.Requests().back().Parameter("dui"), Service<DeviceFacts>().uniqueIdentifier);
    CheatUses::Counts counts;
    EXPECT_TRUE(CheatsManager::CheckTesterSubscription(counts));
    EXPECT_EQ(counts.at(std::string(kUnlock)), 1);
}

TEST_F(CheatsServerPlay, TheTouchOverlayCheatShowsAndHidesTheFrameRate) {
    const std::string fps = "Hub/PerformanceOverlay/Panel/Fps";
    EXPECT_FALSE(game.Sees(fps));
    EXPECT_FALSE(Redeem("fps"));
    game.Wait(1s);
    EXPECT_THAT(game.See(fps).text.value_or(""), HasSubstr("1280 x 720 @ 60Hz 60.0 FPS"));
    EXPECT_FALSE(Redeem("fps"));
    EXPECT_FALSE(game.Sees(fps));
}

TEST_F(CheatsServerPlay, TheChosenDeviceGetsOneCheatsButtonHoweverOftenTheToolStarts) {
    const std::string button = "Hud/SafeArea/MainButton/MenuViewport/Menu/MenuButton(Clone)/Entry";
    Prefs().SetString(std::string(CheatsManager::kMenuKey), Service<DeviceFacts>().uniqueIdentifier);
    Marrow::CheatsManager()->Init();
    Marrow::CheatsManager()->Init();
    game.Tap("Hud/SafeArea/MainButton");
    game.UntilTappable(button);
    const auto buttons = std::ranges::count_if(
        game.Look(), [](const SeenObject& seen) { return seen.path.ends_with("MenuButton(Clone)"); });
    EXPECT_EQ(buttons, 1);
    game.Tap(button);
    game.UntilTappable("CheatsPopup(Clone)/Panel/Body/Picker");
    Marrow::CheatsManager()->HideButtonMenu();
    game.Step();
    EXPECT_FALSE(game.Sees(button));
}

class CheatsStartPlay : public ServicesPlay {};

TEST_F(CheatsStartPlay, ALockedDeviceLosesItsSnapshotsButUnreadableCountsKeepThem) {
    // The text is captured by value because the lambda runs at the next launch, after layOut has
    // returned.
    const auto layOut = [this](const std::string& uses) {
        BeforeStart([this, uses] {
            std::filesystem::create_directories(DataPath() / "SnapShots");
            std::ignore = WriteFileAtomically(DataPath() / "SHDB.txt", "[]");
            Prefs().SetString("CEMS", uses);
        });
    };
    // The value many is no count, so the stored text as a whole is unreadable. The device is then
    // not treated as locked: its files stay, even though the subscription check says no.
    layOut("{\"ñvaultkeysx\": \"many\"}");
    LaunchIntoGame();
    EXPECT_TRUE(std::filesystem::exists(DataPath() / "SHDB.txt"));
    EXPECT_TRUE(game.Logged("cannot be read"));
    // The entry x is there to show that a failed read clears the map instead of leaving old
    // counts.
    CheatUses::Counts counts{{"x", 1}};
    EXPECT_FALSE(CheatsManager::CheckTesterSubscription(counts));
    EXPECT_THAT(counts, IsEmpty());
    // A count made now keeps the unreadable text aside.
    Marrow::CheatsManager()->AddCheatUses("gift");
    EXPECT_EQ(game.Pref("CEMS_Unreadable").AsString(), "{\"ñvaultkeysx\": \"many\"}");
    EXPECT_EQ(game.Pref("CEMS").AsString(), R"({"gift":1})");
    game.Quit();

    // These counts can be read and lack the unlock code, so the device is locked and the start
    // deletes the files. The check returns false yet still fills counts.
    layOut(R"({"gift":3})");
    LaunchIntoGame();
    EXPECT_FALSE(std::filesystem::exists(DataPath() / "SHDB.txt"));
    EXPECT_FALSE(std::filesystem::exists(DataPath() / "SnapShots"));
    EXPECT_FALSE(CheatsManager::CheckTesterSubscription(counts));
    EXPECT_THAT(counts, ElementsAre(std::pair<const std::string, int>("gift", 3)));
}

TEST(CheatsManager, ParametersAreTheTrimmedFirstRow) {
    // Starting from old shows that empty input clears the output too. Otherwise the first line is
    // cut at its commas and trimmed to 5 and abc, and the second line, 7,8, is dropped.
    std::string clean = "old";
    EXPECT_EQ(CheatsManager::CleanParameters("", clean), std::nullopt);
    EXPECT_EQ(clean, "");
    EXPECT_THAT(*CheatsManager::CleanParameters("  5 , abc  \n7,8", clean), ElementsAre("5", "abc"));
    EXPECT_EQ(clean, "5,abc");
}

TEST(MarrowframeworkCheats, MailAddressesAreCheckedAsThePromoFieldDoes) {
    // Quotes allow a space before the @. Unquoted, a dot may not lead, end or repeat there, and
    // the domain needs a dot of its own.
    const std::pair<std::string, bool> cases[] = {
        {"tester@kelpnook.example", true},   {"First.Last@Studio.Example", true}, {"\"a b\"@kelpnook.example", true},
        {".tester@kelpnook.example", false}, {"tester.@kelpnook.example", false}, {"a..b@kelpnook.example", false},
        {"tester@kelpnook", false},          {"tester@@kelpnook.example", false}, {"tester", false},
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(MarrowframeworkCheats::IsValidEmail(address), valid) << address;
}

}  // namespace
