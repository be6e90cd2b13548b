/*
 * Runs the game's start-up against local servers and checks the promotions it fetches, stores,
 * shows and reports. A test names the service and prepares the preferences before it launches;
 * afterwards it compares the requests received, the saved preferences, the picture files and the
 * screen. The later fixtures replace the service with one whose reply and picture the test sets
 * itself, and then move the manager into a small scene to try its banner, popup and rectangle. In
 * the start-up tests the third launch is the one on which a promotion is due, so launch 2 serves
 * to fetch without showing.
 */
#include "core/startup/SplashScreenController.h"
#include "device/Preferences.h"
#include "device/StandIns.h"
#include "engine/Time.h"
#include "engine/base/Files.h"
#include "engine/scene/GameObject.h"
#include "promo/crosspromo/CrossPromoItem.h"
#include "promo/crosspromo/CrossPromoManager.h"
#include "server/LocalServer.h"
#include "support/PlayTest.h"

namespace {

namespace fs = std::filesystem;
using Marrowick::CrossPromo::CrossPromoItem;
using Marrowick::CrossPromo::CrossPromoManager;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const char* kCloseAd = "FullscreenLandscape(Clone)/Card/Close";

// Lists files relative to the folder and leaves out directories. A folder that does not exist
// gives an empty list, because the error goes into `error` instead of being thrown.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder));
    }
    return files;
}

/// The shipped start-up against a cross-promotion service on the loopback address, as a returning adult.
class CrossPromoPlay : public PlayTest {
protected:
    void Serve(const std::string& endpoint) { UseSettings(Json::Object({{"crossPromoServer", endpoint}})); }

    /// Every launch counts as this one, after the tutorial.
    void OnLaunch(int session) {
        // The number is captured by value, since the callback runs at a start that comes after
        // this method has returned.
        BeforeStart([session] {
            for (const auto& [key, value] : {std::pair{"PlayerAge", 30},
                                             {"HasShownGDPR", 1},
                                             {"ConsentAnswer", 1},
                                             {"TutorialFinished", 1},
                                             {"RateManager_ShowPrompAfter", 1'000'000}}) {
                Prefs().SetInt(key, value);
            }
            Prefs().SetInt("MySessions", session);
        });
    }

    bool AdIsUp() const { return game.Sees(kCloseAd); }
    // The splash controller is there during start-up, so its absence is the sign that the game has
    // been entered.
    bool InGame() const { return !FindObjectOfType<SplashScreenController>(); }

    LocalServer server;
};

TEST_F(CrossPromoPlay, TheThirdLaunchShowsAPromotionUntilItIsClosedAndReportsOneImpression) {
    Serve(server.Url("/crosspromo/graphql"));
    OnLaunch(3);
    Launch();
    game.UntilTappable(kCloseAd, 20s);
    // Ten seconds are enough to show that the promotion neither closes by itself nor reports a
    // second impression while it stays up.
    game.Wait(10s);
    EXPECT_FALSE(InGame()) << "the game waits behind the promotion";
    EXPECT_THAT(server.RequestsTo("/crosspromo/impression"), SizeIs(1));

    const ServerRequest query = server.RequestsTo("/crosspromo/graphql").at(0);
    EXPECT_EQ(query.method, "POST");
    EXPECT_EQ(query.headers.find("content-type")->second, "application/json; charset=UTF-8");
    // The body is parsed first, so the quotes in the query appear plain here; in a raw body each
    // has a backslash before it.
    EXPECT_THAT(Json::Parse(query.body)["query"].AsString(),
                HasSubstr(R"(application(androidStoreId: "com.marrowick.kelpnook", ageCategory: "adult"))"));

    game.Tap("FullscreenLandscape(Clone)/Card/Play");
    EXPECT_THAT(Service<StandIns>().Calls("Links.Open"), Contains(HasSubstr("https://marrowick.example/games/")));
    int closings = 0;
    CrossPromoItem::OnCloseCrossPromo->Add([&] { ++closings; });
    // Following the link has left the promotion up, so its close button is still there to tap.
    // Closing it adds no further impression.
    game.Tap(kCloseAd);
    UntilInGame();
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(server.RequestsTo("/crosspromo/impression"), SizeIs(1));
    EXPECT_TRUE(game.Pref(CrossPromoManager::PrefsLastImpressionTimeKey).IsString());
    EXPECT_THAT(FilesUnder(DataPath() / "crosspromo"), Contains(HasSubstr("_landscape.svg")));
}

TEST_F(CrossPromoPlay, ALaunchWithinTheHourUsesTheStoredReplyAndItsPictures) {
    Serve(server.Url("/crosspromo/graphql"));
    OnLaunch(2);
    Launch();
    UntilInGame();
    EXPECT_FALSE(AdIsUp());
    // The reply and the pictures may still be on their way when the game is entered, so they get
    // time to arrive before the requests are counted.
    game.Wait(3s);
    ASSERT_THAT(server.RequestsTo("/crosspromo/graphql"), SizeIs(1));
    const std::size_t downloads = server.RequestsTo("/crosspromo/media/").size();
    EXPECT_GT(downloads, 0u);

    OnLaunch(3);
    game.Relaunch(30min);
    game.UntilTappable(kCloseAd, 20s);
    // The server belongs to the fixture and not to the game, so its count runs on across
    // relaunches: still 1 means that the second launch, 30 minutes later, used the stored reply.
    EXPECT_THAT(server.RequestsTo("/crosspromo/graphql"), SizeIs(1));
    game.Tap(kCloseAd);
    UntilInGame();

    // An hour on, the reply is asked for again, and the next third launch is held off by nothing else.
    OnLaunch(4);
    game.Relaunch(2h);
    UntilInGame();
    game.Wait(3s);
    EXPECT_THAT(server.RequestsTo("/crosspromo/graphql"), SizeIs(2));
}

/// Where the service's address leads, when it gives no configuration.
class CrossPromoTrouble : public CrossPromoPlay, public testing::WithParamInterface<const char*> {};

TEST_P(CrossPromoTrouble, StartUpGoesOnAndNothingIsStoredOrDeleted) {
    // The temporary server is gone at the end of this statement, which leaves an address where it
    // no longer answers.
    const std::string closedPort = LocalServer().Url();
    const std::string where = GetParam();
    Serve(where == "closed" ? closedPort + "/graphql" : server.Url(where));
    // The call returns an error, so false means that the file was written.
    ASSERT_FALSE(WriteFileAtomically(DataPath() / "crosspromo/old-game/old-game_icon.svg", "<svg/>"));
    // A promotion would be due on this launch, so its absence below comes from the missing
    // configuration and not from the launch number.
    OnLaunch(3);
    Launch();
    UntilInGame();
    game.Wait(5s);
    EXPECT_FALSE(AdIsUp());
    EXPECT_TRUE(game.Pref(CrossPromoManager::PrefsJsonKey).IsNull());
    EXPECT_TRUE(game.Pref(CrossPromoManager::PrefsTimeKey).IsNull());
    // Pictures are pruned by what a reply names. Without a reply there is nothing to go by, and
    // the old picture has to stay.
    EXPECT_TRUE(fs::exists(DataPath() / "crosspromo/old-game/old-game_icon.svg"));
}

// "closed" is a keyword that the test replaces with the closed port's address; the other values
// are paths on the running server.
INSTANTIATE_TEST_SUITE_P(Answers, CrossPromoTrouble,
                         testing::Values("closed", "/stall", "/echo", "/status?code=500", "/crosspromo/nowhere"));

/// A service of the test's own making, whose pictures are whatever `picture` holds.
class CrossPromoService : public CrossPromoPlay {
protected:
    CrossPromoService() : own(Make()) {}

    // The handlers read `application` and `picture` when a request comes in, not when the routes
    // are made. A test can therefore set both in its body, as long as it does so before the
    // launch.
    Routes Make() {
        Routes routes;
        routes.Add("/graphql", [this](const ServerRequest& request) {
            // The picture address is built from the host the request was sent to, so it fits
            // whatever port the server was given.
            const std::string base = "http://" + request.headers.find("host")->second;
            return ServerReply::OfJson(Json::Object(
                {{"data", Json::Object({{"application", Json::Parse(application)}, {"cdnUrl", base + "/media/"}})}}));
        });
        routes.AddPrefix("/media/", [this](const ServerRequest&) {
            return ServerReply{200, picture, "image/svg+xml"};
        });
        return routes;
    }

