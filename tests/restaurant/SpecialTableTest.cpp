/*
 * Checks how the payment of a restaurant's special table builds up, first as plain arithmetic and
 * then on the belt in a running game. The play tests turn on one game var, the count of guests
 * served: eating raises it, a collecting tap sets it back to 0, and a relaunch rebuilds the
 * balloon's amounts from it. Writing that var and relaunching therefore stands in for feeding
 * guests one after another. Where a test picks its own guests, the waves are cancelled before the
 * room is cleared.
 */
#include "economy/currency/CurrencyController.h"
#include "meta/hud/MainHudController.h"
#include "play/RestaurantPlay.h"
#include "restaurant/seats/PathToTable.h"
#include "restaurant/tables/SpecialTable.h"
#include "restaurant/waves/SessionManager.h"
#include "staff/decoration/DecorationMenu.h"

namespace {

// Guests add whole coins, and the last one brings the remainder: 23 coins over 5 guests make 4
// each, so 16 after four but 23 after the fifth. Bills come in whole steps too: 2 bills over 5
// guests show 1 after three and 2 after four. A count above the quota, 9 of 5, stays at the full
// 10 coins and 3 bills, and a payment without cash stays at 0.
TEST(SpecialTableShares, SplitsThePaymentAndNeverShowsMoreThanItsMaximum) {
    struct Case {
        int customers, coins, cash, served, coinsAfter, cashAfter;
    };
    for (const Case& c : {Case{5, 23, 2, 4, 16, 2}, Case{5, 23, 2, 5, 23, 2}, Case{5, 23, 2, 3, 12, 1},
                          Case{5, 10, 3, 4, 8, 3}, Case{5, 10, 3, 9, 10, 3}, Case{6, 60, 0, 2, 20, 0}}) {
        const auto shares = SpecialTableShares::For(c.customers, c.coins, c.cash);
        EXPECT_EQ(shares.CoinsAfter(c.served), c.coinsAfter) << c.customers << " " << c.served;
        EXPECT_EQ(shares.CashAfter(c.served), c.cashAfter) << c.customers << " " << c.served;
    }
}

/// Restaurant 1 with its conveyor belt.
class BeltPlay : public RestaurantPlay {
protected:
    static constexpr std::string_view kServed = "Waves:R1_BeltCustomersServed";
    /// The main bar's stools and table 10's.
    static constexpr int kWaiting = 6;

