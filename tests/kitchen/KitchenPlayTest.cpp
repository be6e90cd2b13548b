/*
 * Plays the kitchen through taps and waits, then reads the scene to check the pile, the finished
 * dish, the served count, the streak and the way back to the dining room. A usual run seats
 * guests, enters through the chef, and repeats stack, chop and serve. Cook waits for a finished
 * dish to exist and Serve for it to be gone, so a dish left lying about would let the next Cook
 * pass at once. The helpers that read the pile, the balloons or the count dereference live kitchen
 * objects and need the kitchen to be open. LateGuestPlay uses the same helpers to test arrival
 * times.
 */
#include "core/hub/Marrow.h"
#include "engine/Time.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "kitchen/cooking/StackIngredients.h"
#include "kitchen/cooking/TapsToFinish.h"
#include "kitchen/recipes/IngredientsManager.h"
#include "kitchen/recipes/RecipeManager.h"
#include "kitchen/serving/Order.h"
#include "kitchen/serving/OrderBalloon.h"
#include "kitchen/serving/OrdersCombo.h"
#include "kitchen/serving/OrdersInKitchen.h"
#include "kitchen/serving/VerifyOrder.h"
#include "meta/overlays/BFDsManager.h"
#include "meta/overlays/WaveEndBFD.h"
#include "play/RestaurantPlay.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/tables/ScrapsManager.h"
#include "staff/characters/ChefController.h"
#include "support/Videos.h"
#include "ui/audio/ToolAudioManager.h"

namespace {

class KitchenPlay : public RestaurantPlay {
protected:
    using Names = std::initializer_list<std::string_view>;

    /// Seats a customer for each dish, and goes to the kitchen.
    std::vector<Customer> OpenWith(Names dishes) {
        OpenEmpty();
        std::vector<Customer> guests;
        // The guests come back in the order of the dishes, so guests[0] ordered the first dish;
        // tests rely on this to match balloons to guests.
        for (const std::string_view dish : dishes) guests.push_back(Seat(dish));
        Enter();
        return guests;
    }

    void Enter() {
        game.Tap("Chef(Clone)");
        // Callers tap kitchen buttons straight after this, so the wait has to cover the opening of
        // the kitchen.
        game.Wait(0.6);
    }

    void Stack(Names ingredients) {
        for (const std::string_view name : ingredients) game.Tap(fmt::format("Buttons/{}", name));
    }

    void Chop(int taps) {
        for (int tap = 0; tap < taps; ++tap) game.Tap("Station");
    }

    void Cook(Names ingredients) {
        Stack(ingredients);
        // Eight taps finish a dish, whatever the number of ingredients; the first test shows that
        // seven leave it unfinished.
        Chop(8);
        // The dish appears a moment after the last tap, so this polls for it instead of checking
        // once.
        game.Until([] { return HasDish(); }, 1s);
    }

    void Serve(int balloon) {
        game.Tap(fmt::format("Drop{}", balloon));
        // The dish takes time to fly to its balloon. Once it has left the scene the order has been
        // judged, and Count() can be read.
        game.Until([] { return !HasDish(); }, 1s);
    }

    void UntilBack() {
        game.Until([] { return !InKitchen(); }, 3s);
    }

