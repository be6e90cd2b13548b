/*
 * Plays the promote button: taps fill its bar, a full bar calls a customer, and each customer
 * called raises the price by one tap. After five customers a cooldown starts, and its end resets
 * both count and price. This progress lives in saved variables, so tests can start at the cap by
 * writing them and can follow it across a relaunch. The reminder hand, the hiding of the button
 * during kitchen work and the text of the time left are checked as well.
 */
#include "engine/widgets/Image.h"
#include "meta/hud/MainHudController.h"
#include "play/RestaurantPlay.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/promote/Promote.h"
#include "restaurant/promote/PromoteReminder.h"
#include "restaurant/waves/SessionManager.h"

namespace {

class PromotePlay : public RestaurantPlay {
protected:
    // The number of called customers at which the button stops; it must agree with the button's
    // own limit.
    static constexpr int kCap = 5;

    static Promote& Button() { return *KNGameManager::MainHud()->Promote(); }
    static float Fill() { return Button().Owner().Find("Fill")->GetComponent<Image>()->fillAmount; }
    // Counts everybody in the scene, whoever called them, so tests that expect an exact number
    // first send the others away.
    static int Present() { return static_cast<int>(Customers().totalCustomersInScene.size()); }

    void TapPromote(int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            game.Tap("Promote");
            // Lets each tap take effect before the next one, and before the caller checks.
            game.Wait(0.1s);
        }
    }
};

TEST_F(PromotePlay, ThreeTapsBringACustomerAndEachOneBroughtCostsATapMore) {
    OpenEmpty();
    TapPromote(2);
    EXPECT_NEAR(Fill(), 2.0f / 3, 1e-4);
    EXPECT_EQ(Present(), 0);
    // Empties the log, so that the sound found below must come from the third tap.
    game.TakeLog();
    TapPromote();
    EXPECT_EQ(Present(), 1);
    EXPECT_EQ(Fill(), 0);
    EXPECT_TRUE(game.Logged("sound: SFX_PromoteGood"));
    EXPECT_EQ(game.Var("Promote:TapsToPromote"), "4");
    EXPECT_EQ(game.Var("Promote:CustomersCalled"), "1");

    // The price is now four taps: three fill 3/4 of the bar and call nobody, the fourth brings the
    // second customer.
    TapPromote(3);
    EXPECT_NEAR(Fill(), 0.75f, 1e-4);
    EXPECT_EQ(Present(), 1);
    TapPromote();
    EXPECT_EQ(Present(), 2);
    EXPECT_EQ(game.Var("Promote:TapsToPromote"), "5");
}

TEST_F(PromotePlay, TheCapStartsOneCooldownThatRunsOnWhileClosedAndThenResetsTheCost) {
    OpenEmpty();
    game.SetVar("Promote:CustomersCalled", std::to_string(kCap));
    game.SetVar("Promote:TapsToPromote", "6");
    TapPromote();
    EXPECT_TRUE(game.SeesText("The whole harbour has heard you!"));
    EXPECT_EQ(game.Var("Promote:PromoteTimerSet"), "True");
    EXPECT_TRUE(game.Sees("Promote/Timer"));
    EXPECT_FALSE(Button().Reminder()->CanShow());
    EXPECT_EQ(Present(), 0);
    // Kept to show that tapping again during the cooldown does not push its end back.
    const std::string end = game.Var("Promote:ResetDate");

    // Reaching the cap asks for a rating, which the player puts off.
    PutOffRating();
    game.Wait(3.5s);
    EXPECT_FALSE(game.SeesText("The whole harbour has heard you!"));
    game.Wait(1min);
    TapPromote();
    EXPECT_TRUE(game.SeesText("The whole harbour has heard you!"));
    EXPECT_EQ(game.Var("Promote:ResetDate"), end);
    // A little over one of five minutes has gone, so the timer reads 3:50 to 3:59.
    EXPECT_TRUE(game.See("Promote/Timer/Time").text.value_or("").starts_with("3:5"));

    // The two minutes spent closed count too: the timer goes on at 1:5x, not at 3:5x.
    game.Relaunch(2min);
    UntilInGame();
    game.Wait(1.5s);
    EXPECT_TRUE(game.See("Promote/Timer/Time").text.value_or("").starts_with("1:5"));
    EXPECT_EQ(game.Var("Promote:CustomersCalled"), std::to_string(kCap));

    game.Wait(2min);
    EXPECT_FALSE(game.Sees("Promote/Timer"));
    EXPECT_EQ(game.Var("Promote:CustomersCalled"), "0");
    EXPECT_EQ(game.Var("Promote:TapsToPromote"), "3");
    EXPECT_EQ(game.Var("Promote:PromoteTimerSet"), "False");
    // The launch found six taps to a customer; the reset brings back three.
    Customers().ResetSittingCustomers();
    // No wave may bring anyone now, as the count below must be the one customer that was called.
    KNGameManager::SessionManager()->CancelWaves();
    TapPromote();
    EXPECT_NEAR(Fill(), 1.0f / 3, 1e-4);
    TapPromote(2);
    EXPECT_EQ(Present(), 1);
}

TEST_F(PromotePlay, AFullLineRefusesTheCustomerButTheTapsCount) {
    Open();
    UntilSeated(6);
    const CustomerQueueManager& line = *Customers().QueueManager();
    // With six seated, further customers stay in line until it has reached its limit.
    while (std::ssize(line.currentCustomersWaiting) < line.MaxCustomersInLine()) {
        Bring();
        game.Wait(0.5s);
    }
    const int present = Present();
    game.TakeLog();
    // Three taps are the full price, but nobody can join. The refused call is not counted, and
    // none of the taps makes the usual sound.
    TapPromote(3);
    EXPECT_EQ(Present(), present);
    EXPECT_EQ(game.Var("Promote:CustomersCalled"), "0");
    EXPECT_TRUE(game.Logged("sound: SFX_PromoteBad"));
    EXPECT_FALSE(game.Logged("sound: SFX_PromoteTap"));

    // With the line gone, the bar is already full.
    Customers().ResetSittingCustomers();
    KNGameManager::SessionManager()->CancelWaves();
    // The refused taps were kept, so one more is enough to bring the customer.
    TapPromote();
    EXPECT_EQ(Present(), 1);
}

TEST_F(PromotePlay, CollectedMoneyLetsTheHandPointAtTheButtonUntilItIsPressed) {
    OpenEmpty();
    const Customer guest = Seat();
    UntilOrderShows(guest);
    TapOrder(guest);
    UntilEmpty();
    ASSERT_TRUE(Button().Reminder()->CanShow());
    game.Until([&] { return game.Sees("Promote/Hand"); }, 16s);
    TapPromote();
    EXPECT_FALSE(game.Sees("Promote/Hand"));

    // Not while the cap holds, however long the player waits.
    game.SetVar("Promote:CustomersCalled", std::to_string(kCap));
    // Longer than the 16 s within which the hand appeared before.
    game.Wait(20s);
    EXPECT_FALSE(game.Sees("Promote/Hand"));
}

TEST_F(PromotePlay, TheKitchenHidesTheButtonAndTheStarsUntilItCloses) {
    OpenEmpty();
    Seat("salmon_sashimi");
    EXPECT_TRUE(game.Sees("Promote"));
    EXPECT_TRUE(game.Sees("Hud/Rating"));
    game.Tap("Chef(Clone)");
    game.Until([] { return InKitchen(); }, 2s);
    EXPECT_FALSE(game.Sees("Promote"));
    EXPECT_FALSE(game.Sees("Hud/Rating"));

    // Goes back without a dish being cooked; button and stars must return all the same.
    KNGameManager::Instance()->BackToRestaurantAfterFocus();
    game.Wait(0.2s);
    EXPECT_TRUE(game.Sees("Promote"));
    EXPECT_TRUE(game.Sees("Hud/Rating"));
}

TEST(PromoteTimeLeft, ShowsMinutesWithHoursFoldedInAndTwoDigitSeconds) {
    const struct {
        TimeSpan left;
        std::string_view shown;
    } cases[] = {
        {TimeSpan::FromSeconds(545), "9:05"},
        {TimeSpan::FromSeconds(59.9), "0:59"},
        {TimeSpan::FromMinutes(75), "75:00"},
        {TimeSpan::FromHours(25) + TimeSpan::FromSeconds(1), "60:01"},
    };
    // Seconds are cut off, not rounded: 59.9 shows as 0:59. Hours become minutes, so 75 minutes
    // stay 75:00, but whole days drop out: 25 h and 1 s leave 1 h and 1 s, shown as 60:01.
    for (const auto& [left, shown] : cases) EXPECT_EQ(PromoteTimeLeft(left), shown);
}

}  // namespace
