/*
 * Follows the customer waves over time: how fast guests come in, and what becomes of them when the
 * game is relaunched, left for a while or reloaded. Wave progress lies in game vars and outlasts a
 * run, while the guests themselves belong to the scene and go with it. Moving the clock stands in
 * for absence, and counting those present shows whether a wave went on, started anew or came
 * twice. The tester keys and the bookkeeping at launch close the file.
 */
#include "device/Preferences.h"
#include "engine/input/Input.h"
#include "kitchen/orders/OrdersManager.h"
#include "narrative/scenes/NSceneManager.h"
#include "play/RestaurantPlay.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/waves/SessionManager.h"

namespace {

class WavePlay : public RestaurantPlay {
protected:
    /// Four stools at the bar and the first table's two: the belt waits for its repair.
    static constexpr int kSeats = 6;
    /// Those who wait for the kitchen.
    static constexpr int kWaiting = 6;

    static int Present() { return static_cast<int>(Customers().totalCustomersInScene.size()); }
    static int SeatCount() { return static_cast<int>(SeatList().Paths().size()); }

    void Relaunch(Driver::Duration away) {
        game.Relaunch(away);
        UntilInGame();
    }
};

TEST_F(WavePlay, ADueWaveBringsOneCustomerForEachSeatAtAnEvenPace) {
    Open();
    ASSERT_EQ(SeatCount(), kSeats);
    game.Until([] { return Present() == 1; }, 2s);
    for (int count = 2; count <= kSeats; ++count) {
        // Guests come between 0.4 s and 0.45 s apart: after 0.4 s the next is still missing, and
        // it has to appear within the 0.05 s that follow.
        game.Wait(0.4s);
        EXPECT_EQ(Present(), count - 1);
        game.Until([&] { return Present() == count; }, 0.05s);
    }
    UntilSeated(kWaiting);
    EXPECT_EQ(Present(), kSeats);
}

TEST_F(WavePlay, ARelaunchResumesTheWaveAndTheNextComesWhenItIsDue) {
    Open();
    const Customer first = UntilSeated(kWaiting).front();
    UntilOrderShows(first);
    TapOrder(first);
    UntilState(first, CustomerState::Exit);

    Relaunch(4min);
    // One of six was served before the relaunch, so the five still owed come back and the wave is
    // not filled up again. After they are served, the next wave is a full six.
    const std::vector<Customer> rest = UntilSeated(kWaiting - 1);
    EXPECT_EQ(Present(), kWaiting - 1);
    UntilOrderShows(rest.back());
    for (const Customer& customer : rest) TapOrder(customer);
    UntilEmpty();
    EXPECT_EQ(game.Var("Waves:R1_HasCompletedWave"), "True");

    game.Until([] { return Present() > 0; }, 40s);
    UntilSeated(kWaiting);
    EXPECT_EQ(Present(), kSeats);
}

TEST_F(WavePlay, AShortAbsenceKeepsTheGuestsAndALongOneReplacesThem) {
    Open();
    const Customer guest = UntilSeated(kWaiting).front();
    // Losing focus stands for the app in the background; the clock moves in between, so the game
    // learns of the absence when focus returns.
    const auto leaveFor = [&](Driver::Duration away) {
        game.SetFocus(false);
        game.MoveClock(away);
        game.SetFocus(true);
    };
    leaveFor(3min);
    EXPECT_EQ(guest->State(), CustomerState::Sitting);

    // Leaving again did not put the wave off.
    leaveFor(3min);
    EXPECT_EQ(Present(), 0);
    game.Wait(15s);
    EXPECT_EQ(Present(), kSeats);
    EXPECT_EQ(Customers().CustomersWaiting(), kWaiting);
}

TEST_F(WavePlay, AReloadBringsTheWaveOnce) {
    Open();
    UntilSeated(kWaiting);
    game.SetFocus(false);
    game.SetFocus(true);
    // Two guests are left to come, and 15 s would be long enough for many more at 0.4 s each.
    // Finding exactly two shows that the reload started the wave once; twice would make four.
    game.SetVar("Waves:R1_WaveRemainingCustomers", "2");
    const Ref<RestaurantManager> before = RestaurantManager::Current();
    KNGameManager::Instance()->ResetRestaurantBehaviourOnReload();
    KNGameManager::Instance()->ChangeScene(1);
    game.Wait(15s);
    EXPECT_FALSE(before);
    EXPECT_EQ(SeatCount(), kSeats);
    EXPECT_EQ(Present(), 2);
    EXPECT_EQ(Customers().CustomersWaiting(), 2);
}

TEST_F(WavePlay, AnUnannouncedReloadStartsTheRoomAfresh) {
    Open();
    UntilSeated(kWaiting);
    // No reset comes first, unlike in the test above. The room must be empty at once and then fill
    // as usual, without doubling its seats.
    NSceneManager::ReloadCurrentSceneWithoutTransition();
    EXPECT_EQ(Present(), 0);
    UntilSeated(kWaiting);
    EXPECT_EQ(SeatCount(), kSeats);
}

TEST_F(WavePlay, TheWaveKeyIsForTestersOnly) {
    OpenEmpty();
    game.PressKey(KeyOf('q'));
    EXPECT_EQ(Present(), 0);
    Prefs().SetString("CEMS", R"({"ñvaultkeysx":1})");
    // The same key works now without a relaunch, so the preference is looked at when the key is
    // pressed.
    game.PressKey(KeyOf('q'));
    EXPECT_EQ(Present(), 1);
}

TEST_F(WavePlay, TheRestaurantKeysAreForTestersAndStartTheRoomAfresh) {
    const auto restaurantKey = [&] {
        // The first key is held down while the second is pressed, and has to be released
        // afterwards, or it would still be down at the next call.
        Service<Input>().PressKey(KeyOf('c'));
        game.PressKey(KeyOf('1'));
        Service<Input>().ReleaseKey(KeyOf('c'));
        game.Wait(1);
    };
    OpenEmpty();
    const Customer guest = Seat("salmon_nigiri");
    restaurantKey();
    EXPECT_EQ(guest->State(), CustomerState::Sitting);
    EXPECT_EQ(Present(), 1);

    Prefs().SetString("CEMS", R"({"ñvaultkeysx":1})");
    restaurantKey();
    EXPECT_EQ(Present(), 0);
    EXPECT_TRUE(KNGameManager::OrdersManager()->CustomerOrders().empty());
}

TEST_F(WavePlay, ALaunchCountsTheDayAndMendsWhatTheLastRunLeft) {
    Open();
    game.Step(2);
    EXPECT_EQ(game.Var("User:DaysPlayed"), "1");
    game.SetVar("User:FixesInProcess1", "-1");
    // A count below zero is set right at launch, from -1 to 0, while a valid 2 must survive it.
    // The kitchen flag left on must not open the kitchen either.
    game.SetVar("User:FixesInProcess2", "2");
    game.SetVar("User:IsCookingStationOn", "True");

    Relaunch(2h);
    game.Step(2);
    EXPECT_EQ(game.Var("User:DaysPlayed"), "1");
    EXPECT_EQ(game.Var("User:FixesInProcess1"), "0");
    EXPECT_EQ(game.Var("User:FixesInProcess2"), "2");
    EXPECT_FALSE(InKitchen());

    Relaunch(72h);
    game.Step(2);
    // Days with a launch are counted, not days gone by: 72 h later the count is 2, and the
    // relaunch after 2 h had added nothing.
    EXPECT_EQ(game.Var("User:DaysPlayed"), "2");
}

}  // namespace
