/*
 * Plays the map and the trips between restaurant 1 and the ramen house, from the purchase to paid
 * orders, repairs, bought looks and relaunches. Stars, coins, ownership and repairs are written
 * straight into the game's variables, mostly before Enter, so that the restaurant is built from
 * them. Enter then waits for the scene, its pooled objects and the curtain, and clears waves and
 * guests, so that a test meets only those it sends. The last test repeats the map's layout on
 * several screen shapes.
 */
#include "core/pooling/GOPooler.h"
#include "engine/base/NumberText.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "meta/hud/MainHudAlertsController.h"
#include "meta/hud/MainHudController.h"
#include "narrative/scenes/NSceneManager.h"
#include "play/RestaurantPlay.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/seats/TableAvailability.h"
#include "restaurant/tables/CollectCurrency.h"
#include "restaurant/tables/ScrapsManager.h"
#include "restaurant/waves/SessionManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/furniture/RestaurantDecorationController.h"
#include "tutorial/KNTutorialManager.h"
#include "ui/popups/ModalPopup.h"

namespace {

constexpr int kRamenHousePrice = 10000;
constexpr int kMisoNormalReward = 30;
// The name of a game variable, not of an asset: it reads "True" once the ramen house's bar has
// been repaired, and the tests both set it and wait for it.
constexpr std::string_view kRamenBarRepaired = "14053c60-e9b3-4d34-ad1f-c25509c6ebc8";
constexpr int kRamenBarRepair = 1200;

class MapPlay : public RestaurantPlay {
protected:
    void OpenMap() {
        if (!KNGameManager::MainHud()->IsMainButtonOpen()) game.Tap("MainButton");
        game.Wait(1s);
        game.Tap("Menu/Map");
        game.Wait(1s);
    }

    /// Taps the restaurant on the map, and waits until it stands with its first wave called off.
    void Enter(int restaurant) {
        OpenMap();
        game.Tap(fmt::format("Restaurant{}/Card", restaurant));
        // The scene's number alone is not enough, since the pooled objects may still be on their
        // way; both must hold before anything is looked up.
        game.Until(
            [&] { return NSceneManager::LastLoadedSceneId() == restaurant && GOPooler::Instance()->PoolerSet(); }, 10s);
        // The curtain that covered the change opens again.
        game.Until([&] { return !game.Sees("Curtain/Left"); }, 2s);
        game.Wait(2s);
        // Waves are called off before the guests are cleared; the other way round, a wave still
        // running could seat somebody after the clearing.
        KNGameManager::SessionManager()->CancelWaves();
        Customers().ResetSittingCustomers();
        // No scrap falls, so a dish pays its whole price.
        KNGameManager::IdleManager()->Scraps()->SetSpots({});
    }

    /// Restaurant 1 with its five stars, and the price of restaurant 2 in the purse.
    void OpenReadyToBuy(int coins = kRamenHousePrice + 500) {
        // With the default purse a purchase leaves 10500 - 10000 = 500 coins, so a test that
        // counts later income reads the purse after buying.
        OpenEmpty();
        game.SetVar("Ratings:R1_Rating", "5");
        game.SetVar("Currency:Currency_0_coins", std::to_string(coins));
    }

    /// The restaurant that stands.
    static std::string Standing() { return FindObjectOfType<RestaurantManager>()->Owner().Name(); }
    // Flips the mode either way: the state before the tap is remembered, and the wait ends when
    // the live state differs from it. A second call therefore leads back out.
    void ToggleDecorationMode() {
        const auto on = [] { return KNGameManager::MainHud()->Decoration()->isDecorationModeOn; };
        const bool wasOn = on();
        // The button may refuse taps for a moment, and a tap made then would be lost and the wait
        // below would run out.
        game.Until([] { return KNGameManager::MainHud()->Decoration()->DecorationButton()->Interactable(); }, 3s);
        game.Tap("Decoration/Button");
        game.Until([&] { return on() != wasOn; }, 3s);
        game.Wait(1s);
    }

