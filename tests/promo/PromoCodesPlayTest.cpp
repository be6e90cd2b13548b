/*
 * Redeems promo codes by typing into the real settings field and pressing its button, with a local
 * server answering both the reward claims and the cheat redeems. A press goes to the claim first,
 * and a code that pays nothing there goes on to the redeem. The tests compare three traces of that
 * path: the text the field shows, the requests the server received and the balances with the
 * stored list of used codes. A second fixture does the same for an older field in a scene of its
 * own, and two plain tests cover the text handling underneath.
 */
#include <regex>

#include "economy/currency/CurrencyController.h"
#include "engine/scene/GameObject.h"
#include "meta/hud/MainHudController.h"
#include "promo/codes/KelpnookPasswordController.h"
#include "promo/codes/MarrowNet.h"
#include "qa/debug/PointerInput.h"
#include "restaurant/KNGameManager.h"
#include "server/LocalServer.h"
#include "services/ServicesPlay.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view kField = "PromoCode/Field";
constexpr std::string_view kValue = "PromoCode/Field/Viewport/Value";
constexpr std::string_view kAccept = "PromoCode/Redeem";
// These paths must agree with PointAt, which puts the rewards under /rewards and the cheats under
// /api/v2/cheats of the same server.
constexpr std::string_view kClaimPath = "/rewards/api/claimV2/";
constexpr std::string_view kRedeemPath = "/api/v2/cheats/game/redeem/";

// Holds the three currencies together so that one comparison also catches a payment into the wrong
// one; the stream operator below makes a failed comparison readable.
struct Balances {
    int coins = 0;
    int cash = 0;
    int season = 0;
    bool operator==(const Balances&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Balances& b) {
    return out << "coins " << b.coins << ", cash " << b.cash << ", season " << b.season;
}

/// The settings' promo-code field of the shipped game, against the real local reward and cheats servers.
class PromoCodesPlay : public ServicesPlay {
protected:
    void SetUp() override {
        // The addresses are set before the launch, so the game starts with the local server in its
        // settings.
        PointAt(server.Url());
        LaunchIntoGame();
        OpenSettings();
    }

    void PointAt(const std::string& address) {
        UseSettings(
            Json::Object({{"rewardsServer", address + "/rewards"}, {"cheatsServer", address + "/api/v2/cheats"}}));
    }

    void OpenSettings() {
        game.UntilTappable("MainButton");
        // The menu may already be open, and then the main button is left alone. After a tap the
        // wait outlasts the button's lock by a small margin.
        if (!game.Sees("Menu/Settings")) {
            game.Tap("MainButton");
            game.Wait(MainHudController::kMainButtonLockSeconds + 0.05);
        }
        game.Tap("Menu/Settings");
        game.UntilTappable(kAccept);
    }

    void CloseSettings() {
        game.Wait(0.6);
        game.Tap("SettingsPopup(Clone)/Panel/Close");
        game.Until([&] { return !game.Sees("SettingsPopup(Clone)"); }, 5s);
    }

    /// Types the text over whatever the field holds, and leaves the busy time behind before the press.
    void Enter(std::string text) {
        game.Wait(PasswordController::kBusySeconds + 0.1);
        game.Tap(kField);
        game.PressKey(Key::End);
        // The caret stands at the end, so each press removes one character, and presses on an
        // empty field do nothing. A text of more than 48 characters would keep its beginning.
        for (int i = 0; i < 48; ++i) game.PressKey(Key::Backspace);
        game.Type(std::move(text));
    }

    /// Presses the accept button and waits for every request that it sends to be answered.
    std::string Redeem(std::string text) {
        Enter(std::move(text));
        // Taken after typing, so that only the reply counts as a change. A code that leaves the
        // typed text in place would run into the ten-second limit, which is why such codes are
        // entered and pressed by hand.
        const std::string before = Shown();
        game.Tap(kAccept);
        game.Until([&] { return Shown() != before; }, 10s);
        game.Wait(0.3);
        return Shown();
    }

    std::string Shown() const { return game.See(kValue).text.value_or(""); }

    // Reads the amounts from the HUD's currency bar, so tests give a payment two seconds before
    // they compare.
    static Balances Wallet() {
        const Ref<CurrencyController> bar = KNGameManager::MainHud()->Currency();
        return {bar->Coins(), bar->Cash(), bar->CurrencySeason()};
    }

