/*
 * Plays through the unusual guests, such as those who wreck, stink, dawdle or leave dirt, and
 * checks what they do to seats, orders and payment. The fixture adds a test template for each kind
 * before the launch and puts a copy at the head of the next arrivals; the test then follows its
 * state from the door to the exit. Seats are either a bare row made by the test or the
 * restaurant's own, which matters because the bare ones have no table that can break. Countdowns
 * are checked from both sides, shortly before and shortly after they run out.
 */
#include "engine/Time.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/SpriteMask.h"
#include "kitchen/orders/OrdersManager.h"
#include "meta/hud/MainHudAlertsController.h"
#include "meta/hud/MainHudController.h"
#include "play/RestaurantPlay.h"
#include "restaurant/customers/TappableCustomers.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/seats/PathToTable.h"
#include "restaurant/tables/DirtyTable.h"
#include "restaurant/waves/SessionManager.h"
#include "staff/repair/BrokenActivityController.h"
#include "support/Videos.h"

namespace {

/// The restaurant with none of its own seats, but a row of those that the test adds, and the shipped variants.
class VariantPlay : public RestaurantPlay {
protected:
    // A count of 0 or more replaces the restaurant's seats with that many new ones, while a
    // negative count keeps its own. The templates are added before the launch, so that they are
    // there once the game runs.
    void OpenWithSeats(int count) {
        UseFixture("floor");
        for (const char* kind : {"Slow", "Stinky", "Wrecker"}) {
            AddAsset(fmt::format("templates/Test/{}.json", kind),
                     fmt::format(R"({{ "extends": "Customers/{}" }})", kind));
        }
        AddAsset("templates/Test/Dirty.json",
                 R"({ "extends": "Customers/Unlockable", "with": { "effect": "Dirty" } })");
        OpenEmpty();
        if (count < 0) return;
        SeatList().ClearPaths();
        for (int i = 0; i < count; ++i) AddSeat();
    }

    SeatRef AddSeat() {
        // Places run to the right in steps of 1.6: the first is at x = -4, the second at -2.4 and
        // the fourth at 0.8. The counter goes on over later calls, so that no two seats overlap.
        const Vec2 place(-4 + 1.6f * static_cast<float>(seatsAdded++), -2.0f);
        const auto seat = Instantiate(Assets().Require<GameObject>("Test/Seat"), {}, place);
        return SeatList().GetAvailableTablePath(seat->GetComponentInChildren<PathToTable>(), PathType::Normal, 0);
    }

    /// Brings a copy of that template through the door, as the first wave after its unlocking would.
    template <class T = CustomerController>
    Ref<T> BringNew(std::string_view kind) {
        const auto guest = Instantiate(Assets().Require<GameObject>(fmt::format("Test/{}", kind)));
        // The copy waits inactive until the room brings it in; active, it would stand in the scene
        // before its turn.
        guest->SetActive(false);
        KNGameManager::SessionManager()->CurrentSessionData()->SetNewClientAppeared(false);
        Customers().customersSetToAppear = {guest->GetComponent<CustomerController>()};
        // Read before Bring(), since the first visit itself raises the variable to 2. Afterwards a
        // newcomer would look like an old acquaintance, and its introduction would stay open.
        const bool isNew = guest->GetComponent<UnlockableCustomerController>()->CustomerVariable() < 2;
        Bring();
        if (isNew) MeetNewcomer();
        return guest->GetComponent<T>();
    }

    void TapTimes(const Customer& guest, int taps) {
        for (int tap = 0; tap < taps; ++tap) TapObject(guest->Owner());
    }

    /// The kitchen opens and closes with nothing cooked.
    void VisitKitchen() {
        KNGameManager::Instance()->GoToKitchen();
        game.Wait(1);
        KNGameManager::Instance()->BackToRestaurant();
        // The first return from the kitchen brings an interstitial.
        CloseVideo(game);
    }