    /// The ramen house, entered with its bar mended, so that its other pieces take taps.
    void EnterWithBarMended() {
        // The bar takes two records, its state and its repaired flag, and both are written before
        // Enter so that the house is already built with it whole.
        OpenReadyToBuy();
        game.SetVar(kOwnsRamenHouse, "1");
        game.SetVar("BrokenItems:R2_MainBar_0", R"({"state":0,"waitTime":""})");
        game.SetVar(std::string(kRamenBarRepaired), "True");
        Enter(2);
    }
    // Gives the asset path of the look a piece wears, or an empty string if its renderer has no
    // sprite. The piece must already stand, since its clone is looked up by name and used at once.
    static std::string SpriteOf(std::string_view piece) {
        const auto found =
            FindObjectNamed(fmt::format("{}(Clone)", piece))->GetComponent<RestaurantDecorationController>();
        return found->Renderer()->sprite ? found->Renderer()->sprite->AssetPath() : std::string();
    }

    /// The note that something is not ready yet, once it has sprung open and takes taps.
    static bool NoteIsOpen() {
        const Ref<GameObject> note = FindObjectNamed("BasicPopup(Clone)");
        // A note that is absent counts as closed, and so does one still in its animation, whose
        // buttons a tap could miss.
        return note && !note->GetComponent<ModalWithClosePopup>()->Animating();
    }

    static bool MapBadge() {
        return KNGameManager::MainHud()->Alerts()->GetStatusOf(MainHudAlertsController::AlertType::Map);
    }
};

}  // namespace

TEST_F(MapPlay, RestaurantTwoIsSoldOnlyAfterFiveStarsAndForItsPrice) {
    OpenEmpty();
    // Twice the price, so that the missing stars are all that can hold the sale back.
    game.SetVar("Currency:Currency_0_coins", "20000");
    OpenMap();
    EXPECT_FALSE(game.Sees("Restaurant2/Buy"));
    EXPECT_FALSE(game.Sees("Restaurant1/Stars"));
    EXPECT_TRUE(game.Sees("Restaurant2/Card/Lock"));
    game.Tap("Restaurant2/Card");
    game.Wait(0.5);
    EXPECT_TRUE(game.SeesText("five stars"));
    EXPECT_EQ(NSceneManager::LastLoadedSceneId(), 1);
    game.PressKey(Key::Escape);
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("Menu_Map/Panel"));
    EXPECT_TRUE(game.Sees("LeftArrow"));

    game.SetVar("Ratings:R1_Rating", "5");
    // One coin short, 9999 against 10000, so the refusal tests the limit itself.
    game.SetVar("Currency:Currency_0_coins", std::to_string(kRamenHousePrice - 1));
    OpenMap();
    EXPECT_TRUE(game.Sees("Restaurant1/Stars"));
    EXPECT_EQ(game.See("Restaurant2/Buy/Cost").text, NumberText::Grouped(kRamenHousePrice));
    // Drops what was logged so far, so that the sound of refusal can only come from the tap that
    // follows.
    game.TakeLog();
    game.Tap("Restaurant2/Buy");
    game.Wait(0.5);
    EXPECT_TRUE(game.Logged("SFX_PromoteBad"));
    EXPECT_EQ(game.Var(kOwnsRamenHouse), "0");
    EXPECT_TRUE(game.Sees("Restaurant2/Buy"));
    // Short of coins, the shop comes over the map; closed, it gives the map back.
    game.Tap("Menu_Shop(Clone)/Panel/Close");
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("LeftArrow")) << "the arrows stay away while the map shows";
    game.Tap("Panel/Close");
    game.Wait(1s);
    // The badge is lit with 9999 coins in the purse: it goes by the stars and the unsold
    // restaurant, not by whether the player can pay.
    EXPECT_TRUE(MapBadge());

    OpenMap();
    // The purse is filled while the map is already open, so the purchase has to count the coins at
    // the tap and not at the opening. The exact price must do and must leave nothing.
    game.SetVar("Currency:Currency_0_coins", std::to_string(kRamenHousePrice));
    game.Tap("Restaurant2/Buy");
    game.Wait(2s);
    EXPECT_EQ(game.Var(kOwnsRamenHouse), "1");
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(game.Sees("Restaurant2/Buy"));
    EXPECT_FALSE(game.Sees("Restaurant2/Card/Lock"));
    EXPECT_TRUE(game.Logged("SFX_StarShine"));
    game.Tap("Panel/Close");
    game.Wait(1s);
    EXPECT_FALSE(MapBadge());
    EXPECT_TRUE(game.Sees("LeftArrow"));
}