    // Builds one app entry with a single landscape picture. The arguments go into the JSON
    // unescaped, so a backslash in a file name has to arrive already doubled. The double braces
    // stand for single ones in the format string.
    static std::string App(const std::string& id, const std::string& file) {
        return fmt::format(R"({{"id": "{}", "name": "{}", "androidStoreId": "com.example.{}", "weight": 1,
            "media": [{{"filename": "{}", "imageSize": "INTERSTITIAL_LANDSCAPE_2048x1536", "enabled": true}}]}})",
                           id, id, id, file);
    }

    std::string application;
    std::string picture =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48"><rect width="64" height="48" fill="#ffc640"/></svg>)";
    // Declared after the two strings because its routes read them: members are built in this order
    // and destroyed in reverse, so the server goes first.
    LocalServer own;
};

TEST_F(CrossPromoService, IdsAndFileNamesThatAreNoPlainNameWriteNothing) {
    // Each entry has one bad part, either the id or the file name, so each is refused for that
    // part alone. In the last one, the four backslashes in the source are two in the JSON and one
    // in the parsed name.
    application = R"({"spacingLength": 0, "crossSale": [)" + App("ok", "../../x") + "," + App("../..", "x.svg") + "," +
                  App("ok2", "..%2F..%2Fx") + "," + App("%2e%2e", "y.svg") + "," + App("ok3", "a\\\\b") + "]}";
    Serve(own.Url("/graphql"));
    OnLaunch(2);
    Launch();
    UntilInGame();
    game.Wait(3s);
    EXPECT_TRUE(game.Logged("each must be one plain name"));
    EXPECT_THAT(own.RequestsTo("/media/"), IsEmpty());
    // From crosspromo/ok the name ../../x would lead to the data folder itself, so the search
    // starts one folder above that and not in crosspromo.
    EXPECT_THAT(FilesUnder(DataPath().parent_path()), testing::Each(testing::Not(testing::EndsWith("x"))));
    EXPECT_THAT(FilesUnder(DataPath() / "crosspromo"), IsEmpty());
}

TEST_F(CrossPromoService, APictureThatDoesNotDecodeIsNeitherShownNorCountedNorKept) {
    application = R"({"spacingLength": 600, "crossSale": [)" + App("broken", "broken.png") + "]}";
    picture = "not a picture at all";
    // The stored copy is as unreadable as the one the server sends. The game has to drop this one,
    // fetch the picture again and keep neither.
    ASSERT_FALSE(WriteFileAtomically(DataPath() / "crosspromo/broken/broken.png", picture));
    Serve(own.Url("/graphql"));
    OnLaunch(3);
    Launch();
    UntilInGame();
    EXPECT_FALSE(AdIsUp());
    // A stamp here would start the spacing of 600 seconds for a promotion that nobody saw.
    EXPECT_TRUE(game.Pref(CrossPromoManager::PrefsLastImpressionTimeKey).IsNull());
    EXPECT_FALSE(fs::exists(DataPath() / "crosspromo/broken/broken.png"));
    EXPECT_THAT(own.RequestsTo("/media/"), Not(IsEmpty())) << "it is fetched again, and not kept";
}

TEST_F(CrossPromoService, TheSpacingHoldsOffTheNextAdAndAnUnreadableStampCountsAsAbsent) {
    application = R"({"spacingLength": 600, "crossSale": [)" + App("gull", "gull.svg") + "]}";
    Serve(own.Url("/graphql"));
    // The callback below captures this by reference, so changing it before the relaunch makes the
    // same callback write the other stamp.
    bool shownJustBefore = true;
    OnLaunch(3);
    BeforeStart([&] {
        // The stamp is 100 seconds old and the spacing is 600, so about 500 seconds are still
        // missing.
        const std::string stamp = std::to_string(Time::DeviceUtcNow().UnixSeconds() - 100);
        Prefs().SetString(CrossPromoManager::PrefsLastImpressionTimeKey, shownJustBefore ? stamp : "yesterday");
    });
    Launch();
    UntilInGame();
    EXPECT_FALSE(AdIsUp());
    // The text stops after "10" so that it fits anything from 100 to 109 seconds, which leaves
    // room for the time that start-up takes.
    EXPECT_TRUE(game.Logged("too early to show new ad, seconds since last impression: 10"));

    shownJustBefore = false;
    // One minute cannot use up the spacing. The promotion appears because "yesterday" is no number
    // and counts as no earlier impression.
    game.Relaunch(1min);
    game.UntilTappable(kCloseAd, 20s);
}