    static bool AllSeatsFree() { return SeatList().CheckIfRestaurantEmpty(); }

private:
    int seatsAdded = 0;
};

TEST_F(VariantPlay, ATroublemakerTappedOutLeavesUnpaidAndFreesItsSeat) {
    OpenWithSeats(1);
    const auto wrecker = BringNew<WreckerCustomerController>("Wrecker");
    UntilState(wrecker, CustomerState::Sitting);
    EXPECT_THAT(Customers().customerControllers, testing::IsEmpty()) << "it orders nothing";
    EXPECT_EQ(game.Var("Customers:Customers_11_knuckles"), "2") << "met at its first visit";
    EXPECT_TRUE(KNGameManager::MainHud()->Alerts()->GetStatusOf(MainHudAlertsController::AlertType::Client));
    // Five taps are one too few; the sixth throws it out.
    TapTimes(wrecker, 5);
    EXPECT_EQ(wrecker->State(), CustomerState::Sitting);
    TapTimes(wrecker, 1);
    EXPECT_EQ(wrecker->State(), CustomerState::Exit);
    UntilEmpty();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(AllSeatsFree());
}

TEST_F(VariantPlay, AWreckerWhoseTimeRunsOutLeavesAndNoSeatStaysBlocked) {
    OpenWithSeats(2);
    // Someone for the kitchen to cook for.
    UntilOrderShows(Seat());
    const auto wrecker = BringNew<WreckerCustomerController>("Wrecker");
    UntilState(wrecker, CustomerState::Sitting);
    game.Tap("Chef(Clone)");
    game.Wait(3s);
    ASSERT_TRUE(InKitchen());
    EXPECT_GT(wrecker->SecondsLeft(), 9.9f) << "its countdown waits while the kitchen is open";
    KNGameManager::Instance()->BackToRestaurant();
    CloseVideo(game);
    // The time left is read again after the kitchen, as the countdown goes on from there. The two
    // waits look 0.1 s before its end and 0.1 s after it.
    game.Wait(wrecker->SecondsLeft() - 0.1);
    EXPECT_EQ(wrecker->State(), CustomerState::Sitting);
    game.Wait(0.2s);
    EXPECT_EQ(wrecker->State(), CustomerState::Exit);
    UntilEmpty();
    EXPECT_EQ(SeatList().GetAvailablePathsCount(), 2) << "a table that cannot be repaired is not wrecked";
}

TEST_F(VariantPlay, AWreckerBreaksItsTableWhoseRepairBringsTheSeatsBack) {
    OpenWithSeats(-1);
    // Only table 10 is left to sit at.
    for (const SeatRef& seat : Seats(SeatList().Paths())) {
        if (seat->type != PathType::Normal) SeatList().Withdraw(seat);
    }
    const auto wrecker = BringNew<WreckerCustomerController>("Wrecker");
    UntilState(wrecker, CustomerState::Sitting);
    game.Wait(wrecker->SecondsLeft() + 0.1);
    EXPECT_EQ(wrecker->State(), CustomerState::Exit);
    EXPECT_EQ(SeatList().GetAvailablePathsCount(), 0) << "the broken table takes nobody";
    EXPECT_EQ(game.Var("BrokenItems:R1_Table_10"), "");
    // The broken table appears some time after the wrecker has got up, although its seats are
    // withdrawn at once.
    game.Until([] { return static_cast<bool>(FindObjectNamed("BrokenTable10(Clone)")); }, 5s);

    FindObjectNamed("BrokenTable10(Clone)")->GetComponent<BrokenActivityController>()->FinishRepair();
    UntilEmpty();
    // Table 10 has two seats, and the one repair gives both back.
    EXPECT_EQ(SeatList().GetAvailablePathsCount(), 2);
}

TEST_F(VariantPlay, AStinkyDrivesANeighbourAwayUntilItIsTappedClean) {
    OpenWithSeats(3);
    const Customer regular = Seat();
    const auto stinky = BringNew<StinkyCustomerController>("Stinky");
    UntilState(stinky, CustomerState::Sitting);
    EXPECT_EQ(Customers().currentStinkyCustomers, 1);
    // The regular's own order is never served here, so leaving within these 11 s is the stinky's
    // doing. The regular's order goes too, and the stinky neither orders nor counts as waiting
    // until it is clean.
    game.Until([&] { return regular->State() == CustomerState::Exit; }, 11s);
    EXPECT_EQ(Customers().CustomersWaiting(), 0);
    EXPECT_THAT(KNGameManager::OrdersManager()->CustomerOrders(), testing::IsEmpty());

    const Customer second = Seat();
    TapTimes(stinky, stinky->TapsToKickOut());
    EXPECT_TRUE(stinky->IsClean());
    // As long as the limit in which the first neighbour was driven off, so that staying seated
    // means something.
    game.Wait(11s);
    EXPECT_EQ(second->State(), CustomerState::Sitting) << "a clean one drives nobody away";
    EXPECT_EQ(Customers().CustomersWaiting(), 2) << "and it waits for its food like anyone";
    // Both guests are still waiting for food, so the kitchen is visited before the room is
    // expected to empty.
    VisitKitchen();
    UntilEmpty();
    EXPECT_EQ(Customers().currentStinkyCustomers, 0);
    EXPECT_TRUE(AllSeatsFree());
}

TEST_F(VariantPlay, AThirdStinkyIsReplacedAndAResetForgetsTheCount) {
    OpenWithSeats(4);
    BringNew("Stinky");
    BringNew("Stinky");
    game.Wait(5s);
    EXPECT_EQ(Customers().currentStinkyCustomers, 2);
    Customers().customersSetToAppear = {};
    const auto third = BringNew("Stinky");
    // BringNew() hands its copy over inactive, and with two stinky ones present the third is left
    // that way.
    EXPECT_FALSE(third->Owner().ActiveSelf());
    EXPECT_TRUE(game.Logged("MAX STICKIES CUSTOMERS"));
    EXPECT_EQ(Customers().totalCustomersInScene.size(), 4u) << "another customer came in its place";

    Customers().ResetSittingCustomers();
    // The guests are removed here without walking out, so the reset has to clear the count itself.
    // Otherwise the next stinky ones would be refused in an empty room.
    EXPECT_EQ(Customers().currentStinkyCustomers, 0);
    EXPECT_TRUE(AllSeatsFree());
}

TEST_F(VariantPlay, ASlowCustomerOrdersEatsSlowlyAndTapsHurryItAlong) {
    // It sits only at a table, and table 10 is the one in a new game.
    OpenWithSeats(-1);
    const auto slow = BringNew<SlowCustomerController>("Slow");
    UntilOrderShows(slow);
    TapOrder(slow);
    UntilState(slow, CustomerState::Eating, 20s);
    const float before = slow->SecondsLeft();
    // Tapping takes game time as well, during which the meal goes on. Ten taps take off 10 x 0.2 =
    // 2 s, and the time spent tapping is added to that before comparing.
    const double start = Time::Elapsed();
    TapTimes(slow, 10);
    const double tapping = Time::Elapsed() - start;
    EXPECT_NEAR(before - slow->SecondsLeft(), 2 + tapping, 0.05) << "each tap takes off 0.2 s";
    game.Wait(slow->SecondsLeft() - 0.1);
    EXPECT_EQ(slow->State(), CustomerState::Eating);
    game.Wait(0.2);
    EXPECT_EQ(slow->State(), CustomerState::Exit);
    UntilEmpty();
    // A special guest pays in coins or, as often, in bills.
    EXPECT_GT(Coins() + std::stoi(game.Var("Currency:Currency_1_cash")), 0) << "it pays when it leaves";
    EXPECT_TRUE(AllSeatsFree());
}

TEST_F(VariantPlay, AWaveWhoseSlowGuestIsServedAtItsTableEndsWhenItLeaves) {
    OpenWithSeats(-1);
    // Set up by hand instead of with BringNew(), because the guest has to come as part of a real
    // wave, whose end is recorded in the var checked below. A wave of one ends with this guest.
    const auto slow = Instantiate(Assets().Require<GameObject>("Test/Slow"))->GetComponent<SlowCustomerController>();
    slow->Owner().SetActive(false);
    Customers().customersSetToAppear = {slow};
    SendWave(1);
    MeetNewcomer();
    UntilOrderShows(slow);
    TapOrder(slow);
    UntilState(slow, CustomerState::Exit, 30s);
    UntilEmpty();
    EXPECT_EQ(game.Var("Waves:R1_HasCompletedWave"), "True");
}

TEST_F(VariantPlay, ADirtyCustomerLeavesItsTableToWipe) {
    OpenWithSeats(-1);
    // Only table 10 is left to sit at.
    for (const SeatRef& seat : Seats(SeatList().Paths())) {
        if (seat->type != PathType::Normal) SeatList().Withdraw(seat);
    }
    const Customer puddle = BringNew("Dirty");
    UntilOrderShows(puddle);
    TapOrder(puddle);
    UntilState(puddle, CustomerState::Exit, 30s);
    // Looked up through the guest's path while the guest is still on the way out. The dirt belongs
    // to the table above the seat, so one guest's dirt closes both places, and the sixth wipe
    // opens them together.
    const Ref<DirtyTable> dirt = puddle->Path()->component->GetComponentInParent<DirtyTable>();
    ASSERT_TRUE(dirt);
    // A special guest pays in coins or, as often, in bills.
    game.Until([&] { return Coins() + std::stoi(game.Var("Currency:Currency_1_cash")) > 0; }, 10s);
    EXPECT_EQ(SeatList().GetAvailablePathsCount(), 0) << "nobody sits at a dirty table";
    for (int wipe = 0; wipe < 6; ++wipe) TapObject(dirt->Owner());
    EXPECT_EQ(SeatList().GetAvailablePathsCount(), 2);
}

}  // namespace