TEST_F(MapPlay, ARamenOrderIsPaidAndRestaurantOneWaitsAsItWasLeft) {
    OpenReadyToBuy();
    game.SetVar("BrokenItems:R1_MainBar_0", R"({"state":0,"waitTime":""})");
    // Keeps table 10's record as it stands before the trip, to compare it word for word after the
    // return.
    const std::string table = game.Var("TablesGameplay:R1_Table_10");
    OpenMap();
    game.Tap("Restaurant2/Buy");
    game.Wait(2s);
    game.Tap("Panel/Close");
    game.Wait(1s);
    // As after the ramen house's lessons on its bar and its kitchen.
    game.SetVar("BrokenItems:R2_MainBar_0", R"({"state":0,"waitTime":""})");
    game.SetVar(std::string(kRamenBarRepaired), "True");
    game.SetVar("TutorialsExtras:R2_KitchenTutorialComplete", "True");
    Enter(2);
    EXPECT_EQ(Standing(), "RamenHouse(Clone)");
    EXPECT_EQ(game.Var("User:CurrentRestaurant"), "2");
    EXPECT_FALSE(KNTutorialManager::AwaitsR2KitchenTutorial());

    // Read after the purchase and the trip, so that the difference below holds nothing but this
    // guest's payment.
    const int coins = Coins();
    const Customer guest = Seat("miso_normal");
    EXPECT_THAT(guest->Owner().Name(), testing::AnyOf("Bao(Clone)", "Juniper(Clone)", "Ollie(Clone)", "Purl(Clone)"))
        << "the ramen house has regulars of its own";
    UntilOrderShows(guest);
    CookAndServe({"miso_broth", "Noodle"});
    UntilState(guest, CustomerState::Exit, 30s);
    // The money lies on the table as an object of its own and reaches the purse only when tapped,
    // so the test waits for it to appear.
    game.Until([] { return static_cast<bool>(FindObjectOfType<CustomerTableCurrency>()); }, 5s);
    TapObject(FindObjectOfType<CustomerTableCurrency>()->Owner());
    EXPECT_EQ(Coins() - coins, kMisoNormalReward);

    // The way back must rebuild restaurant 1 from its own records: its stars, its table and its
    // mended bar are compared with what was there before, and then a guest is seated to show that
    // it still works.
    Enter(1);
    EXPECT_EQ(Standing(), "SushiBar(Clone)");
    EXPECT_EQ(game.Var("Ratings:R1_Rating"), "5");
    EXPECT_EQ(game.Var("TablesGameplay:R1_Table_10"), table);
    EXPECT_EQ(game.Var("BrokenItems:R1_MainBar_0"), R"({"state":0,"waitTime":""})");
    EXPECT_TRUE(game.Sees("Table10(Clone)"));
    const Customer regular = Seat("salmon_nigiri");
    EXPECT_EQ(regular->State(), CustomerState::Sitting);
}

