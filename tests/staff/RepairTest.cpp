/*
 * Plays the repair of broken furniture in the running game, judging it by what is on screen and by
 * the saved variables. A typical play opens an empty restaurant, sets coins and counters as
 * variables, enters the decoration view, taps a piece and waits until its record starts with state
 * 0. The count of repairs started so far decides how long the next one takes, so many plays set it
 * first to get a length that suits them. The last plays cover what surrounds a repair: locked
 * rooms, the main bar, videos and the kitchen.
 */
#include "core/hub/Marrow.h"
#include "device/StandIns.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "meta/hud/MainHudController.h"
#include "play/RestaurantPlay.h"
#include "restaurant/waves/SessionManager.h"
#include "services/ads/ToolAdsManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/repair/BrokenActivityController.h"
#include "staff/repair/PopupRepairManager.h"
#include "support/Videos.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

using State = BrokenActivityState;

class RepairPlay : public RestaurantPlay {
protected:
    /// Every piece shows its pointer and every broken one its price.
    void EnterDecorationView() {
        // The mode is only a toggle, so the check lets a play call this again without leaving the
        // view by mistake.
        if (!InDecorationMode()) ToggleDecorationMode();
    }
    void LeaveDecorationView() {
        if (InDecorationMode()) ToggleDecorationMode();
    }
    static std::string PieceName(int table) { return fmt::format("BrokenTable{}(Clone)", table); }
    static Ref<BrokenActivityController> Piece(int table) {
        const Ref<GameObject> piece = FindObjectNamed(PieceName(table));
        // Null once the piece has gone from the scene, which the plays use as the sign that it was
        // removed.
        return piece ? piece->GetComponent<BrokenActivityController>() : nullptr;
    }
    void SetCoins(int coins) { game.SetVar("Currency:Currency_0_coins", std::to_string(coins)); }
    int Running() const { return std::stoi(game.Var("User:FixesInProcess1")); }
    static int SecondsLeft(int table) {
        // Rounded to the nearest second, so the few frames that a tap takes do not turn 5 into 4.
        // The piece must still exist, as it is used unchecked.
        return static_cast<int>(std::lround((Piece(table)->WaitTime() - Time::DeviceNow()).TotalSeconds()));
    }
    std::string Record(int table) const { return game.Var(fmt::format("BrokenItems:R1_Table_{}", table)); }
    void UntilRepaired(int table, Driver::Duration limit) {
        // Only the start of the record is compared, so this relies on `state` being its first key.
        game.Until([&] { return Record(table).starts_with(R"({"state":0)"); }, limit);
    }
    /// Once it has sprung open, and takes its buttons.
    void UntilRoomPopupOpen() {
        game.Until([] { return KNGameManager::MainHud()->IsRepairPopupOpen(); }, 2s);
        game.Wait(1s);
    }
    /// The terrace, where tables 12 to 15 stand.
    void OpenTerrace() {
        // Set before the tap, because the arrow of a locked room opens the room's popup instead of
        // going in.
        game.SetVar("User:SideRoom_R1_Left", "true");
        game.Tap("LeftArrow");
        game.UntilTappable("RightArrow", 2s);
    }
};

/// At each shape of screen that the game takes: 16:9, 4:3 and 2.1:1.
class RepairTagPlay : public RepairPlay, public testing::WithParamInterface<PixelSize> {};

}  // namespace