    LocalServer server;
};

TEST_F(PromoCodesPlay, ACodePaysOnceHoweverItIsRetypedAlsoAfterARelaunch) {
    const Balances start = Wallet();
    EXPECT_EQ(Redeem("kelpgift"), "Coins washed ashore!");
    const ServerRequest claim = server.RequestsTo(kClaimPath).back();
    EXPECT_EQ(claim.method, "POST");
    EXPECT_EQ(claim.Parameter("reward"), "kelpgift");
    EXPECT_FALSE(claim.Parameter("uuid").empty());
    game.Wait(2s);
    const Balances paid{start.coins + 500, start.cash, start.season};
    EXPECT_EQ(Wallet(), paid);
    // Each paid code is stored in lower case with a comma behind it.
    EXPECT_EQ(game.Pref("CodesUsed").AsString(), "kelpgift,");

    // Case, trailing blanks and a parameter all claim the same code again.
    for (const std::string retyped : {"KelpGift", "kelpgift   ", "KELPGIFT 1, 2"}) {
        EXPECT_EQ(Redeem(retyped), "u.u") << retyped;
        EXPECT_EQ(server.RequestsTo(kClaimPath).back().Parameter("reward"), "kelpgift");
    }
    game.Wait(2s);
    EXPECT_EQ(Wallet(), paid);
    // A code that was already used ends at the claim and is not passed on to the cheats server.
    EXPECT_TRUE(server.RequestsTo(kRedeemPath).empty());

    game.Relaunch();
    UntilInGame();
    OpenSettings();
    EXPECT_EQ(Redeem("kelpGIFT"), "u.u");
    game.Wait(2s);
    EXPECT_EQ(Wallet(), paid);
    // The list outlives the relaunch and the retyped code is not added a second time.
    EXPECT_EQ(game.Pref("CodesUsed").AsString(), "kelpgift,");
}

TEST_F(PromoCodesPlay, EachKindOfBundlePaysItsOwnWayAndOtherGamesCodesPayNothing) {
    // Grows with each paying code, to 25 cash, 400 coins and 30 season currency above the start,
    // and is compared once at the end, so a stray payment by any code shows up too.
    Balances expected = Wallet();
    EXPECT_EQ(Redeem("pearlbox"), "Pearls for you!");
    expected.cash += 25;
    EXPECT_EQ(Redeem("tidebonus"), "A tide bonus!");
    expected.coins += 200;
    expected.season += 30;
    // A code that ends an earlier one is a code of its own.
    EXPECT_EQ(Redeem("xmas"), "Happy holidays!");
    // The stored list holds "xmas," by now, and that contains "mas,"; a plain text search in it
    // would refuse this code as used.
    EXPECT_EQ(Redeem("mas"), "More, more!");
    expected.coins += 200;
    EXPECT_EQ(Redeem("grownup"), "Age noted.");
    EXPECT_EQ(game.Pref("PlayerAge").AsInt(), 65);
    // Gets the same answer as a used code, yet it neither pays nor enters the list.
    EXPECT_EQ(Redeem("puffinpal"), "u.u");
    game.Wait(2s);
    EXPECT_EQ(Wallet(), expected);
    EXPECT_EQ(game.Pref("CodesUsed").AsString(), "pearlbox,tidebonus,xmas,mas,grownup,");
}

TEST_F(PromoCodesPlay, ACodeTheServiceDoesNotPayGoesToTheCheatsServerAsOneSegment) {
    const Balances start = Wallet();
    // An empty list of bundles and none at all both fall back to the redeem, which knows neither code.
    const std::pair<std::string, std::string> cases[] = {
        {"nothingyet", "nothingyet"}, {"nosuchcode", "nosuchcode"}, {"a/../b", "a%2F..%2Fb"}, {"x?y#z", "x%3Fy%23z"}};
    for (const auto& [code, encoded] : cases) {
        EXPECT_EQ(Redeem(code), "WRONG CODE!") << code;
        EXPECT_EQ(server.RequestsTo(kClaimPath).back().Parameter("reward"), encoded);
        const ServerRequest redeem = server.RequestsTo(kRedeemPath).back();
        EXPECT_EQ(redeem.path, std::string(kRedeemPath) + code);
        // The raw target keeps the slash as %2F, so a/../b stays a single segment that cannot
        // climb to another path, and a question mark or hash in the code does not cut the path
        // short. The decoded path above gives the typed code back.
        EXPECT_TRUE(redeem.target.starts_with(std::string(kRedeemPath) + encoded + "?")) << redeem.target;
    }
    // A server cheat runs through the redeem, with its cleaned parameters; the field keeps its text.
    Enter("hello  5 ,  abc ");
    game.Tap(kAccept);
    // The field does not change here, so the cheat's log line is the sign that the redeem was
    // answered.
    game.Until([&] { return game.Logged("AAA with parameters int: 5, string: abc"); }, 10s);
    EXPECT_EQ(server.RequestsTo(kRedeemPath).back().Parameter("params"), "5,abc");
    EXPECT_EQ(server.RequestsTo(kClaimPath).back().Parameter("reward"), "hello");
    EXPECT_EQ(Shown(), "hello  5 ,  abc ");
    game.Wait(2s);
    EXPECT_EQ(Wallet(), start);
    // The preference is not even created while no code has paid.
    EXPECT_FALSE(game.Pref("CodesUsed").IsString());
}

TEST_F(PromoCodesPlay, WithTheServersDownTheFieldSaysSoAndNothingChanges) {
    game.Quit();
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing answers. SetUp has already launched against the living one, so the game has to quit
    // first.
    PointAt(LocalServer().Url());
    LaunchIntoGame();
    OpenSettings();
    const Balances start = Wallet();
    Enter("kelpgift");
    game.Tap(kAccept);
    // Failing requests may take longer than Redeem waits, hence the longer limit.
    game.Until([&] { return Shown() == "WRONG CODE!"; }, 40s);
    game.Wait(2s);
    EXPECT_EQ(Wallet(), start);
    EXPECT_FALSE(game.Pref("CodesUsed").IsString());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(PromoCodesPlay, PressesAreDebouncedAndIgnoredWhileBusy) {
    EXPECT_EQ(Redeem("kelpgift"), "Coins washed ashore!");
    // A used code leaves the field busy for the whole busy time.
    Enter("kelpgift");
    // Counted after typing and before the first press, so the number covers only earlier claims.
    const std::size_t sent = server.RequestsTo(kClaimPath).size();
    game.Tap(kAccept);
    game.Wait(0.3);
    game.Tap(kAccept);
    game.Wait(0.3);
    game.Tap(kAccept);
    game.Wait(1);
    // Presses at 0, 0.3 and 0.6 seconds bring one request between them. The next press below comes
    // about 3.1 seconds after the first and brings the second.
    EXPECT_EQ(server.RequestsTo(kClaimPath).size(), sent + 1);
    EXPECT_EQ(Shown(), "u.u");
    // Once the busy time is over, a press goes out again.
    game.Wait(1.5);
    game.Tap(kAccept);
    game.Until([&] { return server.RequestsTo(kClaimPath).size() == sent + 2; }, 10s);
}

TEST_F(PromoCodesPlay, OnlyTheFieldThatClaimedACodeAnswersSoItPaysOnce) {
    const Ref<GameObject> row(&FindObjectOfType<KelpnookPasswordController>()->Owner());
    // The copy puts a second live controller beside the first; if both took the reply, 1000 coins
    // would arrive instead of 500.
    const Ref<GameObject> copy = Instantiate(row, row->Parent());
    game.Step();
    const Balances start = Wallet();
    EXPECT_EQ(Redeem("kelpgift"), "Coins washed ashore!");
    EXPECT_EQ(copy->GetComponent<KelpnookPasswordController>()->inputText(), "");
    game.Wait(2s);
    EXPECT_EQ(Wallet().coins, start.coins + 500);

    // Removing the second controller must not cut the remaining one off from its replies.
    copy->Destroy();
    EXPECT_EQ(Redeem("pearlbox"), "Pearls for you!");
    game.Wait(2s);
    EXPECT_EQ(Wallet().cash, start.cash + 25);
}

TEST_F(PromoCodesPlay, LocalCodesRunWithoutAnyRequest) {
    EXPECT_FALSE(PointerInput::IsShown());
    Enter("ñTraceFingers");
    game.Tap(kAccept);
    // A fixed wait, since a local code leaves the field's text as it was and there is no reply to
    // look for.
    game.Wait(0.5);
    EXPECT_TRUE(PointerInput::IsShown());
    EXPECT_EQ(Events("Cheater").size(), 1u);
    EXPECT_EQ(Shown(), "ñTraceFingers");
    Enter("ñTraceFingers");
    game.Tap(kAccept);
    game.Wait(0.5);
    EXPECT_FALSE(PointerInput::IsShown());
    // Only the exact code is local; another case is claimed.
    Enter("ñtracefingers");
    game.Tap(kAccept);
    game.Until([&] { return !server.RequestsTo(kClaimPath).empty(); }, 10s);
    // One claim in the whole test means that the two exact entries before it sent none.
    EXPECT_EQ(server.RequestsTo(kClaimPath).size(), 1u);
}

/// The older promo field on its bench, against the local older reward service.
class OlderPromoFieldPlay : public PromoCodesPlay {
protected:
    // Replaces the inherited set-up altogether: the older field has a scene of its own, so neither
    // the settings popup nor the newer addresses are involved.
    void SetUp() override {
        UseSettings(Json::Object({{"olderRewardsServer", server.Url("/older")}}));
        Launch("PromoLab");
        game.UntilTappable("Send");
    }

    std::string Send(const std::string& text) {
        game.Tap("Code");
        game.PressKey(Key::End);
        for (int i = 0; i < 48; ++i) game.PressKey(Key::Backspace);
        game.Type(text);
        game.Tap("Send");
        // A refused code changes nothing on screen, so the wait is for a fixed time, and the
        // returned text is then the typed code itself.
        game.Wait(0.5);
        return game.See("Code/Viewport/Value").text.value_or("");
    }
};

TEST_F(OlderPromoFieldPlay, ShowsTheRepliesOfItsOwnGameAndPaysNothing) {
    EXPECT_EQ(Send("oldpearl"), "A pearl for your den!");
    const ServerRequest claim = server.Requests().back();
    EXPECT_EQ(claim.path, "/older/api/claim-reward");
    EXPECT_EQ(claim.Parameter("reward"), "oldpearl");
    EXPECT_EQ(claim.Parameter("gameName"), "Kelpnook");
    EXPECT_TRUE(std::regex_match(claim.Parameter("uuid"), std::regex(R"(\d{4}-\d{4}-\d{12}-\d{8})")))
        << claim.Parameter("uuid");
    EXPECT_EQ(Send("tidemark"), "Wrong game!");
    // A refusal is dropped.
    EXPECT_EQ(Send("nosuchcode"), "nosuchcode");
    // One request for each of the three codes so far; the same count after the next two proves
    // that they stayed local.
    EXPECT_EQ(server.Requests().size(), 3u);

    // Testers' codes and secrets never leave the device.
    EXPECT_EQ(Send("RefillHallSale"), "Cheater cheater!");
    EXPECT_EQ(Send("opensesame"), "opensesame");
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_FALSE(game.Pref("CodesUsed").IsString());
}

TEST(NetState, ASlugKeyIsLowerCaseWithoutSpaces) {
    EXPECT_EQ(NetState::SlugKey(" Sea Shell Day "), "seashellday");
}

// A code ends at the first blank, and the rest of that line is the parameter. Nothing after the
// code gives no parameter, while trailing blanks give an empty one. A dot or slash before the
// blank prevents the split, so "a.b c" stays whole, and a leading blank leaves the code empty.
// Text after a line break is dropped.
TEST(HttpPasswordRequest, ATypedTextSplitsIntoACodeAndTheRestOfTheLine) {
    struct Case {
        std::string text;
        std::string code;
        std::optional<std::string> parameter;
    };
    const Case cases[] = {
        {"kelpgift", "kelpgift", std::nullopt},
        {"hello 5, abc", "hello", "5, abc"},
        {"ñTrace_Fingers-2@x \t rest of it", "ñTrace_Fingers-2@x", "rest of it"},
        {"code   ", "code", ""},
        {"a.b c", "a.b c", std::nullopt},
        {"a/../b", "a/../b", std::nullopt},
        {" lead", "", "lead"},
        {"two lines\nsecond", "two", "lines"},
    };
    for (const Case& c : cases) {
        const HttpPasswordRequest::Split split = HttpPasswordRequest::SplitCode(c.text);
        EXPECT_EQ(split.code, c.code) << c.text;
        EXPECT_EQ(split.parameter, c.parameter) << c.text;
    }
}

}  // namespace