    static bool HasDish() { return static_cast<bool>(FindObjectOfType<FinishedOrder>()); }
    static int Stacked() { return FindObjectOfType<StackIngredients>()->Stacked(); }
    static OrderBalloon& Balloon(int number) {
        // Balloons are numbered from 1, like Drop1 to Drop3, while the list starts at 0.
        return *FindObjectOfType<OrdersInKitchen>()->OrdersBalloons()[number - 1];
    }
    // The text reads as served orders over total orders, such as "1/4".
    static std::string Count() { return FindObjectOfType<OrdersCounter>()->GetComponentInChildren<Text>()->text; }
};

TEST_F(KitchenPlay, RefusesBasesOutOfOrderAndCooksOnTheEighthTap) {
    OpenWith({"salmon_nigiri"});
    // The nigiri wants rice under salmon. This pile has both pieces in the wrong order, so eight
    // taps bring the refusal sound and no dish, and the two pieces stay.
    Stack({"salmon", "rice"});
    // Empties the log, so that the refusal sound found below must come from the chopping.
    game.TakeLog();
    Chop(8);
    game.Wait(1s);
    EXPECT_TRUE(game.Logged("SFX_PromoteBad"));
    EXPECT_FALSE(HasDish());
    EXPECT_EQ(Stacked(), 2);

    game.Tap("Trash");
    Stack({"rice", "salmon"});
    Chop(7);
    // After seven chops the dish is half made. The trash, the balloon and another portion of rice
    // are each tried and must change nothing: the pile still holds 2 pieces, and waiting alone
    // does not finish the dish.
    game.Tap("Trash");
    game.Tap("Drop1");
    Stack({"rice"});
    game.Wait(2s);
    EXPECT_FALSE(HasDish());
    EXPECT_EQ(Stacked(), 2);
    // This is the eighth tap, counted on from the seven before the interruptions. The finished
    // dish uses up the pile.
    Chop(1);
    game.Wait(0.8);
    EXPECT_TRUE(HasDish());
    EXPECT_EQ(Stacked(), 0);
}

TEST_F(KitchenPlay, TakesAnExtraAtAnyPointOfTheStack) {
    OpenEmpty();
    game.SetVar("Ingredients:Ingredients_8_roe", "1");
    KNGameManager::OrdersManager()->Ingredients()->GetUnlockedIngredients();
    // Its lesson, which the first order of a new recipe brings, is not what this is about.
    game.SetVar("TutorialsExtras:roe_maki_Finished", "True");
    Seat("roe_maki");
    Enter();
    // The extra goes in first here and between the bases below. Both piles cook, because nori
    // still comes before rice in each.
    Cook({"roe", "nori", "rice"});
    // The trash also takes a finished dish, which clears the way for the second Cook.
    game.Tap("Trash");
    EXPECT_FALSE(HasDish());
    Cook({"nori", "roe", "rice"});
    Serve(1);
    EXPECT_EQ(Count(), "1/1");
}

TEST_F(KitchenPlay, AButtonRunsOutAndRefillsAndAFullPileSpendsNothing) {
    OpenWith({"salmon_nigiri"});
    EXPECT_FALSE(game.See("Buttons/tuna").tappable);
    // Two of the button's five portions are spent: the first step of its tray is gone and the
    // second still shows.
    Stack({"rice", "rice"});
    EXPECT_FALSE(game.Sees("rice/Tray/Step1"));
    EXPECT_TRUE(game.Sees("rice/Tray/Step2"));
    // Three more make five portions of rice, which empties the button and starts its cooldown. The
    // nori is the sixth piece and fills the pile.
    Stack({"rice", "rice", "rice", "nori"});
    EXPECT_TRUE(game.Sees("rice/Tray/Cooldown"));
    // The pile is full at 6, so these taps add nothing, and the salmon tray must still show its
    // first step.
    Stack({"salmon", "salmon", "salmon"});
    EXPECT_EQ(Stacked(), 6);
    EXPECT_TRUE(game.Sees("salmon/Tray/Step1"));
    game.UntilTappable("Buttons/rice", 3s);
    EXPECT_TRUE(game.Sees("rice/Tray/Step1"));
}

TEST_F(KitchenPlay, TheServedEatAndTheRejectedLeave) {
    // Under this seed no scraps fall as these guests finish, which would lower what they pay.
    game.options.seed = 2;
    const auto guests = OpenWith({"salmon_maki", "salmon_nigiri", "salmon_sashimi"});
    // With no spots no scrap falls, and nothing is taken off a payment, however the dice fall.
    KNGameManager::IdleManager()->Scraps()->SetSpots({});
    Cook({"nori", "rice", "salmon"});
    game.Until([&] { return game.Sees("Hand/Finger"); }, 2s);
    Serve(1);
    Cook({"salmon"});
    Serve(3);
    // Two right dishes in a row, to balloons 1 and 3, make a streak of 2.
    EXPECT_EQ(FindObjectOfType<OrdersCombo>()->CurrentStreak(), 2);
    // Salmon alone is a sashimi, but balloon 2 wants a nigiri, so this serve is rejected.
    Cook({"salmon"});
    Serve(2);
    // The rejected order drops out of the total as well: three orders were open, and the count
    // ends at 2/2, not 2/3.
    EXPECT_EQ(Count(), "2/2");
    EXPECT_EQ(FindObjectOfType<OrdersCombo>()->CurrentStreak(), 0);
    // The rejection resets the current streak but not the best one, from which the tips are
    // reckoned.
    EXPECT_EQ(FindObjectOfType<OrdersCombo>()->MaxStreak(), 2);
    UntilBack();
    const int tips = KNGameManager::BFDs()->WaveEndBfd()->CoinsToAdd();
    EXPECT_GE(tips, 2);
    // The first return from the kitchen brings an interstitial.
    CloseVideo(game);
    // Scraps would lower the payments; a player sweeps them.
    for (const Ref<Scraps>& scrap : KNGameManager::IdleManager()->Scraps()->ActiveScraps()) TapObject(scrap->Owner());
    const int coinsBefore = Coins();
    EXPECT_FALSE(FindObjectOfType<ChefController>()->CanCook());
    UntilState(guests[0], CustomerState::Eating);
    EXPECT_EQ(guests[1]->State(), CustomerState::Exit);
    UntilEmpty();
    // The maki's reward, the sashimi's, and the tips of the streak of two, which may still be flying to the purse.
    game.Until([&] { return Coins() - coinsBefore >= 12 + 8 + tips; }, 3s);
    // The wait above ends at or past the sum, so this equality also catches an overpayment.
    EXPECT_EQ(Coins() - coinsBefore, 12 + 8 + tips);
}

TEST_F(KitchenPlay, AFourthOrderComesAfterTheCooldown) {
    // There are three balloons, so the fourth guest's order has to wait until one is free.
    const auto guests = OpenWith({"salmon_sashimi", "salmon_nigiri", "salmon_nigiri", "salmon_maki"});
    Cook({"salmon"});
    Serve(1);
    game.Wait(1s);
    // A second after the serve the balloon is still resting; it takes the waiting order only after
    // that.
    EXPECT_FALSE(Balloon(1).isActive);
    game.UntilTappable("Drop1", 1s);
    EXPECT_EQ(Balloon(1).BalloonRecipe()->Customer(), guests[3]);
    // The total of 4 counts the waiting order too, not just those on the balloons.
    EXPECT_EQ(Count(), "1/4");
}

TEST_F(KitchenPlay, ARefilledBalloonShowsItsOwnCustomer) {
    const auto guests = OpenWith(
        {"salmon_sashimi", "salmon_sashimi", "salmon_sashimi", "salmon_sashimi", "salmon_sashimi", "salmon_sashimi"});
    // Returns a reference to the sprite itself, so that the test can clear it as well as read it.
    const auto portrait = [&](int balloon) -> Ref<Sprite>& {
        return Balloon(balloon).Owner().Find("Body/Client")->GetComponent<Image>()->sprite;
    };
    // The third serve finds every balloon resting, so it refills at once.
    for (int balloon = 1; balloon <= 3; ++balloon) {
        // Clears the old portrait, so that a refill which forgets to set one cannot pass on a
        // leftover sprite.
        portrait(balloon) = nullptr;
        Cook({"salmon"});
        Serve(balloon);
    }
    game.Wait(2s);
    for (int balloon = 1; balloon <= 3; ++balloon) {
        SCOPED_TRACE(balloon);
        const OrderBalloon& shown = Balloon(balloon);
        ASSERT_TRUE(shown.isActive);
        // The first three guests had the first round, so balloon 1 now holds guests[3], balloon 2
        // guests[4] and balloon 3 guests[5].
        EXPECT_EQ(shown.BalloonRecipe()->Customer(), guests[2 + balloon]);
        EXPECT_EQ(portrait(balloon), guests[2 + balloon]->UnlockSprite());
    }
}

TEST_F(KitchenPlay, ADishInFlightIsJudgedOnceAndOnlyForItsOrder) {
    OpenWith({"salmon_sashimi", "salmon_sashimi", "salmon_nigiri"});
    Cook({"salmon"});
    game.Tap("Drop1");
    // The dish is already flying to balloon 1. A second balloon and the trash are tapped before it
    // lands, and neither may claim it.
    game.Tap("Drop3");
    game.Tap("Trash");
    game.Wait(1s);
    // A judgement by the nigiri on balloon 3 would have been a rejection and lowered the total, so
    // 1/3 shows that only the first order was judged.
    EXPECT_EQ(Count(), "1/3");

    Cook({"salmon"});
    game.Tap("Drop2");
    // Completes the order while its dish is still in the air. It must count once, giving 2/3, and
    // the dish that arrives too late is not used up.
    FindObjectNamed("Drop2")->GetComponent<VerifyOrder>()->SetAsCompletedOrder();
    game.Wait(1s);
    EXPECT_EQ(Count(), "2/3");
    EXPECT_TRUE(HasDish());
}

/// The parameter is the seconds from the last serve to the sitting: the last balloon is leaving, or the kitchen is.
class LateGuestPlay : public KitchenPlay, public testing::WithParamInterface<double> {};

// The last dish is timed to land a set number of seconds before a fourth guest sits down. Whether
// or not the kitchen can still take that order, it must close and leave no order behind.
TEST_P(LateGuestPlay, DoesNotTrapThePlayer) {
    constexpr double kFlightSeconds = 0.36;
    OpenEmpty();
    for (int guest = 0; guest < 3; ++guest) Seat("salmon_sashimi");
    // A rehearsal gives the length of the walk to the fourth seat.
    const double setOut = Time::Elapsed();
    Seat();
    const double walk = Time::Elapsed() - setOut;
    // Clears the rehearsal's guests, so that the real run starts from empty seats and the late
    // guest has the same walk.
    Customers().ResetSittingCustomers();
    for (int guest = 0; guest < 3; ++guest) Seat("salmon_sashimi");
    Enter();
    for (const int balloon : {1, 2}) {
        Cook({"salmon"});
        Serve(balloon);
    }
    // The third dish is cooked before the late guest sets out, so that cooking takes nothing from
    // the measured walk.
    Cook({"salmon"});
    const Customer late = Bring();
    // With the parameter at 0.3 the serve starts 0.66 seconds before the sitting; the flight takes
    // 0.36 of that, which leaves the 0.3.
    game.Wait(walk - GetParam() - kFlightSeconds);
    Serve(3);
    // Checks the timing itself: if the guest already sat here, the test would no longer cover a
    // late arrival.
    ASSERT_NE(late->State(), CustomerState::Sitting);
    UntilState(late, CustomerState::Sitting, 2s);

    // At 0.3 the kitchen is still open and balloon 1 takes the new order; at 0.95 it is already
    // closing and the balloon stays inactive.
    const bool isInTime = GetParam() < 0.7;
    ASSERT_EQ(Balloon(1).isActive, isInTime);
    if (isInTime) {
        Cook({"salmon"});
        Serve(1);
    }
    UntilBack();
    EXPECT_TRUE(KNGameManager::OrdersManager()->CustomerOrders().empty());
}

INSTANTIATE_TEST_SUITE_P(Kitchen, LateGuestPlay, testing::Values(0.3, 0.95));

TEST_F(KitchenPlay, AStreakRunsOutButTheBestOneEarnsTips) {
    OpenWith({"salmon_sashimi", "salmon_sashimi", "salmon_maki"});
    const Ref<OrdersCombo> combo = FindObjectOfType<OrdersCombo>();
    for (const int balloon : {1, 2}) {
        Cook({"salmon"});
        Serve(balloon);
    }
    // Eight seconds, and one for each of the maki's ingredients.
    game.Wait(11s);
    EXPECT_EQ(combo->CurrentStreak(), 2);
    // The limit for this streak is 8 + 3 = 11 seconds, so it holds after the first wait and is
    // gone half a second later.
    game.Wait(0.5);
    EXPECT_EQ(combo->CurrentStreak(), 0);

    // An unchopped pile can be given to a balloon too. The tap empties the pile and settles the
    // last open order, after which the tips of the best streak are worked out.
    Stack({"rice"});
    game.Tap("Drop3");
    EXPECT_EQ(Stacked(), 0);
    game.Wait(0.9);
    EXPECT_GE(combo->ExtraTips(), 2);
    EXPECT_LE(combo->ExtraTips(), 3);
}

TEST_F(KitchenPlay, TheFirstRunCooksThreeSetDishesOnTheMiddleBalloon) {
    OpenEmpty();
    game.SetVar("Tutorial:Finished_4070", "False");
    KNGameManager::Instance()->GoToKitchen();
    game.Wait(0.6);
    EXPECT_FALSE(game.Sees("Balloon1/Body"));
    Stack({"nori"});
    // Nori alone is not the set dish. The tap clears it without counting, and the total stays at
    // 3, so the first run goes on.
    game.Tap("Drop2");
    EXPECT_EQ(Count(), "0/3");
    Cook({"rice", "salmon"});
    Serve(2);
    Cook({"rice", "salmon"});
    Serve(2);
    Cook({"salmon"});
    Serve(2);
    EXPECT_EQ(Count(), "3/3");
    UntilBack();
    EXPECT_FALSE(KNGameManager::OrdersManager()->IsFirstTime());
}

TEST_F(KitchenPlay, ARamenBowlFollowsItsStack) {
    // Replaces the plain stack with the ramen one. The ingredients are numbered by their place in
    // the list: 0 is the noodle, 1 the miso, which counts as a broth, and 2 the spice.
    AddAsset("templates/Test/Ramen.json", R"({ "extends": "Kitchen/Kitchen", "children": [
        { "name": "Band", "active": false },
        { "name": "Station", "components": { "StackIngredients": null,
            "RamenBowl": { "redBand": "@Band", "wetNoodles": "food/egg_layer", "dryNoodles": "food/rice_layer",
                           "kitchenManager": "@..", "recipeValidation": "@", "tapsToFinish": "@" },
            "StackIngredientsRamen": { "mainSpawn": "@Pile", "ramenBowl": "@", "basesOrder": ["Broth", "Noodle"],
                "recipeValidation": "@", "tapsToFinish": "@", "cookingFX": "@", "kitchenManager": "@..",
                "restaurantData": { "type": "RestaurantIngredients", "ingredients": [
                    { "name": "Noodle", "sprite": "food/rice_layer", "iconUI": "food/rice_icon" },
                    { "name": "Miso", "sprite": "food/nori_layer", "iconUI": "food/rice_icon", "type": "Multi",
                      "multiType": "Broth" },
                    { "name": "Spice", "sprite": "food/roe_layer", "iconUI": "food/rice_icon" }] } } } }] })");
    OpenEmpty();
    const Ref<GameObject> kitchen = Instantiate(Assets().Require<GameObject>("Test/Ramen"));
    StackIngredients& stack = *kitchen->GetComponentInChildren<StackIngredients>();
    const auto layer = [&](int index) {
        return kitchen->Find("Station/Pile")->Child(index)->GetComponentInChildren<SpriteRenderer>();
    };
    stack.AddToStack(0);
    stack.AddToStack(1);
    // The noodles went in first but are drawn above the broth: the layers follow the bowl, not the
    // order of the taps.
    EXPECT_GT(layer(0)->sortingOrder, layer(1)->sortingOrder);
    // With broth in the bowl the noodles change to the wet sprite; taking the broth out below
    // brings the dry one back.
    EXPECT_EQ(layer(0)->sprite, Assets().Require<Sprite>("food/egg_layer"));
    stack.PopIngredient();
    EXPECT_EQ(layer(0)->sprite, Assets().Require<Sprite>("food/rice_layer"));
    // The spice turns the band on, and clearing the pile must turn it off again.
    stack.AddToStack(2);
    EXPECT_TRUE(kitchen->Find("Band")->ActiveSelf());
    stack.ClearIngredients();
    EXPECT_FALSE(kitchen->Find("Band")->ActiveSelf());
}