// The plot of the restaurant still to come says that it is not ready, however the player puts the note away.
TEST_F(MapPlay, TheRestaurantStillToComeAnswersATapThatItIsNotReadyYet) {
    // The ways to put the note away, each with a name that SCOPED_TRACE adds to a failure, since
    // all of them run through the same checks.
    const std::vector<std::pair<std::string_view, std::function<void()>>> closings{
        {"its button", [&] { game.Tap("BasicPopup(Clone)/Panel/Body/Accept"); }},
        {"its cross", [&] { game.Tap("BasicPopup(Clone)/Panel/Close"); }},
        {"the back key", [&] { game.PressKey(Key::Escape); }},
    };
    OpenEmpty();
    OpenMap();
    for (const auto& [way, close] : closings) {
        SCOPED_TRACE(way);
        game.TakeLog();
        game.Tap("Menu_Map/Panel/Body/Soon");
        game.Until([&] { return NoteIsOpen(); }, 3s);
        EXPECT_TRUE(game.SeesText("Still simmering"));
        EXPECT_TRUE(game.SeesText("isn't ready to serve yet"));
        EXPECT_TRUE(game.Logged("sound: ui_tap"));
        close();
        game.Until([&] { return !game.Sees("BasicPopup(Clone)/Panel"); }, 3s);
        // The map under the note has to take taps again before the next pass can tap the plot.
        game.UntilTappable("Restaurant1/Card", 3s);
    }
    EXPECT_EQ(NSceneManager::LastLoadedSceneId(), 1);
    game.Tap("Menu_Map/Panel/Close");
    game.UntilTappable("MainButton", 3s);
}

TEST_F(MapPlay, ALaunchReturnsToTheRestaurantLastEntered) {
    OpenReadyToBuy();
    game.SetVar(kOwnsRamenHouse, "1");
    Enter(2);
    // Nothing is set between entering and relaunching, so the new run can know the restaurant only
    // from what the game saved by itself.
    game.Relaunch();
    UntilInGame();
    game.Until([] { return GOPooler::Instance()->PoolerSet(); }, 10s);
    EXPECT_EQ(NSceneManager::LastLoadedSceneId(), 2);
    EXPECT_EQ(Standing(), "RamenHouse(Clone)");
}

TEST_F(MapPlay, ATripFromASideRoomOpensOnTheDiningRoomWithItsArrows) {
    OpenReadyToBuy();
    game.SetVar(kOwnsRamenHouse, "1");
    // The right room is opened in both restaurants: the first for the start of the trip, the
    // second so that the arrow has somewhere to lead after it.
    for (const std::string_view room : {"User:SideRoom_R1_Right", "User:SideRoom_R2_Right"}) game.SetVar(room, "True");
    KNGameManager::MainHud()->GoToSideRoom(MainHudController::CameraPoints::Right);
    game.Wait(2s);
    Enter(2);
    // From the dining room the right arrow leads to the right room, not back to where the trip began.
    KNGameManager::MainHud()->OnClickRightArrow();
    game.Wait(2s);
    EXPECT_EQ(KNGameManager::MainHud()->CameraPosition(), MainHudController::CameraPoints::Right);
}

TEST_F(MapPlay, TheRamenHousesBarStandsBrokenUntilItsRepairSeatsFourMore) {
    OpenReadyToBuy();
    game.SetVar(kOwnsRamenHouse, "1");
    Enter(2);
    EXPECT_TRUE(game.Sees("BrokenMainBar(Clone)"));
    EXPECT_FALSE(game.Sees("MainBar(Clone)/Main"));
    // Two seats do not depend on the bar; with the four it brings, the count after the repair is
    // six.
    EXPECT_EQ(SeatList().Paths().size(), 2u);

    // Exactly the price of the repair, so a purse of 0 right after the tap shows both that it was
    // charged and that it was charged in full.
    game.SetVar("Currency:Currency_0_coins", std::to_string(kRamenBarRepair));
    ToggleDecorationMode();
    game.Tap("BrokenMainBar(Clone)");
    EXPECT_EQ(Coins(), 0);
    // The payment is immediate but the work takes time; the flag turns to "True" only at its end,
    // and the seats are counted after that.
    game.Until([&] { return game.Var(kRamenBarRepaired) == "True"; }, 7s);
    EXPECT_EQ(SeatList().Paths().size(), 6u);
    EXPECT_TRUE(game.Sees("MainBar(Clone)/Main"));
    // Restaurant 1's bar was never at stake.
    EXPECT_EQ(game.Var("85982840-3fe1-4ea5-ace4-f3b24ded40c1"), "True");
}