TEST_F(CrossPromoService, TheStoredAgeGroupWinsUntilAnAgeGateChangesIt) {
    application = R"({"spacingLength": 0, "crossSale": [)" + App("gull", "gull.svg") + "]}";
    Serve(own.Url("/graphql"));
    OnLaunch(2);
    BeforeStart([] {
        // An age of 12 contradicts the stored group, and the query below follows the group.
        Prefs().SetInt("PlayerAge", 12);
        Prefs().SetString(CrossPromoManager::PrefsAgeGroupKey, "Adult");
    });
    Launch();
    UntilInGame();
    game.Until([&] { return !game.Pref(CrossPromoManager::PrefsJsonKey).IsNull(); });
    EXPECT_THAT(own.Requests().front().body, HasSubstr(R"(ageCategory: \"adult\")"));

    // The change of group asks the service again at once, without a relaunch and although a reply
    // has just been stored, because that reply was for the other group.
    CrossPromoManager::Instance()->UpdateAgeGroup(CrossPromoManager::AgeGroup::Kid);
    game.Wait(1s);
    EXPECT_EQ(game.Pref(CrossPromoManager::PrefsAgeGroupKey), Json("Kid"));
    EXPECT_THAT(own.RequestsTo("/graphql"), SizeIs(2));
    EXPECT_THAT(own.RequestsTo("/graphql").back().body, HasSubstr(R"(ageCategory: \"kid\")"));
}

TEST_F(CrossPromoService, UnreadableStoredStampsAndGroupsCountAsAbsent) {
    application = R"({"spacingLength": 0, "crossSale": [)" + App("gull", "gull.svg") + "]}";
    Serve(own.Url("/graphql"));
    OnLaunch(2);
    BeforeStart([] {
        // The stored reply itself can be read but lists no apps. Its unreadable time makes it
        // count as out of date, so it is fetched again and replaced by one that names "gull".
        Prefs().SetString(CrossPromoManager::PrefsJsonKey, R"({"data": {"application": {"crossSale": []}}})");
        Prefs().SetString(CrossPromoManager::PrefsTimeKey, "a while ago");
        Prefs().SetString(CrossPromoManager::PrefsAgeGroupKey, "Grown-up");
    });
    Launch();
    UntilInGame();
    game.Until([&] { return game.Pref(CrossPromoManager::PrefsTimeKey).AsString() != "a while ago"; });
    EXPECT_THAT(own.RequestsTo("/graphql"), SizeIs(1));
    // "Grown-up" is no known group, so the group is worked out from the age of 30 that OnLaunch
    // sets, and is then stored.
    EXPECT_THAT(own.Requests().front().body, HasSubstr(R"(ageCategory: \"adult\")"));
    EXPECT_EQ(game.Pref(CrossPromoManager::PrefsAgeGroupKey), Json("Adult"));
    EXPECT_THAT(game.Pref(CrossPromoManager::PrefsJsonKey).AsString(), HasSubstr("gull"));
}

TEST_F(CrossPromoService, ActivationPrunesThePicturesThatTheReplyNoLongerNames) {
    application = R"({"spacingLength": 0, "crossSale": [)" + App("gull", "gull.svg") + "]}";
    Serve(own.Url("/graphql"));
    // The reply names just the first file. The second is an unnamed picture of a named app, the
    // third belongs to an app that is gone, and the last lies outside any app's folder, which is
    // why it is left alone.
    for (const char* file : {"gull/gull.svg", "gull/old.svg", "gone/gone.svg", "loose.svg"}) {
        ASSERT_FALSE(WriteFileAtomically(DataPath() / "crosspromo" / file, picture));
    }
    OnLaunch(2);
    Launch();
    UntilInGame();
    game.Wait(2s);
    EXPECT_THAT(FilesUnder(DataPath() / "crosspromo"),
                testing::UnorderedElementsAre(fs::path("gull/gull.svg"), fs::path("loose.svg")));
    // FilesUnder does not list directories, so an empty folder left behind has to be looked for
    // separately.
    EXPECT_FALSE(fs::exists(DataPath() / "crosspromo/gone"));
    EXPECT_THAT(own.RequestsTo("/media/"), IsEmpty()) << "a picture on disk is not fetched again";
}

}  // namespace