TEST_F(KitchenPlay, AKitchenWithNothingToCookClosesItself) {
    OpenEmpty();
    KNGameManager::Instance()->GoToKitchen();
    UntilBack();
}

TEST_F(KitchenPlay, ClosingInMidCookSilencesBothLoops) {
    OpenWith({"salmon_sashimi"});
    Stack({"salmon"});
    Chop(3);
    game.Wait(0.5);
    // Stops the test if the loop is not playing yet, since its silence after closing would then
    // prove nothing.
    ASSERT_TRUE(Marrow::AudioManager()->GetAudioSourceOfAudioPlayingByName("LOOP_SpeedUp"));
    KNGameManager::Instance()->BackToRestaurantAfterFocus();
    game.Wait(0.5);
    EXPECT_FALSE(Marrow::AudioManager()->GetAudioSourceOfAudioPlayingByName("LOOP_SpeedUp"));
    EXPECT_FALSE(Marrow::AudioManager()->GetAudioSourceOfAudioPlayingByName("LOOP_Cooking"));
}

TEST_F(KitchenPlay, EveryDishOfAVisitSoundsBothLoops) {
    OpenWith({"salmon_sashimi", "salmon_sashimi"});
    for (const int balloon : {1, 2}) {
        SCOPED_TRACE(balloon);
        // Empties the log for each dish, so that the first dish's sounds cannot stand in for the
        // second's.
        game.TakeLog();
        Stack({"salmon"});
        Chop(3);
        game.Wait(0.5);
        EXPECT_TRUE(game.Logged("sound: LOOP_Cooking"));
        EXPECT_TRUE(game.Logged("sound: LOOP_SpeedUp"));
        // Three taps and these five make the eight that finish the dish.
        Chop(5);
        game.Until([] { return HasDish(); }, 1s);
        Serve(balloon);
    }
}

TEST_F(KitchenPlay, QuittingHereRelaunchesInTheDiningRoomWithTheCoins) {
    OpenWith({"salmon_nigiri"});
    game.SetVar("Currency:Currency_0_coins", "77");
    // Leaves a piece on the pile, so that the game quits in the middle of a dish.
    Stack({"rice"});
    game.Quit();
    LaunchIntoGame();
    EXPECT_FALSE(InKitchen());
    EXPECT_FALSE(FindObjectOfType<OrdersInKitchen>());
    EXPECT_EQ(Coins(), 77);
}

}  // namespace
