#include "core/time/NTimeManager.h"
#include "device/Preferences.h"
#include "device/StandIns.h"
#include "engine/base/Base64.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "promo/crosspromo/InstalledApps.h"
#include "promo/crosspromo/gameslist/CrossPromotionState.h"
#include "promo/crosspromo/gameslist/MarrowCrossActions.h"
#include "promo/crosspromo/gameslist/MarrowCrossInterstatial.h"
#include "promo/crosspromo/gameslist/MarrowCrossViews.h"
#include "server/LocalServer.h"
#include "support/PlayTest.h"

namespace {

using Marrowick::CrossPromotion::CrossPromotionState;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const char* kOverlay = "Interstitial/Overlay/Card/Play";

/// A games API that answers every list request with `reply`.
Routes AnsweringWith(ServerReply reply) {
    Routes routes;
    routes.Add("/api/game/", [reply](const ServerRequest&) { return reply; });
    return routes;
}

// Returns what follows the event's name in the recorded calls that begin with it. One separator
// character is skipped as well, so a recorded call must go on past the bare name, or substr
// throws.
std::vector<std::string> Analytics(std::string_view event) {
    std::vector<std::string> sent;
    for (const std::string& call : Service<StandIns>().Calls("EngineAnalytics.CustomEvent")) {
        if (call.starts_with(event)) sent.push_back(call.substr(event.size() + 1));
    }
    return sent;
}

/// The games lab, its games API on the loopback address.
class GamesListPlay : public PlayTest {
protected:
    // Has to come before the launch, so that the first request already goes to the test's own
    // server.
    void Serve(const std::string& host) { UseSettings(Json::Object({{"gamesApiHost", host}})); }

    void LaunchLab(const std::string& host) {
        Serve(host);
        Launch("GamesLab");
    }

    // A row without text reads as "", so waiting on a name and checking for an unfilled row use
    // the same call.
    std::string NameInRow(int row) const { return game.See("Row" + std::to_string(row) + "/Name").text.value_or(""); }

    // Row 3 is the last of the four rows, and its name shows that the list has arrived. Pictures
    // may still be on their way.
    void UntilListed() {
        game.Until([&] { return NameInRow(3) == "Wendlecroft"; }, 5s);
    }

    // Optional so that a test can stop the server halfway with reset() and play on offline.
    std::optional<LocalServer> server{std::in_place};
};

TEST_F(GamesListPlay, TheListIsAskedForOnceAndEveryRowAndBannerShowsItsGame) {
    LaunchLab(server->Url());
    UntilListed();
    // Leaves time for the pictures, and for a second list request if one were wrongly sent.
    game.Wait(2s);
    EXPECT_EQ(NameInRow(0), "Kelpnook");
    EXPECT_EQ(NameInRow(1), "Fernwhistle");
    EXPECT_EQ(NameInRow(2), "Glimmerhut");
    // The media paths lie under the list's path, so this also holds the picture requests. Taking
    // those eight away below must leave exactly one request for the list.
    const std::vector<ServerRequest> asked = server->RequestsTo("/api/game/");
    ASSERT_THAT(asked, Not(IsEmpty()));
    EXPECT_EQ(asked[0].method, "POST");
    EXPECT_EQ(asked[0].body, "");
    EXPECT_THAT(server->RequestsTo("/api/game/media/"), SizeIs(4 + 3 + 1)) << "icons, banners and an interstitial";
    EXPECT_EQ(asked.size() - server->RequestsTo("/api/game/media/").size(), 1u);
    EXPECT_EQ(MarrowCrossActions::instance()->GameName(), "Kelpnook");

    game.Tap("Row2/Get");
    EXPECT_THAT(Service<StandIns>().Calls("Links.Open"),
                ElementsAre("https://marrowick.example/games/details?id=com.marrowick.glimmerhut"));

    for (const char* banner : {"Promo/Banner0", "Promo/Banner1", "Promo/Banner2"}) {
        EXPECT_TRUE(game.See(banner).tappable) << banner;
        game.Tap(banner);
    }
    const std::vector<std::string> clicked = Analytics("Banner Promo Click");
    // Four games less this one leave three for three banners, so each of the others is clicked
    // once. Which banner holds which game is drawn, hence the comparison without order.
    EXPECT_THAT(clicked, AllOf(SizeIs(3), Not(Contains(HasSubstr("Kelpnook")))));
    EXPECT_THAT(clicked, testing::UnorderedElementsAre(HasSubstr("Fernwhistle"), HasSubstr("Glimmerhut"),
                                                       HasSubstr("Wendlecroft")));
    EXPECT_THAT(Service<StandIns>().Calls("Links.Open"), SizeIs(1)) << "the banners open nothing";
}

TEST_F(GamesListPlay, TheInterstitialShowsAMostPromotedGameAndKeepsItsPicture) {
    LaunchLab(server->Url());
    UntilListed();
    game.Tap("Board/Show");
    game.UntilTappable(kOverlay, 5s);
    const std::vector<std::string> shown = Analytics("Cross Promo Show");
    ASSERT_THAT(shown, SizeIs(1));
    // Two games share the highest promotion level and either may be drawn. The event tells which
    // one it was, and the link expected below follows from it.
    const std::string chosen = shown[0].find("Fernwhistle") != std::string::npos ? "fernwhistle" : "glimmerhut";
    EXPECT_THAT(shown[0], HasSubstr(chosen == "fernwhistle" ? "Fernwhistle" : "Glimmerhut"));
    const std::string link = "https://marrowick.example/games/details?id=com.marrowick." + chosen;
    EXPECT_EQ(game.Pref(MarrowCrossInterstatial::WebLinkKey).AsString(), link);
    // The picture is kept as Base64 text in a string preference. Decoding it back to a PNG that
    // can be read shows that the whole picture was stored, not just its address.
    const std::optional<std::string> kept = Base64::Decode(game.Pref(MarrowCrossInterstatial::ImageKey).AsString());
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->starts_with("\x89PNG"));
    EXPECT_TRUE(Bitmap::Decode(*kept));