TEST_F(MapPlay, ARepairedRamenHouseTableSeatsItsGuests) {
    EnterWithBarMended();
    ASSERT_EQ(SeatList().Paths().size(), 6u);
    EXPECT_TRUE(game.Sees("BrokenTable13(Clone)"));
    EXPECT_FALSE(game.Sees("Table13(Clone)/Back/Main"));

    game.SetVar("Currency:Currency_0_coins", "1400");
    ToggleDecorationMode();
    game.Tap("BrokenTable13(Clone)");
    EXPECT_EQ(Coins(), 0);
    // Not one seat of it is offered while the work goes on.
    EXPECT_EQ(SeatList().Paths().size(), 6u);
    // Only the start of the record is compared, as the state is what tells that the work is done;
    // whatever follows it does not matter here.
    game.Until([&] { return game.Var("BrokenItems:R2_Table_13").starts_with(R"({"state":0)"); }, 7s);
    EXPECT_EQ(SeatList().Paths().size(), 8u);
    EXPECT_TRUE(game.Sees("Table13(Clone)/Back/Main"));
    EXPECT_EQ(SpriteOf("Table13"), "furniture/ramen_table_1");
    ToggleDecorationMode();

    // Eight guests for eight seats: the restaurant can hold them only if both new seats are used,
    // which the check on each of the table's paths then confirms.
    SendWave(8);
    UntilSeated(8);
    const auto table = FindObjectNamed("Table13(Clone)")->GetComponentInChildren<TableAvailability>();
    ASSERT_EQ(table->ConfiguredPaths().size(), 2u);
    for (const auto& seat : table->ConfiguredPaths()) EXPECT_FALSE(seat->available);
}

TEST_F(MapPlay, ARamenHouseVariantBoughtShowsAtOnceAndAfterARelaunch) {
    EnterWithBarMended();
    EXPECT_EQ(SpriteOf("Door"), "furniture/ramen_door_1");
    game.SetVar("Currency:Currency_0_coins", "2000");
    ToggleDecorationMode();
    // Looks are counted from 0, so look 2 is the third, ramen_door_3. It costs 2000 - 200 = 1800
    // coins, and the record below keeps it as 202, next to the first look's 200.
    BuyLook("Door(Clone)", 2);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(SpriteOf("Door"), "furniture/ramen_door_3");
    // Restaurant 1's door is another piece, with a record of its own.
    EXPECT_EQ(game.Var("TablesGameplay:R1_Door_0"),
              R"({"name":"R1_Door_0","scene":1,"index":0,"currentSprite":0,"purchasedSprites":[0]})");

    game.Relaunch();
    UntilInGame();
    game.Until([] { return GOPooler::Instance()->PoolerSet(); }, 10s);
    EXPECT_EQ(SpriteOf("Door"), "furniture/ramen_door_3");
    EXPECT_EQ(game.Var("TablesGameplay:R2_Door_0"),
              R"({"name":"R2_Door_0","scene":2,"index":0,"currentSprite":202,"purchasedSprites":[200,202]})");
}

