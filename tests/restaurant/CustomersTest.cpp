/*
 * Runs the restaurant and follows its customers from the line to a seat, through order and meal,
 * to the door. Each test opens a floor without seats and then adds the ones it needs, because the
 * type and number of free seats decide who may leave the line. The tests then let game time pass
 * and look at the live line, the order list and the idle manager, which all of them share. Many
 * wait to just before and just after an expected moment, so the two waits together pin down a
 * delay.
 */
#include "core/pooling/BasicObjectMovement.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/assets/AssetStore.h"
#include "kitchen/orders/OrdersManager.h"
#include "play/RestaurantPlay.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/seats/PathToTable.h"
#include "support/Videos.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The restaurant with none of its own seats, but a row of those that the test adds.
class CustomerPlay : public RestaurantPlay {
protected:
    // The list is cleared after the restaurant has opened, so that it holds nothing but the seats
    // added here. A count of 0 leaves nowhere to sit and keeps arrivals in line.
    void OpenWithSeats(int count) {
        UseFixture("floor");
        OpenEmpty();
        SeatList().ClearPaths();
        for (int i = 0; i < count; ++i) AddSeat();
    }

    // Each seat stands 1.6 to the right of the one before: the first at x = -4, the second at
    // -2.4, the seventh at 5.6. The entry returned is the registered one, so a test can watch its
    // `available` flag.
    SeatRef AddSeat(PathType type = PathType::Normal, int step = 0) {
        // Clear of the belt, whose taps would come first.
        const Vec2 place(-4 + 1.6f * static_cast<float>(seatsAdded++), -2.0f);
        const auto seat = Instantiate(Assets().Require<GameObject>("Test/Seat"), {}, place);
        return SeatList().GetAvailableTablePath(seat->GetComponentInChildren<PathToTable>(), type, step);
    }

    /// Makes a copy of that template the next customer to come.
    static Customer Invite(std::string_view path) {
        const Customer guest = Instantiate(Assets().Require<GameObject>(path))->GetComponent<CustomerController>();
        // It stays hidden until it is brought in. The list below is replaced, not extended, so a
        // guest invited earlier and not yet brought in would be dropped.
        guest->Owner().SetActive(false);
        Customers().customersSetToAppear = {guest};
        return guest;
    }

    // A reference to the line itself: it shrinks as customers are seated, so a test that needs the
    // earlier order has to copy it first.
    static auto& Line() { return Customers().QueueManager()->currentCustomersWaiting; }
    static auto& Orders() { return KNGameManager::OrdersManager()->CustomerOrders(); }
    static IdleManager& Serving() { return *KNGameManager::IdleManager(); }

private:
    // GoogleTest builds a new fixture for each test, so the row starts again at the left.
    int seatsAdded = 0;
};

TEST_F(CustomerPlay, TheLineIsCappedAndLetsItsFirstCustomerIn) {
    OpenWithSeats(0);
    // Four fill the line, and the fifth is refused.
    for (int i = 0; i < 4; ++i) Bring();
    EXPECT_FALSE(Customers().SpawnCustomer());
    // A copy, because the live line loses its first customer below while the test still has to
    // name all four.
    const std::vector<Customer> line = Line();
    game.Wait(3s);
    for (const Customer& customer : line) EXPECT_EQ(customer->State(), CustomerState::Queuing);
    // Read after the 3 s in which the line settles; the second customer must later stand exactly
    // 0.5 lower.
    const Vec2 second = line[1]->Owner().Position();

    AddSeat();
    UntilState(line[0], CustomerState::Sitting);
    EXPECT_THAT(Line(), ElementsAre(line[1], line[2], line[3]));
    EXPECT_FLOAT_EQ(line[1]->Owner().Position().y, second.y - 0.5f);

    // There is a new seat, but three customers are still in line, so the newcomer has to join
    // them.
    AddSeat();
    EXPECT_TRUE(Bring()->SetToWait()) << "nobody passes those who are waiting";
}

TEST_F(CustomerPlay, ABadCustomerWaitsForATableAndLetsOthersBy) {
    OpenWithSeats(0);
    // Invited before the first Bring, so it stands ahead of the regular customer.
    const Customer rowdy = Invite("Test/Rowdy");
    Bring();
    const Customer regular = Bring();
    game.Wait(3s);

    // Two seats for two customers: the regular takes one, and the other shows that the rowdy one
    // stays because of the seat's type, not for want of a seat.
    AddSeat(PathType::Other);
    AddSeat(PathType::Other);
    UntilState(regular, CustomerState::Sitting);
    EXPECT_THAT(Line(), ElementsAre(rowdy));

    const SeatRef chair = AddSeat(PathType::Normal);
    UntilState(rowdy, CustomerState::Sitting);
    EXPECT_EQ(rowdy->Path(), chair);
}