    static SpecialTableBehaviour& Belt() { return *FindObjectOfType<SpecialTableBehaviour>(); }
    // The belt counts as offered while its first place is also in Paths(), the list that newcomers
    // are seated from. With no special place at all the answer is false.
    static bool BeltOffered() {
        const Seats& special = SeatList().SpecialPaths();
        return !special.empty() && std::ranges::find(SeatList().Paths(), special.front()) != SeatList().Paths().end();
    }
    /// Fills the seats that come first, then brings one guest to the belt.
    Customer SeatAtBelt() {
        // Looked up again before each guest, since the next free place changes as guests sit down.
        const auto nextSeat = [] { return SeatList().Paths().at(SeatList().GetAvailableSeatPathIdx())->type; };
        while (nextSeat() != PathType::Special) Bring();
        const Customer guest = Bring();
        EXPECT_TRUE(guest->Path() && guest->Path()->type == PathType::Special);
        return guest;
    }
    std::string Label(std::string_view path) const { return game.See(path).text.value_or(""); }
    void RelaunchWithServed(int served) {
        // The count must be in the var before the relaunch, as the starting belt works out its
        // payment from it. Guests are cleared afterwards, so that none of a wave's own can add to
        // the count.
        game.SetVar(kServed, std::to_string(served));
        game.Relaunch();
        UntilInGame();
        KNGameManager::SessionManager()->CancelWaves();
        Customers().ResetSittingCustomers();
    }
    static CurrencyController& Purse() { return *KNGameManager::MainHud()->Currency(); }
    /// A new sushi bar's belt waits for its repair: these play a day later, with it mended and a fresh wave due.
    void Open() {
        RestaurantPlay::Open();
        game.SetVar("BrokenItems:R1_KelpBelt_0", R"({"state":0,"waitTime":""})");
        game.Relaunch(24h);
        UntilInGame();
    }
    void OpenEmpty() {
        Open();
        KNGameManager::SessionManager()->CancelWaves();
        Customers().ResetSittingCustomers();
    }
};

TEST_F(BeltPlay, AGuestEatsWithoutOrderingAndAddsAShare) {
    OpenEmpty();
    const Customer guest = SeatAtBelt();
    // Kept while the guest still sits there, to check after the meal that the place is free again.
    const SeatRef seat = guest->Path();
    UntilState(guest, CustomerState::Sitting);
    EXPECT_FALSE(guest->Order());
    UntilState(guest, CustomerState::Eating, 10s);
    UntilState(guest, CustomerState::Exit, 10s);
    EXPECT_TRUE(seat->available);
    EXPECT_EQ(game.Var(kServed), "1");

    game.Tap("KelpBelt(Clone)/Front/Seats");
    // One guest of six has eaten: 60 / 6 makes 10 coins, but a bill takes 6 / 2 = 3 guests, so
    // none shows yet.
    EXPECT_EQ(Label("Balloon/Labels/Coins/Amount"), "10/60");
    EXPECT_EQ(Label("Balloon/Labels/Cash/Amount"), "0/2");
    game.Wait(1.5s);
    game.Tap("KelpBelt(Clone)/Front/Seats");
    game.Wait(1.5s);
    // The first tap is 3 s old here and the second 1.5 s. The next 0.6 s takes the second to 2.1
    // s, just past the balloon's time.
    EXPECT_TRUE(game.Sees("KelpBelt(Clone)/Front/Seats/Balloon")) << "a second tap starts the 2 s again";
    game.Wait(0.6s);
    EXPECT_FALSE(game.Sees("KelpBelt(Clone)/Front/Seats/Balloon"));
}

TEST_F(BeltPlay, AWaveServedInTheDiningRoomEndsOnceTheBeltsGuestsHaveGone) {
    Open();
    const std::vector<Customer> waiting = UntilSeated(kWaiting);
    for (const Customer& guest : waiting) UntilOrderShows(guest);
    // The belt's three guests eat without a tap, and are done before the first order is served.
    // What the wave still waits for is then the dining room.
    game.Until([&] { return game.Var(kServed) == "3"; }, 30s);
    for (const Customer& guest : waiting) TapOrder(guest);
    UntilEmpty();
    EXPECT_EQ(game.Var("Waves:R1_HasCompletedWave"), "True");
    EXPECT_EQ(game.Var(kServed), "3");
}

TEST_F(BeltPlay, AFullBeltTakesNobodyUntilATapCollectsItsPayment) {
    OpenEmpty();
    // Five are already counted, so the one guest seated next fills the quota of six and closes the
    // belt.
    RelaunchWithServed(5);
    const Customer guest = SeatAtBelt();
    UntilState(guest, CustomerState::Exit, 20s);
    EXPECT_TRUE(Belt().CanCollect());
    EXPECT_FALSE(BeltOffered());
    EXPECT_EQ(Label("Balloon/Labels/Coins/Amount"), "60/60");
    EXPECT_EQ(Label("Balloon/Labels/Cash/Amount"), "2/2");
    EXPECT_TRUE(game.Sees("KelpBelt(Clone)/Front/Seats/TapHand/Hand"));
    EXPECT_TRUE(SeatList().GetAvailablePathsListByType(PathType::Special).empty());
    const Customer next = Bring();
    EXPECT_TRUE(!next->Path() || next->Path()->type != PathType::Special) << "a newcomer sits elsewhere, or waits";

    const int coins = Purse().Coins();
    const int cash = Purse().Cash();
    game.Tap("KelpBelt(Clone)/Front/Seats");
    game.Until([&] { return Purse().Coins() == coins + 60 && Purse().Cash() == cash + 2; }, 5s);
    EXPECT_EQ(game.Var(kServed), "0");
    EXPECT_TRUE(BeltOffered());
    EXPECT_FALSE(game.Sees("KelpBelt(Clone)/Front/Seats/TapHand/Hand"));
}

TEST_F(BeltPlay, ARelaunchRebuildsThePaymentAndAFullBeltStaysClosed) {
    OpenEmpty();
    RelaunchWithServed(3);
    game.Tap("KelpBelt(Clone)/Front/Seats");
    EXPECT_EQ(Label("Balloon/Labels/Coins/Amount"), "30/60");
    EXPECT_EQ(Label("Balloon/Labels/Cash/Amount"), "1/2");
    EXPECT_TRUE(BeltOffered());

    // A lowered quota leaves a count above it, which is taken as full.
    RelaunchWithServed(9);
    // The var itself is cut from 9 to the quota of 6, not just the amount on display.
    EXPECT_EQ(game.Var(kServed), "6");
    EXPECT_TRUE(Belt().CanCollect());
    EXPECT_FALSE(BeltOffered()) << "the places registered after a full start are withdrawn";
    EXPECT_EQ(Label("Balloon/Labels/Coins/Amount"), "60/60");

    // Decoration mode takes the balloon away, and the belt's taps go to its store.
    const auto toggleMode = [&] {
        // The mode is read before the tap, so that the same steps can wait for either change, on
        // or off.
        const bool wasOn = FindObjectOfType<DecorationMenu>()->isDecorationModeOn;
        game.Tap("Decoration/Button");
        game.Until([&] { return FindObjectOfType<DecorationMenu>()->isDecorationModeOn != wasOn; }, 3s);
        // The button is locked for a while after each tap.
        game.Wait(2.3s);
    };
    toggleMode();
    EXPECT_FALSE(game.Sees("KelpBelt(Clone)/Front/Seats/Balloon"));
    toggleMode();
    EXPECT_TRUE(game.Sees("KelpBelt(Clone)/Front/Seats/Balloon"));
    EXPECT_TRUE(Belt().CanCollect());
}

}  // namespace