    game.Tap(kOverlay);
    EXPECT_THAT(Service<StandIns>().Calls("Links.Open"), ElementsAre(link));
    EXPECT_THAT(Analytics("Cross Promo Click"), SizeIs(1));
    game.PressKey(Key::Escape);
    game.Step(2);
    EXPECT_FALSE(game.Sees(kOverlay));

    // Offline within the day, the kept list is announced and the interstitial falls back to its kept picture.
    server.reset();
    // One hour is well within the day, so the list still counts although the server is gone.
    game.Relaunch(1h);
    game.Until([&] { return game.Logged("No internet conection or couldn't download the image"); }, 5s);
    game.Tap("Board/Show");
    game.UntilTappable(kOverlay, 5s);
    EXPECT_THAT(Analytics("Cross Promo Show"), SizeIs(1));
    // Tells the kept picture apart from a downloaded one, which would look the same on the
    // overlay.
    EXPECT_EQ(FindObjectOfType<MarrowCrossInterstatial>()->usingMemory, true);
}

TEST_F(GamesListPlay, TheListCountsForOneDayOfTheGameClockFromItsFetch) {
    // The 45 seconds matter: the running game counts from the full time, while the stored text
    // keeps only the minute.
    game.options.now = DateTime(2025, 6, 11, 10, 0, 45);
    // An empty scene has no widget that could fetch a list, so the reply handed in below is the
    // only one.
    AddAsset("scenes/Blank.json", R"({ "children": [] })");
    Launch("Blank");
    const DateTime fetched = NTimeManager::CurrentTime();
    CrossPromotionState::SuccesfullCall(R"({"games": [{"name": "Fernwhistle"}]})");
    EXPECT_EQ(game.Pref(CrossPromotionState::LAST_UPDATED_KEY).AsString(), "2025-06-11 10:00");
    // Takes a moment rather than a duration and moves the clock by the difference, so the steps
    // below do not add up their errors.
    const auto clockTo = [&](DateTime moment) {
        game.MoveClock((moment - NTimeManager::CurrentTime()).TotalSeconds());
    };

    // The limit itself still counts: exactly 24 hours after the fetch the list is there, and one
    // second later it is gone.
    clockTo(fetched + TimeSpan(1, 0, 0, 0));
    EXPECT_TRUE(CrossPromotionState::games()) << "up to a whole day after the fetch";
    clockTo(fetched + TimeSpan(1, 0, 0, 1));
    EXPECT_FALSE(CrossPromotionState::games());
    EXPECT_TRUE(game.Pref(CrossPromotionState::JSON_STRING_KEY).IsString()) << "the reply stays stored";

    // After a relaunch the day counts from the stored minute.
    game.Relaunch();
    const DateTime minute(2025, 6, 11, 10, 0, 0);
    clockTo(minute + TimeSpan(0, 23, 59, 59));
    ASSERT_TRUE(CrossPromotionState::games());
    EXPECT_EQ(CrossPromotionState::games()->at(0).name, "Fernwhistle");
    // Now 10:00:01 on the next day is already too late, whereas before the relaunch the list
    // lasted until 10:00:45.
    clockTo(minute + TimeSpan(1, 0, 0, 1));
    EXPECT_FALSE(CrossPromotionState::games());

    // A stored time that is no time counts as none, at every launch.
    Prefs().SetString(CrossPromotionState::LAST_UPDATED_KEY, "yesterday");
    game.Relaunch();
    EXPECT_FALSE(CrossPromotionState::lastUpdated());
    EXPECT_FALSE(CrossPromotionState::games());
}