namespace {

/// The manager's other placements, in a scene of their own.
class CrossPromoViews : public CrossPromoService {
protected:
    void SetUp() override {
        // This template has no animator and starts inactive, so a view made from it has no entry
        // or exit to play.
        AddAsset("templates/BareAd.json", R"({ "active": false, "rect": [300, 200],
            "components": { "Marrowick::CrossPromo::CrossPromoItem": { "promoImage": "@Picture" } },
            "children": [{ "name": "Picture", "rect": "fill", "components": { "Image": {} } }] })");
        AddAsset("scenes/PromoViews.json", R"({ "children": [
            { "name": "Taps", "components": { "EventSystem": {} } },
            { "name": "Promo", "rect": "fill", "components": { "Canvas": {},
                "Marrowick::CrossPromo::CrossPromoManager": { "bannerPositionTransform": "@Promo/Spot",
                  "largeBannerPrefab": "CrossPromo/LargeBanner", "popupPrefab": "BareAd",
                  "rectanglePrefab": "CrossPromo/Rectangle" } },
              "children": [{ "name": "Spot", "position": [0, 200], "rect": [0, 0] }] } ] })");
        const auto media = [](const char* file, const char* size) {
            return fmt::format(R"({{"filename": "{}", "imageSize": "{}", "enabled": true}})", file, size);
        };
        // The one app has pictures in two sizes, enough for the banner and the popup but not for
        // the rectangle. It has no impression address, and its link is a file address.
        application = fmt::format(
            R"({{"spacingLength": 0, "crossSale": [{{"id": "gull", "name": "Gull", "weight": 1,
                "clickUrl": "file:///etc/passwd", "media": [{}, {}]}}]}})",
            media("banner.svg", "LARGE_BANNER_640x200"), media("popup.svg", "INLINE_RECTANGLE_600x500"));
        Serve(own.Url("/graphql"));
        BeforeStart([] { Prefs().SetInt("PlayerAge", 30); });
        Launch("PromoViews");
        // The manager needs its reply and pictures before it can show anything, and the tests call
        // it straight after this.
        game.Wait(2s);
        manager = CrossPromoManager::Instance();
        CrossPromoItem::OnCloseCrossPromo->Add([this] { ++closings; });
    }

    Ref<CrossPromoManager> manager;
    int closings = 0;
};

TEST_F(CrossPromoViews, ABannerComesInFromTheTopAndLeavesByItsExitAnimation) {
    ASSERT_TRUE(manager->ShowBanner(CrossPromoManager::AdDirection::Top));
    const Ref<CrossPromoItem> banner = FindObjectOfType<CrossPromoItem>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->ShowDirection(), CrossPromoManager::AdDirection::Top);
    // Checked before any time passes: the banner is placed at the height of the spot named in the
    // scene, within one unit.
    EXPECT_NEAR(banner->Owner().Position().y, FindObjectNamed("Spot")->Position().y, 1);
    game.Wait(1s);

    game.Tap("LargeBanner(Clone)/Card/Picture");
    EXPECT_THAT(Service<StandIns>().Calls("Links.Open"), IsEmpty()) << "a file address is never opened";

    game.Tap("LargeBanner(Clone)/Card/Close");
    // After 0.05 seconds the exit animation must still be running; the object is switched off when
    // it ends, within a second.
    game.Wait(0.05s);
    EXPECT_TRUE(banner->Owner().ActiveSelf()) << "it is still on its way out";
    game.Until([&] { return !banner->Owner().ActiveSelf(); }, 1s);
    // Unlike the full-screen promotion and the popup, a banner closed this way does not raise the
    // closing event.
    EXPECT_EQ(closings, 0);
    EXPECT_THAT(own.RequestsTo("/impression"), IsEmpty()) << "an app without an impression address reports none";
}

TEST_F(CrossPromoViews, AViewWithoutAnimatorShowsAndHidesAtOnceAndTellsOfItsClosing) {
    ASSERT_TRUE(manager->ShowPopup(CrossPromoManager::AdDirection::Pop));
    const Ref<CrossPromoItem> popup = FindObjectOfType<CrossPromoItem>();
    ASSERT_TRUE(popup);
    // Pop was asked for, but without an animator there is no direction to come from, so the view
    // reports None.
    EXPECT_EQ(popup->ShowDirection(), CrossPromoManager::AdDirection::None);
    // The view is inactive and the closing counted as soon as this call returns, with no wait in
    // between.
    popup->HideItem();
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_EQ(closings, 1);

    // No app has a picture of that size.
    EXPECT_FALSE(manager->ShowRectangle(CrossPromoManager::AdDirection::Pop));
    EXPECT_TRUE(game.Logged("not ready to show ad for placement: Rectangle"));
    EXPECT_FALSE(FindObjectOfType<CrossPromoItem>()) << "a refused view stays out of sight";
    // The refused rectangle raises no closing event either, so the count is still the popup's.
    EXPECT_EQ(closings, 1);
}

}  // namespace