TEST_P(RepairTagPlay, EveryPriceTagInViewTakesItsTapClearOfTheSideArrows) {
    game.options.size = GetParam();
    OpenEmpty();
    EnterDecorationView();
    game.UntilTappable("RightArrow", 3s);
    // Panned as far left as the room goes, where the right-hand wall's table is at the screen's edge.
    const Vec2 screen = GetParam().ToVec2();
    // Dragging to the right moves the view left. On the 1280 by 720 screen the finger goes from x
    // 384 to x 896, both at y 540.
    game.Drag(screen * Vec2{0.3f, 0.75f}, screen * Vec2{0.7f, 0.75f});
    game.Wait(1.5s);
    std::vector<std::string> tags;
    for (const SeenObject& seen : game.Look()) {
        if (!seen.path.ends_with("BrokenCanvas/RepairDisplay")) continue;
        tags.push_back(seen.path);
        EXPECT_TRUE(seen.tappable) << seen.path;
    }
    // The one by the right-hand wall included, which the view cuts on all but the longest screens.
    EXPECT_THAT(tags, testing::Contains(testing::HasSubstr(PieceName(11))));
    // Table 11 and at least one other, so the loop above cannot pass on a single tag.
    EXPECT_THAT(tags, testing::SizeIs(testing::Ge(2)));
    // Those of the side rooms stay there.
    EXPECT_FALSE(game.Sees(PieceName(12) + "/BrokenCanvas/RepairDisplay"));
    // Table 12 stands on the terrace to the left and the staff table in the room to the right, and
    // neither may show a tag here.
    EXPECT_FALSE(game.Sees("BrokenStaffTable(Clone)/BrokenCanvas/RepairDisplay"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, RepairTagPlay,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1600, 1200}, PixelSize{2100, 1000}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             // Names each case by its size, such as 1280x720, so that a failure
                             // tells which shape of screen it was.
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

TEST(RepairRules, EachRepairStartedLastsLongerUpToTwentyMinutes) {
    // The index is the number of repairs started before: the first takes 5 seconds, the second 32,
    // and from the eighth on it stays at 1202. The plays below count on these values. With the
    // second argument true it is 3 seconds, whatever the count.
    const std::vector<int> expected{5, 32, 62, 122, 182, 302, 602, 1202, 1202, 1202};
    for (int started = 0; started < std::ssize(expected); ++started) {
        EXPECT_EQ(BrokenActivityController::RepairSeconds(started, false), expected[started]) << started;
        EXPECT_EQ(BrokenActivityController::RepairSeconds(started, true), 3) << started;
    }
    // 247 seconds are 4 minutes and 7 seconds. A time already past shows as zero, not as a
    // negative number.
    EXPECT_EQ(BrokenActivityController::CountdownText(TimeSpan::FromSeconds(247)), "04:07");
    EXPECT_EQ(BrokenActivityController::CountdownText(TimeSpan::FromSeconds(-3)), "00:00");
}

TEST_F(RepairPlay, AFiveSecondRepairIsBoughtAndItsTableSeatsGuests) {
    OpenEmpty();
    // The bar's four stools and table 10's two.
    ASSERT_EQ(SeatList().Paths().size(), 6u);
    EXPECT_TRUE(game.Sees(PieceName(11)));
    // The table that it hides is not there.
    EXPECT_FALSE(game.Sees("Table11(Clone)/Back/Main"));
    SetCoins(100);
    // Once seen in decoration mode, a broken piece answers a tap outside it with its note.
    EnterDecorationView();
    LeaveDecorationView();
    game.Tap(PieceName(11));
    game.Until([&] { return game.SeesText("wobbly old table"); }, 1s);
    // Outside the decoration view the tap only explains the piece, so no coins go.
    EXPECT_EQ(Coins(), 100);

    EnterDecorationView();
    EXPECT_TRUE(game.SeesText("60"));
    game.Tap(PieceName(11));
    // The price of 60 is taken at the tap, not at the end: 100 - 60 = 40.
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(Piece(11)->State(), State::Fixing);
    EXPECT_EQ(SecondsLeft(11), 5);
    EXPECT_EQ(Running(), 1);
    // The save had no repairs started, hence the 5 seconds above. This counter has now gone up,
    // which makes the next repair longer.
    EXPECT_EQ(game.Var("User:BrokenUnlocksCounter1"), "1");
    game.Until([&] { return game.SeesText("00:03"); }, 3s);
    // A second tap on a running repair buys nothing.
    game.Tap(PieceName(11));
    EXPECT_EQ(Coins(), 40);

    // The countdown stood near 3 seconds, so one more second must not end it yet.
    game.Wait(1s);
    EXPECT_EQ(Piece(11)->State(), State::Fixing);
    UntilRepaired(11, 4s);
    EXPECT_EQ(Running(), 0);
    // The six seats from before and the two of table 11.
    EXPECT_EQ(SeatList().Paths().size(), 8u);
    EXPECT_TRUE(game.Sees("Table11(Clone)/Back/Main"));
    // The piece stays a while after its record says that it is repaired, so its removal gets a
    // longer limit.
    game.Until([&] { return !Piece(11); }, 12s);

    LeaveDecorationView();
    // Everyone seated waits for the kitchen, two of them at the new table.
    SendWave(8);
    // Eight guests for eight seats, so this passes only if both new ones are used.
    UntilSeated(8);
}

TEST_F(RepairPlay, ThreeRepairsRunAtOnceAndAFourthIsRefused) {
    OpenEmpty();
    SetCoins(2000);
    OpenTerrace();
    EnterDecorationView();
    // The order of the taps sets the lengths: table 12 is the first repair and takes 5 seconds, 13
    // the second with 32, and 14 the third with 62.
    for (const int table : {12, 13, 14}) game.Tap(PieceName(table));
    EXPECT_EQ(SecondsLeft(12), 5);
    EXPECT_EQ(SecondsLeft(13), 32);
    EXPECT_EQ(SecondsLeft(14), 62);
    EXPECT_EQ(Running(), 3);
    // The three prices add up to 930, which leaves 1070.
    EXPECT_EQ(Coins(), 2000 - 180 - 300 - 450);

    // The coins are not topped up before the later tap that succeeds, so it is the limit of three
    // that refuses this one, not the price.
    game.Tap(PieceName(15));
    EXPECT_EQ(Piece(15)->State(), State::Display);
    EXPECT_EQ(Coins(), 2000 - 180 - 300 - 450);
    game.Until([&] { return game.SeesText("three repairs on the go"); }, 1s);

    // Table 12 has the shortest repair, so it is the first to free a place.
    UntilRepaired(12, 8s);
    EXPECT_EQ(Running(), 2);
    game.Tap(PieceName(15));
    EXPECT_EQ(Piece(15)->State(), State::Fixing);
    // The length for three repairs started before, which shows that the refused tap was not
    // counted.
    EXPECT_EQ(SecondsLeft(15), 122);
}

TEST_F(RepairPlay, AShortPurchaseChangesNothingAndOpensTheShopWithOrWithoutBills) {
    // Played once without bills and once with two, as having some must not bring up the offer to
    // exchange them.
    for (const int cash : {0, 2}) {
        SCOPED_TRACE(cash);
        OpenEmpty();
        // One coin short of the price of 60.
        SetCoins(59);
        game.SetVar("Currency:Currency_1_cash", std::to_string(cash));
        EnterDecorationView();
        game.Tap(PieceName(11));
        EXPECT_EQ(Piece(11)->State(), State::Display);
        EXPECT_EQ(Coins(), 59);
        EXPECT_EQ(Running(), 0);
        EXPECT_TRUE(game.Logged("SFX_PromoteBad"));
        game.UntilTappable("Menu_Shop(Clone)/Panel/Close", 2s);
        EXPECT_FALSE(game.Sees("PopUp_BillExchanges(Clone)"));
        // Each pass ends its own launch, and the next sets its coins and bills afresh.
        game.Quit();
    }
}

TEST_F(RepairPlay, ARepairGoesOnAcrossARelaunchAndEndsIfItsTimePassedMeanwhile) {
    OpenEmpty();
    SetCoins(1000);
    // One repair counted as started makes this one last 32 seconds, long enough to outlive the
    // first relaunch.
    game.SetVar("User:BrokenUnlocksCounter1", "1");
    EnterDecorationView();
    game.Tap(PieceName(11));
    const std::string record = Record(11);
    EXPECT_EQ(SecondsLeft(11), 32);

    // Ten seconds go by while the game is closed, which leaves about 22 of the 32, less what
    // starting takes.
    game.Relaunch(10s);
    UntilInGame();
    ASSERT_TRUE(Piece(11));
    EXPECT_EQ(Piece(11)->State(), State::Fixing);
    // The record is the same text as before, so a start does not write the repair anew.
    EXPECT_EQ(Record(11), record);
    EXPECT_FALSE(game.Sees("Table11(Clone)/Back/Main"));
    EXPECT_EQ(Running(), 1);
    EnterDecorationView();
    EXPECT_TRUE(game.Sees(PieceName(11) + "/BrokenCanvas/RepairDisplay/Fill/Hammer"));
    // Matches any countdown from 00:10 to 00:19. A repair that began again at 32 seconds would not
    // get there within the limit.
    game.Until([&] { return game.SeesText("00:1"); }, 2s);

    // A minute is more than what was left, so the repair falls due while the game is closed and is
    // settled soon after the start.
    game.Relaunch(1min);
    UntilInGame();
    UntilRepaired(11, 3s);
    EXPECT_EQ(Running(), 0);
    game.Until([&] { return game.Sees("Table11(Clone)/Back/Main"); }, 1s);
    EXPECT_EQ(SeatList().Paths().size(), 8u);

    // Once repaired, the piece is gone for good.
    game.Relaunch();
    UntilInGame();
    EXPECT_FALSE(Piece(11));
    EXPECT_TRUE(game.Sees("Table11(Clone)/Back/Main"));
}

TEST_F(RepairPlay, AVideoSkipsTheWait) {
    OpenEmpty();
    SetCoins(1000);
    // Seven repairs started before give the longest wait, 1202 seconds, so only the video can end
    // it within the 3 seconds allowed below.
    game.SetVar("User:BrokenUnlocksCounter1", "7");
    EnterDecorationView();
    game.Tap(PieceName(11));
    EXPECT_EQ(SecondsLeft(11), 1202);
    // A video takes a while to be ready, and its button is awaited only after that.
    game.Until([] { return Marrow::Ads()->IsAdAvaible(); }, 30s);
    game.UntilTappable(PieceName(11) + "/BrokenCanvas/RepairDisplay/Fill/AD", 2s);
    game.Tap(PieceName(11) + "/BrokenCanvas/RepairDisplay/Fill/AD");
    WatchVideo(game);
    EXPECT_TRUE(KNGameManager::Instance()->watchedAd);
    // The button goes as soon as the video has been watched, before the repair is done.
    EXPECT_FALSE(game.Sees(PieceName(11) + "/BrokenCanvas/RepairDisplay/Fill/AD"));
    UntilRepaired(11, 3s);
    EXPECT_EQ(SeatList().Paths().size(), 8u);
}

TEST_F(RepairPlay, ALockedRoomOffersItselfAndGoingBackLeavesTheHudUsable) {
    OpenEmpty();
    const MainHudController& hud = *KNGameManager::MainHud();
    // The first pass closes the popup by its button, the second by the Escape key.
    for (const bool byKey : {false, true}) {
        game.Tap("LeftArrow");
        UntilRoomPopupOpen();
        EXPECT_TRUE(hud.IsRepairPopupOpen());
        EXPECT_TRUE(game.SeesText("The kelp terrace"));
        byKey ? game.PressKey(Key::Escape) : game.Tap("Popup_Repair(Clone)/Panel/Close");
        game.UntilTappable("LeftArrow", 2s);
        EXPECT_FALSE(hud.IsRepairPopupOpen());
        EXPECT_FALSE(game.Sees("Popup_Repair(Clone)/Panel"));
        EXPECT_EQ(hud.CameraPosition(), MainHudController::CameraPoints::Center);
        game.Wait(1s);
    }
    // Opening and closing the main menu shows that the closed popup no longer keeps taps from the
    // HUD.
    game.Tap("MainButton");
    game.UntilTappable("Menu/Settings", 2s);
    game.Wait(1s);
    game.Tap("MainButton");

    // Without the stars, only the bills open the room, and the camera stays in it.
    game.SetVar("Currency:Currency_1_cash", "30");
    game.Wait(1s);
    game.Tap("LeftArrow");
    UntilRoomPopupOpen();
    EXPECT_TRUE(game.Sees("Purchase/Lock"));
    game.Tap("Body/Purchase");
    // The tap on the locked purchase has changed nothing. The value reads back capitalised, though
    // the plays set it in lower case.
    EXPECT_EQ(game.Var("User:SideRoom_R1_Left"), "False");
    game.Tap("Body/Premium");
    game.UntilTappable("RightArrow", 2s);
    EXPECT_EQ(game.Var("User:SideRoom_R1_Left"), "True");
    // The room costs 25 bills, and 30 - 25 = 5.
    EXPECT_EQ(game.Var("Currency:Currency_1_cash"), "5");
    EXPECT_EQ(hud.CameraPosition(), MainHudController::CameraPoints::Left);
    EXPECT_FALSE(hud.IsRepairPopupOpen());
    // Goes out and in again to see that an opened room lets the player through without its popup.
    game.Tap("RightArrow");
    game.UntilTappable("LeftArrow", 2s);
    game.Wait(1s);
    game.Tap("LeftArrow");
    game.UntilTappable("RightArrow", 2s);
    EXPECT_FALSE(game.Sees("Popup_Repair(Clone)/Panel"));
    game.Tap("RightArrow");
    // Back in the middle room, whose right arrow leads on to the staff room.
    game.UntilTappable("RightArrow", 2s);
    game.Wait(1s);

    // With its star, the staff room takes coins.
    game.SetVar("Ratings:R1_Rating", "1");
    SetCoins(400);
    game.Tap("RightArrow");
    UntilRoomPopupOpen();
    EXPECT_TRUE(game.SeesText("The crew's nook"));
    EXPECT_FALSE(game.Sees("Purchase/Lock"));
    game.Tap("Body/Purchase");
    game.UntilTappable("LeftArrow", 2s);
    // The staff room costs 300 of the 400 coins.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(game.Var("User:SideRoom_R1_Right"), "True");
    EXPECT_EQ(hud.CameraPosition(), MainHudController::CameraPoints::Right);
}

TEST_F(RepairPlay, TheFirstRunsTableIsFreeAndHidesItsTableUntilRepaired) {
    OpenEmpty();
    game.SetVar("BrokenItems:R1_Table_10", "");
    game.Relaunch();
    UntilInGame();
    // The waves are stopped before the guests are cleared, so that none comes in afterwards.
    KNGameManager::SessionManager()->CancelWaves();
    Customers().ResetSittingCustomers();
    // Its table's record names a variant from the start, and still the piece stands over it.
    EXPECT_EQ(game.Var("TablesGameplay:R1_Table_10"),
              R"({"name":"R1_Table_10","scene":1,"index":10,"currentSprite":0,"purchasedSprites":[0]})");
    // Only the bar's four stools are left, as the broken piece takes away table 10's two seats.
    EXPECT_EQ(SeatList().Paths().size(), 4u);
    EXPECT_FALSE(game.Sees("Table10(Clone)/Back/Main"));

    EnterDecorationView();
    EXPECT_TRUE(game.SeesText("Free"));
    EXPECT_TRUE(game.Sees(PieceName(10) + "/BrokenCanvas/RepairDisplay/Fill/Hammer"));
    game.Tap(PieceName(10));
    // No repair was started in this play before, so it gets the shortest length.
    EXPECT_EQ(SecondsLeft(10), 5);
    UntilRepaired(10, 7s);
    EXPECT_EQ(SeatList().Paths().size(), 6u);
    EXPECT_TRUE(game.Sees("Table10(Clone)/Back/Main"));
}

TEST_F(RepairPlay, WhileTheMainBarIsBrokenNoOtherPieceTakesTaps) {
    OpenEmpty();
    // The flag of the main bar. The play that repairs the bar waits for it to turn True.
    game.SetVar("85982840-3fe1-4ea5-ace4-f3b24ded40c1", "false");
    // Enough for the price of 60, so a lack of coins cannot be what blocks the piece.
    SetCoins(100);
    EnterDecorationView();
    EXPECT_FALSE(game.SeesText("60"));
    // The piece is still in sight and merely takes no taps.
    EXPECT_FALSE(game.See(PieceName(11)).tappable);
}

TEST_F(RepairPlay, TheHudsWayBackClosesTheRoomsPopupOnceAndItOpensAgain) {
    OpenEmpty();
    MainHudController& hud = *KNGameManager::MainHud();
    // The second visit shows that the first left nothing behind that would stop the popup from
    // opening.
    for (int visit = 0; visit < 2; ++visit) {
        game.Tap("LeftArrow");
        UntilRoomPopupOpen();
        ASSERT_EQ(Marrow::PopUp()->NavigationStackCount(), 1);
        // As the task list does when it shows another room.
        hud.GoToMainRoom();
        EXPECT_EQ(Marrow::PopUp()->NavigationStackCount(), 0);
        EXPECT_FALSE(hud.IsRepairPopupOpen());
        EXPECT_EQ(hud.CameraPosition(), MainHudController::CameraPoints::Center);
        game.UntilTappable("LeftArrow", 2s);
        game.Wait(1s);
    }
    // One line for each of the two visits: closing the popup must not send the HUD back a second
    // time.
    EXPECT_EQ(std::ranges::count(game.TakeLog(), std::string("Hud - GoToMainRoom")), 2);
}

TEST_F(RepairPlay, WithoutAVideoAtHandTheRepairGoesOn) {
    // Must come before the launch, since the steps run as the game starts.
    BeforeStart([] { Service<StandIns>().Tell("Ads.Init", Outcome::Stall); });
    OpenEmpty();
    SetCoins(100);
    game.SetVar("User:BrokenUnlocksCounter1", "1");
    EnterDecorationView();
    game.Tap(PieceName(11));
    const std::string button = PieceName(11) + "/BrokenCanvas/RepairDisplay/Fill/AD";
    game.UntilTappable(button, 2s);
    game.Tap(button);
    game.Until([&] { return game.SeesText("No video right now"); }, 1s);
    // About a second goes by from the purchase to the note, and the countdown has gone on through
    // it.
    EXPECT_EQ(SecondsLeft(11), 32 - 1);
    // The button stays, so the player can try again.
    EXPECT_TRUE(game.Sees(button));
}

TEST_F(RepairPlay, ARepairThatEndsInTheKitchenWaitsForItToClose) {
    OpenEmpty();
    SetCoins(100);
    EnterDecorationView();
    game.Tap(PieceName(11));
    // The flag that the kitchen holds while it is open.
    game.SetVar("User:IsCookingStationOn", "true");
    // Longer than the 5 seconds of the repair, which would be over by now if the flag did not hold
    // it back.
    game.Wait(8s);
    EXPECT_EQ(Piece(11)->State(), State::Fixing);
    game.SetVar("User:IsCookingStationOn", "false");
    // The end does not follow at once when the kitchen closes: it comes between 2 and 3.5 seconds
    // later.
    game.Wait(2s);
    EXPECT_EQ(Piece(11)->State(), State::Fixing);
    UntilRepaired(11, 1.5s);
}

TEST_F(RepairPlay, ARepairedMainBarLetsTheOtherPiecesBeRepaired) {
    // Adds a broken main bar for this play alone. Its slot gives the record name `R1_MainBar_0`,
    // and its `repair` entry is named for table 11, whose price of 60 it shares. It must be in
    // place before the game launches.
    AddAsset("tables/Activities/Scene1/BrokenBar.json", R"([{ "type": "NBasicActivityData", "id": 1499,
        "dataName": "BrokenBar", "object": { "extends": "Restaurant/Broken", "position": [1.39, -0.42],
          "with": { "slot": "MainBar_0", "repair": "repair_table_11", "activity": 1401, "type": "MainBar",
                    "art": "furniture/main_bar_broken", "hasInitialItem": true,
                    "tapSize": [7.7, 1.9], "tapAt": [0, 0.6], "tagAt": [0, 2.4] } } }])");
    OpenEmpty();
    game.SetVar("85982840-3fe1-4ea5-ace4-f3b24ded40c1", "false");
    game.SetVar("BrokenItems:R1_MainBar_0", "");
    game.Relaunch();
    UntilInGame();
    KNGameManager::SessionManager()->CancelWaves();
    SetCoins(200);
    EnterDecorationView();
    EXPECT_FALSE(game.Sees(PieceName(11) + "/BrokenCanvas/RepairDisplay"));
    EXPECT_FALSE(game.See(PieceName(11)).tappable);

    game.Tap("BrokenBar(Clone)");
    // 200 - 60 = 140, and table 11 then takes another 60, which leaves 80.
    EXPECT_EQ(Coins(), 140);
    game.Until([&] { return game.Var("85982840-3fe1-4ea5-ace4-f3b24ded40c1") == "True"; }, 7s);
    // Does nothing if the view is still on after the bar's repair.
    EnterDecorationView();
    game.Tap(PieceName(11));
    EXPECT_EQ(Coins(), 80);
}

TEST_F(RepairPlay, TheStaffTablesRepairQueuesItsEmployee) {
    OpenEmpty();
    SetCoins(300);
    // Opens the staff room beforehand, so that the arrow goes straight in.
    game.SetVar("User:SideRoom_R1_Right", "true");
    game.Tap("RightArrow");
    game.UntilTappable("LeftArrow", 2s);
    EnterDecorationView();
    game.Tap("BrokenStaffTable(Clone)");
    // The staff table costs 250 of the 300 coins.
    EXPECT_EQ(Coins(), 50);
    // `Record` reads only the records of tables, so this one is read by its full name.
    game.Until([&] { return game.Var("BrokenItems:R1_EmployeePlaces_1").starts_with(R"({"state":0)"); }, 7s);
    EXPECT_THAT(game.Var("Unlocks:SavedCharacters"), testing::HasSubstr(R"({"character":2,"scene":0})"));
    EXPECT_TRUE(game.Sees("StaffTable(Clone)/Main"));
}