TEST_F(GamesListPlay, AKeptListIsAnnouncedWithoutAskingAgainUntilTheDayIsOver) {
    LaunchLab(server->Url());
    UntilListed();
    // The list is 23 hours old here and 25 hours old after the second relaunch below, which puts
    // the two launches on either side of the day's limit.
    game.Relaunch(23h);
    UntilListed();
    game.Wait(1s);
    // The kept list reached the rows twice, as they were shown and as it was announced; a tap still opens once.
    game.Tap("Row1/Get");
    EXPECT_THAT(Service<StandIns>().Calls("Links.Open"), SizeIs(1));
    // Compares whole paths, as picture requests begin with the same text and would otherwise be
    // counted too.
    EXPECT_THAT(server->RequestsTo("/api/game/"),
                Contains(testing::Field(&ServerRequest::path, "/api/game/")).Times(1));
    game.Relaunch(2h);
    game.Wait(2s);
    EXPECT_THAT(server->RequestsTo("/api/game/"),
                Contains(testing::Field(&ServerRequest::path, "/api/game/")).Times(2));
}

TEST_F(GamesListPlay, ABrokenServiceLeavesTheLabAsItWas) {
    struct Case {
        const char* what;
        ServerReply reply;
        bool stored;
    };
    // The last value says whether the reply and its time end up in the preferences. A reply with
    // status 200 is stored even if no list can be read from it; an error status or a reply that
    // never completes stores nothing.
    const Case cases[] = {
        {"an error status", {500, "oops"}, false},
        {"nonsense", {200, "nonsense"}, true},
        {"no games array", ServerReply::OfJson(Json::Object({{"games", "none"}})), true},
        {"a stall", {200, "", "text/plain", true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LocalServer broken(AnsweringWith(c.reply));
        // An earlier case may leave a stored reply and time behind, which would count as a kept
        // list and spoil the checks on what this case stored.
        BeforeStart([] { Prefs().DeleteAll(); });
        LaunchLab(broken.Url());
        game.Wait(3s);
        game.Tap("Board/Show");
        game.Wait(3s);
        EXPECT_EQ(NameInRow(1), "");
        EXPECT_FALSE(game.Sees(kOverlay));
        EXPECT_EQ(game.Pref(CrossPromotionState::JSON_STRING_KEY).IsString(), c.stored);
        EXPECT_EQ(game.Pref(CrossPromotionState::LAST_UPDATED_KEY).IsString(), c.stored);
        // Ends this game while its server still exists, since the server goes away at the end of
        // the loop body.
        game.Quit();
    }
}

TEST_F(GamesListPlay, AddressesThatAreNoWebOrStoreAddressesAreNeitherFetchedNorOpened) {
    Json::Array games;
    // All four games have the same high level, so the interstitial has candidates and fails to
    // show only for want of a picture.
    for (const char* name : {"Kelpnook", "Fernwhistle", "Glimmerhut", "Wendlecroft"}) {
        games.push_back(Json::Object({{"name", name},
                                      {"cross_promotion", 2},
                                      {"storeIcon", "file:///etc/passwd"},
                                      {"crossPromo", "ftp://127.0.0.1/x.svg"},
                                      {"intersitial", "file:///etc/hosts"},
                                      {"androidLink", "file:///bin/sh"}}));
    }
    const LocalServer service(AnsweringWith(ServerReply::OfJson(Json::Object({{"games", games}}))));
    LaunchLab(service.Url());
    // The names arrive as usual: a bad address costs a game its picture or link, not its place in
    // the list.
    game.Until([&] { return NameInRow(1) == "Fernwhistle"; }, 5s);
    game.Tap("Row1/Get");
    game.Tap("Board/Show");
    // The checks below are mostly for things that must not happen, so time has to pass before they
    // mean anything.
    game.Wait(13s);
    EXPECT_THAT(Service<StandIns>().Calls("Links.Open"), IsEmpty());
    EXPECT_TRUE(game.Logged("is not fetched, as it is no web address"));
    EXPECT_TRUE(game.Logged("is not opened, as it is no web or store address"));
    EXPECT_FALSE(game.Sees(kOverlay)) << "no picture came";
    EXPECT_FALSE(game.Pref(MarrowCrossInterstatial::ImageKey).IsString());
}

}  // namespace

namespace {

TEST_F(GamesListPlay, ABannerShowsItsGamesPictureAndKeepsItWhenTheNextOneFails) {
    // The scene has a banner but no list widget, so nothing except this test gives the banner a
    // game.
    AddAsset("scenes/LoneBanner.json", R"({ "children": [
        { "name": "Camera", "components": { "Camera": {}, "EventSystem": {} } },
        { "name": "Canvas", "components": { "Canvas": {} }, "children": [
          { "name": "Banner", "rect": [640, 200],
            "components": { "Image": { "sprite": "icons/gamepad" }, "MarrowCrossGameBanner": {} } } ] } ] })");
    Launch("LoneBanner");
    const Ref<MarrowCrossGameBanner> banner = FindObjectOfType<MarrowCrossGameBanner>();
    const Ref<Image> image = banner->image();
    // Sprites are compared by reference: a different one means the download has replaced the
    // scene's own picture.
    const Ref<Sprite> placeholder = image->sprite;

    Marrowick::CrossPromotion::MarrowGame fernwhistle;
    fernwhistle.socialImage = server->Url("/api/game/media/fernwhistle_banner.svg");
    banner->game(fernwhistle);
    game.Until([&] { return image->sprite != placeholder; }, 5s);
    EXPECT_EQ(image->sprite->Size(), Vec2(640, 200));
    const Ref<Sprite> shown = image->sprite;

    fernwhistle.socialImage = server->Url("/api/game/media/nothing_banner.svg");
    banner->game(fernwhistle);
    game.Wait(2s);
    EXPECT_EQ(image->sprite, shown);
    // Two requests show that the second picture was really asked for, so the sprite stayed because
    // the download failed and not because it was never tried.
    EXPECT_THAT(server->RequestsTo("/api/game/media/"), SizeIs(2));
}

}  // namespace