TEST_F(CustomerPlay, PendingCustomersComeOnceTheLineHasSettled) {
    OpenWithSeats(0);
    Bring();
    game.Wait(3s);
    // Set by hand; the customers are to come after the new seat has drawn the first one out of the
    // line. Nobody has come after 1.2 s, and both are there after 1.4 s, which makes 1 + 2 = 3 in
    // the scene.
    Customers().QueueManager()->pendingCustomersToQueue = 2;
    AddSeat();
    game.Wait(1.2s);
    EXPECT_EQ(Customers().totalCustomersInScene.size(), 1u);
    game.Wait(0.2s);
    EXPECT_EQ(Customers().totalCustomersInScene.size(), 3u);
}

TEST_F(CustomerPlay, AGamePausedWhileABadCustomerWaitsForATablePilesUpNoWaits) {
    OpenWithSeats(0);
    Invite("Test/Rowdy");
    Bring();
    game.Wait(3s);
    AddSeat(PathType::Other);
    game.Wait(1s);
    // Counted once the customer has been waiting for a second, so that its own routines belong to
    // the baseline.
    const std::size_t running = Engine::Current().Routines().Count();
    // An ad pauses the game for a minute.
    Time::SetScale(0);
    // If each step started another wait while the clock stands still, thousands would be running
    // by the end; the check allows two more than before.
    game.Step(3600);
    Time::SetScale(1);
    EXPECT_LE(Engine::Current().Routines().Count(), running + 2);
}

TEST_F(CustomerPlay, AResetInMidStepLeavesNobodyMovingOrSeated) {
    OpenWithSeats(0);
    const Customer first = Bring();
    const Customer second = Bring();
    game.Wait(3s);
    const SeatRef seat = AddSeat();
    // The reset has to hit the moment when the first has left for the seat and the second is
    // stepping up in line.
    game.Until([&] { return second->QueueMovement()->IsMoving(); });

    Customers().ResetSittingCustomers();
    // Gives a movement that outlived the reset time to show itself.
    game.Wait(1s);
    EXPECT_FALSE(first->QueueMovement()->IsMoving());
    EXPECT_FALSE(second->QueueMovement()->IsMoving());
    EXPECT_TRUE(seat->available);
}

TEST_F(CustomerPlay, ATapCountsOnlyOnceTheOrderShows) {
    OpenWithSeats(1);
    const Customer customer = Seat();
    // This tap comes before the order shows and must change nothing, so the order is still there.
    TapObject(customer->Owner());
    EXPECT_EQ(Orders().size(), 1u);

    // The order shows between 4.7 and 5.1 s after the customer sits down.
    game.Wait(4.7s);
    EXPECT_FALSE(customer->IdleBehaviour()->OrderReady());
    game.Wait(0.4s);
    TapOrder(customer);
    EXPECT_THAT(Orders(), IsEmpty());
    EXPECT_EQ(Customers().CustomersWaiting(), 0);

    // The same kind of bracket for the food: still none 4.8 s after the tap, but served by 5.2 s.
    game.Wait(4.8s);
    EXPECT_EQ(customer->State(), CustomerState::Sitting);
    UntilState(customer, CustomerState::Eating, 0.4s);
    EXPECT_EQ(Serving().currentOrders, 0);
    EXPECT_TRUE(game.Logged("sound: SFX_TickTock") && game.Logged("sound: SFX_FoodPuff"));
}

TEST_F(CustomerPlay, ASeventhOrderIsRefusedWhileSixCountDown) {
    OpenWithSeats(7);
    SendWave(7);
    const std::vector<Customer> seated = UntilSeated(7);
    // A tap counts only on an order that shows, so the last customer is waited for before all
    // seven are tapped in one go.
    UntilOrderShows(seated.back());
    for (const Customer& customer : seated) TapOrder(customer);
    // The first six taps fill the places; the seventh is turned down and its order stays ready to
    // be tapped again.
    EXPECT_EQ(Serving().currentOrders, 6);
    EXPECT_TRUE(seated.back()->IdleBehaviour()->OrderReady());
    game.Wait(0.5s);
    EXPECT_TRUE(game.SeesText("The chef only has two paws!"));

    // Once the first customer eats, its place is free, and the same tap is now accepted.
    UntilState(seated.front(), CustomerState::Eating);
    TapOrder(seated.back());
    EXPECT_FALSE(seated.back()->IdleBehaviour()->OrderReady());
}

TEST_F(CustomerPlay, ClosingTheKitchenLeavesNoOrderAndNoThoughtBehind) {
    OpenWithSeats(3);
    SendWave(3);
    const std::vector<Customer> seated = UntilSeated(3);
    // The outer two are fed and the middle one is not, so closing must send just that one away at
    // once.
    seated[0]->ReceiveFood();
    seated[2]->ReceiveFood();
    Customers().Eating();
    EXPECT_EQ(seated[1]->State(), CustomerState::Exit);
    EXPECT_THAT(Orders(), IsEmpty());
    EXPECT_FALSE(Customers().IsWave());
    // The first return from the kitchen brings an interstitial, which holds the game still.
    CloseVideo(game);

    // Those who were fed leave one after another: the first is gone after 1.1 s, while the other
    // leaves within the next second.
    game.Wait(1.1s);
    EXPECT_EQ(seated[0]->State(), CustomerState::Exit);
    EXPECT_EQ(seated[2]->State(), CustomerState::Eating);
    UntilState(seated[2], CustomerState::Exit, 1s);
    // Also stops as soon as somebody becomes ready to order, so that even a brief entry fails the
    // check below instead of passing unseen.
    game.Until([&] { return Customers().totalCustomersInScene.empty() || !Serving().customersReadyToOrder.empty(); });
    EXPECT_THAT(Serving().customersReadyToOrder, IsEmpty());
}