TEST_F(MapPlay, TheSelfServiceRoomServesGuestsOnceItsCounterAndLongTableStand) {
    const std::string repaired = R"({"state":0,"waitTime":""})";
    // The room's pieces are set up while the restaurant loads, so changed records show only after
    // a relaunch, once the pooled objects are there again.
    const auto relaunch = [&] {
        game.Relaunch();
        UntilInGame();
        game.Until([] { return GOPooler::Instance()->PoolerSet(); }, 10s);
    };
    EnterWithBarMended();
    // The room lies out of view: its pieces are looked up, not seen.
    const auto stands = [](std::string_view path) {
        const Ref<GameObject> found = FindObjectNamed(path);
        return found && found->ActiveInHierarchy();
    };
    EXPECT_TRUE(stands("BrokenSelfCounter(Clone)"));
    game.SetVar("User:SideRoom_R2_Left", "true");
    game.SetVar("BrokenItems:R2_MainTable_0", repaired);
    relaunch();
    // The counter alone offers nothing.
    EXPECT_FALSE(stands("BrokenSelfCounter(Clone)"));
    EXPECT_TRUE(SeatList().SelfServePaths().empty());

    // The long table needs its repair and a record of the look it wears; together with the counter
    // mended above, it opens the room's places.
    game.SetVar("BrokenItems:R2_Table_16", repaired);
    game.SetVar("TablesGameplay:R2_Table_16",
                R"({"name":"R2_Table_16","scene":2,"index":16,"currentSprite":200,"purchasedSprites":[200]})");
    relaunch();
    ASSERT_EQ(SeatList().SelfServePaths().size(), 3u);
    ASSERT_TRUE(SeatList().MainSelfServePath());
    KNGameManager::SessionManager()->CancelWaves();
    Customers().ResetSittingCustomers();
    // As many guests as there are free places, so that some must turn to self-service. The wait
    // after it is the test's last check: it ends when the main self-service place is taken.
    SendWave(static_cast<int>(SeatList().GetAvailablePathsCount()));
    game.Until([&] { return !SeatList().MainSelfServePath()->available; }, 30s);
}

namespace {

// Runs the map's layout test once for each screen size in the list at the end.
class MapShapePlay : public MapPlay, public testing::WithParamInterface<PixelSize> {};

}  // namespace

// The panel takes the shape of the screen, and each restaurant half of the panel.
TEST_P(MapShapePlay, TheRestaurantsStandSideBySideOnAWideScreenAndOneOverTheOtherOnATallOne) {
    // The size has to be set before the game opens, as the game starts with it.
    game.options.size = GetParam();
    OpenEmpty();
    OpenMap();
    const Rect panel = game.See("Menu_Map/Panel").rect;
    const Rect first = game.See("Restaurant1").rect;
    const Rect second = game.See("Restaurant2").rect;
    const Rect soon = game.See("Menu_Map/Panel/Body/Soon").rect;
    // An entry equals its intersection with the panel only when no part of it sticks out.
    for (const Rect& entry : {first, second, soon}) EXPECT_EQ(panel.Intersection(entry), entry) << "within the panel";
    for (const Rect& entry : {first, second})
        EXPECT_TRUE(soon.Intersection(entry).IsEmpty()) << "clear of the restaurants";
    // A square screen counts as tall: 900x900 is not wider than it is high, so it takes the second
    // branch, where the panel must still be taller than wide.
    if (GetParam().width > GetParam().height) {
        EXPECT_NEAR(first.Center().y, second.Center().y, 1);
        EXPECT_LT(first.Max().x, second.min.x);
    } else {
        EXPECT_NEAR(first.Center().x, second.Center().x, 1);
        // With y growing upwards, restaurant 1 stands on top when its lower edge is above the
        // upper edge of restaurant 2.
        EXPECT_GT(first.min.y, second.Max().y);
        EXPECT_GT(panel.size.y, panel.size.x);
    }
    game.Tap("Restaurant1/Card");
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("Menu_Map/Panel/Close")) << "the restaurant where the player is closes the map";
}

INSTANTIATE_TEST_SUITE_P(Screens, MapShapePlay,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1600, 1200}, PixelSize{2100, 1000},
                                         PixelSize{720, 1000}, PixelSize{900, 900}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });
