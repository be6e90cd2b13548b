/*
 * Follows payments from the table to the purse and on to the figure shown in the HUD. A leaving
 * customer puts down money and its seat stays taken until that money is tapped or times out.
 * Scraps on the floor lower what is paid, so tests that expect exact sums open without scrap
 * spots. Dirt is a second, separate reason why a seat is not offered. Balance and shown figure are
 * checked apart, because the figure needs time to catch up.
 */
#include "core/pooling/GOPooler.h"
#include "economy/currency/CurrencyController.h"
#include "economy/currency/SeasonCurrency.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/Collider.h"
#include "engine/widgets/Text.h"
#include "kitchen/recipes/Recipe.h"
#include "meta/hud/MainHudController.h"
#include "narrative/scenes/NSceneManager.h"
#include "play/RestaurantPlay.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/seats/TableAvailability.h"
#include "restaurant/tables/CollectCurrency.h"
#include "restaurant/tables/DirtyTable.h"
#include "restaurant/tables/ScrapsManager.h"
#include "restaurant/tables/TableBehaviourAfterLeaving.h"
#include "ui/popups/PopupInfoController.h"

namespace {

class PaymentPlay : public RestaurantPlay {
protected:
    // Has to match what the salmon nigiri recipe pays when nothing is discounted.
    static constexpr int kNigiriReward = 10;

    static ScrapsManager& Mess() { return *KNGameManager::IdleManager()->Scraps(); }
    static CurrencyController& Purse() { return *KNGameManager::MainHud()->Currency(); }
    static Ref<CustomerTableCurrency> Money() { return FindObjectOfType<CustomerTableCurrency>(); }
    // The text on screen, not the balance: it may lag behind after a payment, and it has a comma
    // at the thousands.
    static std::string CoinsShown() { return FindObjectNamed("Coins")->GetComponentInChildren<Text>()->text; }

    /// With no spots, no scrap falls and nothing is discounted.
    void OpenSpotless() {
        OpenEmpty();
        Mess().SetSpots({});
    }

    /// Returns the seat once the money lies there.
    SeatRef ServeNigiri() {
        const Customer customer = Seat("salmon_nigiri");
        // Taken while the customer is still seated, so that the test keeps hold of the seat after
        // the customer has gone.
        const SeatRef seat = customer->Path();
        UntilOrderShows(customer);
        TapOrder(customer);
        UntilState(customer, CustomerState::Exit, 30s);
        return seat;
    }
};

}  // namespace

TEST_F(PaymentPlay, TheSeatIsHeldUntilTheMoneyIsTappedOrFiveSecondsPass) {
    OpenSpotless();
    const SeatRef first = ServeNigiri();
    game.Wait(1s);
    EXPECT_FALSE(first->available);
    TapObject(Money()->Owner());
    EXPECT_EQ(Coins(), kNigiriReward);
    EXPECT_TRUE(first->available);

    // The first guest has to be gone before the second comes, so that each pile is looked at
    // alone.
    UntilEmpty();
    const SeatRef second = ServeNigiri();
    // Untapped money pays itself and frees the seat between 4.8 and 5.2 s after the customer
    // leaves.
    game.Wait(4.8s);
    EXPECT_FALSE(second->available);
    game.Wait(0.4s);
    EXPECT_TRUE(second->available);
    // Time for the figure to catch up: two nigiri at 10 each make 20.
    game.Wait(2s);
    EXPECT_EQ(CoinsShown(), "20");

    // The sum must have been saved, as the new launch has nothing else to show it from.
    game.Relaunch();
    UntilInGame();
    EXPECT_EQ(CoinsShown(), "20");
}