TEST_F(CustomerPlay, MealsGoBackToTheirPools) {
    OpenWithSeats(1);
    const auto sizeOf = [](const char* tag) {
        return GOPooler::Instance()->pools[GOPooler::Instance()->GetPoolIdx(tag)].size;
    };
    const int dishes = sizeOf("customersFood");
    const int puffs = sizeOf("foodParticles");
    // One meal more than the larger pool holds: with sizes of 4 and 6 there would be 7 rounds. If
    // each reset kept a dish or a puff back, the pool would run out and have to grow.
    for (int meal = 0; meal <= std::max(dishes, puffs); ++meal) {
        Seat()->SetMainState(CustomerState::Eating);
        Customers().ResetSittingCustomers();
    }
    EXPECT_EQ(sizeOf("customersFood"), dishes);
    EXPECT_EQ(sizeOf("foodParticles"), puffs);
}

TEST_F(CustomerPlay, TheHandPointsAtAnOrderOnlyWhileTheChefRests) {
    OpenWithSeats(2);
    Serving().SetChefCooldownStatus(true);
    const Customer first = Seat();
    Seat();
    // Well beyond the 10.1 s within which the hand appears below, so its absence comes from the
    // status and not from too short a wait.
    game.Wait(17s);
    EXPECT_FALSE(game.Sees("TapHand"));

    Serving().SetChefCooldownStatus(false);
    game.Until([&] { return game.Sees("TapHand"); }, 10.1s);
    // The hand goes with the tap, even though the second customer is still seated.
    TapOrder(first);
    EXPECT_FALSE(game.Sees("TapHand"));
}

TEST_F(CustomerPlay, AForgetfulCustomerShowsItsOrderByTurnsUntilItIsFed) {
    OpenWithSeats(1);
    const Customer dot = Invite("Test/Forgetful");
    const Ref<GameObject> particles = dot->Owner().Find("Muddle");
    Seat();
    EXPECT_TRUE(particles->ActiveSelf());
    UntilOrderShows(dot);
    // The order hides about 5 s after it first shows, leaves the ready list meanwhile, and is back
    // 5 s later.
    game.Wait(5.1s);
    EXPECT_FALSE(dot->IdleBehaviour()->OrderReady());
    EXPECT_THAT(Serving().customersReadyToOrder, IsEmpty());
    game.Wait(5s);
    EXPECT_TRUE(dot->IdleBehaviour()->OrderReady());

    dot->SetMainState(CustomerState::Eating);
    // Longer than a whole turn of hiding and showing, so a turn still running after the meal began
    // would have had time to bring the order back.
    game.Wait(11s);
    EXPECT_FALSE(dot->IdleBehaviour()->OrderReady());
    dot->SetMainState(CustomerState::Exit, true);
    EXPECT_FALSE(particles->ActiveSelf());
}

TEST_F(CustomerPlay, SelfServiceCustomersWaitAtTheCounterForASeatAndNeverReachTheKitchen) {
    OpenWithSeats(0);
    // Step 0 is the counter and step 1 a seat to eat at. With the counter alone the customer gets
    // no further, and no order is made.
    const SeatRef counter = AddSeat(PathType::SelfService, 0);
    const Customer customer = Seat();
    game.Wait(4s);
    EXPECT_EQ(customer->Path(), counter);
    EXPECT_THAT(Orders(), IsEmpty());

    // The new seat lets the customer move on, which has to free the counter for the next one.
    const SeatRef chair = AddSeat(PathType::SelfService, 1);
    UntilState(customer, CustomerState::Eating);
    EXPECT_EQ(customer->Path(), chair);
    EXPECT_TRUE(counter->available);
    UntilEmpty();
}

TEST_F(CustomerPlay, BalloonsTakeTheOldestOrderFirst) {
    OpenWithSeats(3);
    OrdersManager& orders = *KNGameManager::OrdersManager();
    const Customer first = Seat();
    const Customer second = Seat();
    // From here a new customer still gets a dish but adds nothing to the open orders, so just the
    // first two can be matched.
    orders.SetFirstWave(true);
    EXPECT_TRUE(Seat()->Order()) << "it has a dish, though no order";

    const Ref<GameObject> balloon = GameObject::Create("Balloon");
    // Each match uses up an order, so the same balloon gets the next oldest one, and null when
    // none is left.
    EXPECT_EQ(orders.MatchBalloonOrder(balloon)->Customer(), first);
    EXPECT_TRUE(orders.AreThereAnyOrders());
    EXPECT_EQ(orders.MatchBalloonOrder(balloon)->Customer(), second);
    EXPECT_FALSE(orders.AreThereAnyOrders());
    EXPECT_EQ(orders.MatchBalloonOrder(balloon), nullptr);
}

}  // namespace