namespace {

TEST_F(GamesListPlay, WithoutDownloadingAndWithNothingKeptTheWidgetsHearNoneAndTheNameIsEmpty) {
    // The host is set although nothing should be requested; without it, an empty request list
    // would prove little.
    Serve(server->Url());
    AddAsset("scenes/QuietList.json", R"({ "children": [
        { "name": "Http", "components": { "HttpRequestCore": {} } },
        { "name": "GamesList", "components": { "MarrowCrossActions": {} } } ] })");
    Launch("QuietList");
    int heard = 0;
    // Starts as false, so it can turn true only through an announcement that carries no list.
    bool none = false;
    CrossPromotionState::SuccessGamesEvent().Add([&](const Marrowick::CrossPromotion::GameList& games) {
        ++heard;
        none = !games;
    });
    // The listener is added after the launch and still hears the one announcement, so that comes
    // in a later frame.
    game.Wait(0.5s);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(none);
    EXPECT_THAT(server->Requests(), IsEmpty());

    // The promo-code client asks for this name and sends nothing while it is empty.
    EXPECT_EQ(MarrowCrossActions::instance()->GameName(), "");
    EXPECT_TRUE(game.Logged("CrossInstertitial was not Assigned."));
}

TEST_F(GamesListPlay, TheAppTableKnowsThisGameByItsProductName) {
    AddAsset("scenes/Blank.json", R"({ "children": [] })");
    // The lookup needs no widget, so a blank scene that merely starts the game is enough.
    Launch("Blank");
    const std::optional<InstalledAppData> current = InstalledApps::GetCurrentAppData();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->appEnumName, InstalledAppEnum::kelpnook);
}

}  // namespace