TEST_F(PaymentPlay, DroppedCoinsPayTwoToSixWhenTappedOrAfterSixSeconds) {
    OpenSpotless();
    // The coins come from a pool, so collected ones are recognised by being inactive.
    const auto drop = [] { return GOPooler::Instance()->SpawnFromPool("droppedCoins", {-1.5f, -2.5f}); };
    const Ref<GameObject> tapped = drop();
    game.Wait(0.1s);
    TapObject(*tapped);
    const int byTap = Coins();
    EXPECT_THAT(byTap, testing::AllOf(testing::Ge(2), testing::Le(6)));
    EXPECT_FALSE(tapped->ActiveSelf());

    const Ref<GameObject> left = drop();
    // The pay is due between 5.9 and 6.1 s. It varies from 2 to 6, so the sum earned by the tap is
    // subtracted instead of expecting a fixed total.
    game.Wait(5.9s);
    EXPECT_EQ(Coins(), byTap);
    game.Wait(0.2s);
    EXPECT_THAT(Coins() - byTap, testing::AllOf(testing::Ge(2), testing::Le(6)));
    EXPECT_FALSE(left->ActiveSelf());
    game.Wait(2s);
    EXPECT_EQ(CoinsShown(), std::to_string(Coins()));
}

TEST_F(PaymentPlay, MoneyLeftByAResetNeitherPaysNorFreesTheNextCustomersSeat) {
    OpenSpotless();
    const SeatRef seat = ServeNigiri();
    Customers().ResetSittingCustomers();
    ASSERT_TRUE(seat->available);
    // Plays the next customer taking the same seat. A timer left over from the old money would end
    // within the 6 s below and wrongly free the seat and pay.
    seat->available = false;
    game.Wait(6s);
    EXPECT_FALSE(Money());
    EXPECT_FALSE(seat->available);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(PaymentPlay, ScrapsLowerPaymentsUntilTheyAreTappedAway) {
    OpenEmpty();
    while (Mess().IsScrapSpotAvailable()) Mess().SetScraps();
    game.Wait(1s);
    EXPECT_TRUE(game.SeesText("What a mess"));
    // With every spot covered, 40 of 100 are lost. The discount never brings a payment below 1,
    // not even one of 0.
    EXPECT_EQ(Mess().Discount(100), 60);
    EXPECT_EQ(Mess().Discount(0), 1);

    game.Wait(5s);
    EXPECT_FALSE(game.SeesText("What a mess"));
    for (const Ref<Scraps>& scrap : Mess().ActiveScraps()) TapObject(scrap->Owner());
    EXPECT_EQ(Mess().Discount(100), 100);

    // A reload sweeps the floor, and the discount goes with what it swept.
    while (Mess().IsScrapSpotAvailable()) Mess().SetScraps();
    NSceneManager::ReloadCurrentSceneWithoutTransition();
    game.Wait(1s);
    EXPECT_TRUE(Mess().ActiveScraps().empty());
    EXPECT_EQ(Mess().Discount(100), 100);
}

TEST_F(PaymentPlay, SpendingRightAfterEarningLeavesNoStaleFigure) {
    OpenSpotless();
    Purse().AddCurrency(CurrencyType::Coins, 2000, 3, {});
    game.Wait(0.3s);
    // Comes 0.3 s after the earning, when the shown figure may still be on its way to 2,000; a
    // late update must not overwrite the 1.
    Purse().SetCoins(1);
    game.Wait(3s);
    EXPECT_EQ(CoinsShown(), "1");
    // A second change shows that the figure still follows the balance.
    Purse().SetCoins(1250);
    game.Wait(2s);
    EXPECT_EQ(CoinsShown(), "1,250");
}

TEST_F(PaymentPlay, TheSeasonsBalanceEndsWithItsMonth) {
    OpenSpotless();
    Purse().AddCurrency(CurrencyType::Season, 4, 1, {});
    // A day later the balance is still there, so a launch by itself does not clear it.
    game.Relaunch(24h);
    UntilInGame();
    EXPECT_EQ(Purse().CurrencySeason(), 4);
    // No month is longer than 31 days, so this launch falls in a later month whatever the day of
    // the first.
    game.Relaunch(31 * 24h);
    UntilInGame();
    EXPECT_EQ(Purse().CurrencySeason(), 0);
}

TEST_F(PaymentPlay, TwoGuestsShareOnePileAndTheirDirtBlocksTheTableUntilWiped) {
    OpenSpotless();
    // The one table that stands in a new sushi bar.
    const Ref<DirtyTable> dirt = FindObjectNamed("Table10(Clone)")->GetComponentInChildren<DirtyTable>();
    const auto table = dirt->GetComponent<TableBehaviourAfterLeaving>();
    const Seats seats = dirt->GetComponent<TableAvailability>()->ConfiguredPaths();
    ASSERT_EQ(seats.size(), 2u);
    // Does by hand what two leaving guests cause: a taken seat, dirt on the table and money for
    // one dish each.
    for (const SeatRef& seat : seats) {
        seat->available = false;
        table->SetInitialTableEffect(CustomerEffect::Dirty);
        table->LeaveMoneyOnTable(seat, CurrencyType::Coins, Assets().Require<Recipe>("Recipes/Sushi/salmon_nigiri"));
    }
    // The second payment joins the first pile, so a single object pays 2 * 10 = 20 after five
    // seconds.
    EXPECT_EQ(FindObjectsOfType<CustomerTableCurrency>().size(), 1u);
    game.Wait(5.1s);
    EXPECT_EQ(Coins(), 2 * kNigiriReward);

    // The seats are checked before each tap, so they must still be blocked after five wipes; the
    // sixth clears the table for both at once.
    for (int wipe = 0; wipe < 6; ++wipe) {
        EXPECT_FALSE(seats[0]->IsOffered() || seats[1]->IsOffered());
        TapObject(dirt->Owner());
    }
    EXPECT_TRUE(seats[0]->IsOffered() && seats[1]->IsOffered());
}

TEST_F(PaymentPlay, AnAutomaticCleaningWipesEveryPointEightSecondsAndResumesWhenTheTableShowsAgain) {
    OpenSpotless();
    const Ref<DirtyTable> dirt = FindObjectNamed("Table10(Clone)")->GetComponentInChildren<DirtyTable>();
    const auto table = dirt->GetComponent<TableBehaviourAfterLeaving>();
    const SeatRef seat = dirt->GetComponent<TableAvailability>()->ConfiguredPaths().front();
    seat->available = false;
    table->SetInitialTableEffect(CustomerEffect::Dirty);
    table->LeaveMoneyOnTable(seat, CurrencyType::Coins, Assets().Require<Recipe>("Recipes/Sushi/salmon_nigiri"));
    // With the money collected, dirt is the one thing that still keeps the seat from being
    // offered.
    TapObject(Money()->Owner());
    ASSERT_FALSE(seat->IsOffered());

    int resumedAndDone = 0;
    // Counts the calls, since the resumed cleaning has to report its end exactly once.
    dirt->OnCleanedAfterDecoToggled.Add(dirt, [&](Ref<DirtyTable>) { ++resumedAndDone; });
    dirt->StartRoutine(dirt->AutoCleanTable({}));
    // Six wipes at 0.8 s each take 4.8 s in all, and three of them (2.4 s) are done here.
    game.Wait(2.5s);
    EXPECT_FALSE(seat->IsOffered());
    // Decoration mode hides the restaurant's pieces, which ends the routine; showing them again resumes it.
    dirt->Owner().SetActive(false);
    game.Wait(3s);
    dirt->Owner().SetActive(true);
    // The dirt takes no taps while the cleaning that has resumed is at work.
    EXPECT_FALSE(dirt->EffectCol()->Enabled());
    // The three wipes left need 2.4 s, so 2.3 s are not enough. Starting over would take 4.8 s and
    // miss the limit of 3.3 s; the 3 s spent hidden do not count as cleaning.
    game.Wait(2.3s);
    EXPECT_FALSE(seat->IsOffered());
    game.Until([&] { return resumedAndDone == 1; }, 1s);
    EXPECT_TRUE(seat->IsOffered());
}
