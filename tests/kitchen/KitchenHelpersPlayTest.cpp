/*
 * Plays the kitchen with its helpers: the waitress who refills resting balloons, the assistant who
 * serves the open orders, and the taster who takes the bin's place. Friendship levels are saved
 * before the kitchen opens, because they decide which helpers are there. Three balloons hold the
 * first guests' orders and later guests wait for one to come free, which is why the tests seat
 * more guests than there are balloons and compare orders by guest.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "kitchen/cooking/StackIngredients.h"
#include "kitchen/helpers/Assistant.h"
#include "kitchen/helpers/Waitress.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/serving/Order.h"
#include "kitchen/serving/OrderBalloon.h"
#include "kitchen/serving/OrdersCombo.h"
#include "kitchen/serving/OrdersInKitchen.h"
#include "play/RestaurantPlay.h"
#include "save/SaveManager.h"

namespace {

/// The kitchen with the waitress and the assistant befriended, or not.
class KitchenHelpersPlay : public RestaurantPlay {
protected:
    // The order matters: the saved values and the optional step come after the restaurant opens
    // but before the chef is tapped, so the kitchen finds them in place. Guests are kept in the
    // order they were seated.
    void OpenWith(int dishes, int friendship = 1, std::function<void()> before = {}) {
        OpenEmpty();
        SaveManager::SetPersistentVariable("Staff", "R1_Waitress_FriendshipLevel", friendship);
        SaveManager::SetPersistentVariable("Staff", "R1_Assistant_FriendshipLevel", friendship);
        if (before) before();
        for (int dish = 0; dish < dishes; ++dish) guests.push_back(Seat("salmon_sashimi"));
        game.Tap("Chef(Clone)");
        game.Wait(0.6);
    }

    // Cooks one salmon sashimi and drops it on a balloon, counted from 1. It returns only once the
    // finished dish is gone, so a second call cannot mistake the old dish for its own.
    void CookAndServe(int balloon) {
        game.Tap("Buttons/salmon");
        for (int tap = 0; tap < 8; ++tap) game.Tap("Station");
        game.Until([] { return static_cast<bool>(FindObjectOfType<FinishedOrder>()); }, 1s);
        game.Tap(fmt::format("Drop{}", balloon));
        game.Until([] { return !FindObjectOfType<FinishedOrder>(); }, 1s);
    }

    // Numbers start at 1 to match the Drop1 to Drop3 targets, while the list starts at 0.
    static OrderBalloon& Balloon(int number) {
        return *FindObjectOfType<OrdersInKitchen>()->OrdersBalloons()[number - 1];
    }
    static const std::vector<Ref<OrderBalloon>>& Resting() {
        return FindObjectOfType<OrdersInKitchen>()->BalloonsOnCooldown();
    }
    // Empty when the balloon holds no order, so check it before use.
    static Ref<UIOrder> OrderOf(int balloon) { return Balloon(balloon).GetComponentInChildren<UIOrder>(); }
    static int Streak() { return FindObjectOfType<OrdersCombo>()->CurrentStreak(); }
    static Waitress& TheWaitress() { return *FindObjectOfType<Waitress>(); }
    static Assistant& TheAssistant() { return *FindObjectOfType<Assistant>(); }

    std::vector<Customer> guests;
};

TEST_F(KitchenHelpersPlay, WithoutFriendshipNeitherHelps) {
    OpenWith(1, 0);
    EXPECT_FALSE(FindObjectOfType<Waitress>());
    EXPECT_FALSE(FindObjectOfType<Assistant>());
    EXPECT_FALSE(game.Sees("Sushi(Clone)/Assistant"));
}

TEST_F(KitchenHelpersPlay, TheHelpersWearTheOutfitsThatTheyWearInTheRoom) {
    OpenWith(1, 1, [] {
        // Only the assistant's outfit is saved here; the waitress has no entry and must appear in
        // her usual one.
        SaveManager::SetPersistentVariable(
            "EmployeesGameplay", "R1_Assistant",
            std::string(R"({"name":"R1_Assistant","type":"Assistant","skinSelected":16,"purchasedItems":[15,16]})"));
    });
    EXPECT_EQ(game.See("Sushi(Clone)/Assistant/Pose/Torso/Cloth_body").sprite, "characters/bodies/ninja_suit");
    EXPECT_EQ(TheWaitress().Owner().Find("Pose/Torso/Cloth_body")->GetComponent<SpriteRenderer>()->sprite,
              Assets().Require<Sprite>("characters/bodies/apron_dress"));
}

TEST_F(KitchenHelpersPlay, TheWaitressRefillsEveryRestingBalloonAtOnceAndThenRests) {
    // Six guests: three fill the balloons and three wait, enough to refill both balloons that are
    // emptied and one more.
    OpenWith(6);
    CookAndServe(1);
    CookAndServe(2);
    ASSERT_EQ(Resting().size(), 2U);
    game.Until([] { return TheWaitress().IsShown(); }, 2s);
    // She stands at the first of the resting balloons.
    EXPECT_NEAR(TheWaitress().Owner().Position().x, Balloon(1).Owner().Position().x, 0.01);
    game.Shot(testing::TempDir() + "kitchen-waitress.png");

    // Kept so that the refilled order can be told from the one already served.
    const Ref<UIOrder> firstOrder = OrderOf(1);
    game.Tap("Sushi(Clone)/Waitress");
    EXPECT_TRUE(game.Logged("SFX_HaiHai"));
    EXPECT_TRUE(TheWaitress().IsResting());
    game.Until([] { return Resting().empty(); }, 1s);
    EXPECT_TRUE(Balloon(1).isActive);
    EXPECT_TRUE(Balloon(2).isActive);
    // The first three guests had the balloons, so the next in line are 3 and 4, given out in
    // balloon order.
    EXPECT_EQ(Balloon(1).BalloonRecipe()->Customer(), guests[3]);
    EXPECT_EQ(Balloon(2).BalloonRecipe()->Customer(), guests[4]);
    // A balloon still on its way out comes back in once its exit ends.
    game.Wait(1.7);
    game.Shot(testing::TempDir() + "kitchen-waitress-refilled.png");

    // The balloons' own cooldowns have been called off: past them, the same orders still stand.
    const Ref<UIOrder> refilled = OrderOf(1);
    ASSERT_TRUE(refilled);
    EXPECT_NE(refilled, firstOrder);
    // Waits past the full cooldown: a timer still running from before the refill would replace the
    // order in this time.
    game.Wait(FindObjectOfType<OrdersInKitchen>()->BalloonCooldown() + 1);
    EXPECT_EQ(OrderOf(1), refilled);

    // A balloon that rests while she does is left to its own cooldown.
    CookAndServe(3);
    game.Wait(1);
    EXPECT_FALSE(TheWaitress().IsShown());
    EXPECT_TRUE(TheWaitress().IsResting());
    // Her rest does end, within 31 seconds of this point.
    game.Until([] { return !TheWaitress().IsResting(); }, 31s);
}

TEST_F(KitchenHelpersPlay, TheAssistantServesEveryOrderUpOneAfterAnother) {
    OpenWith(3);
    // Empties the log so that only the sounds of the rush are counted below.
    game.TakeLog();
    game.Tap("Sushi(Clone)/Assistant");
    EXPECT_TRUE(game.Logged("SFX_Yaoo"));
    // The first order goes out within one step of the tap, and each later one about 0.4 seconds
    // after the last, so the whole rush is not instant.
    game.Step();
    EXPECT_EQ(Streak(), 1);
    game.Wait(0.4);
    EXPECT_EQ(Streak(), 2);
    game.Wait(0.4);
    EXPECT_EQ(Streak(), 3);
    const auto kills = std::ranges::count_if(
        game.TakeLog(), [](const std::string& line) { return line.find("SFX_OrderKill") != std::string::npos; });
    EXPECT_EQ(kills, 3);
    // Without her collider she cannot be tapped a second time.
    EXPECT_FALSE(TheAssistant().GetComponent<Collider>()->Enabled());
}

TEST_F(KitchenHelpersPlay, ABalloonServedDuringTheAssistantsRushIsNotServedTwice) {
    OpenWith(4);
    // The dish is made ready before she is tapped, since cooking takes longer than the gap in
    // which balloon 3 is still unserved.
    game.Tap("Buttons/salmon");
    for (int tap = 0; tap < 8; ++tap) game.Tap("Station");
    game.Until([] { return static_cast<bool>(FindObjectOfType<FinishedOrder>()); }, 1s);
    game.Tap("Sushi(Clone)/Assistant");
    game.Tap("Drop3");
    // Long enough for her to reach the third balloon, which she must pass over.
    game.Wait(2);
    // Two by her and one by the player; the fourth guest's order came up after her tap and waits for the player.
    EXPECT_EQ(Streak(), 3);
    const std::vector<OrderRef>& open = KNGameManager::OrdersManager()->CustomerOrders();
    ASSERT_EQ(open.size(), 1U);
    EXPECT_EQ(open.front()->Customer(), guests[3]);
}

TEST_F(KitchenHelpersPlay, ATapOnTheAssistantWithNoOrderOpenSpendsHerForTheVisit) {
    OpenWith(1);
    // Leaves her nothing to serve, although the guest is still seated.
    KNGameManager::OrdersManager()->CustomerOrders().clear();
    game.Tap("Sushi(Clone)/Assistant");
    EXPECT_FALSE(game.Logged("SFX_Yaoo"));
    // Unlike the waitress she has no rest that ends: a minute later she still cannot be tapped.
    game.Wait(60);
    EXPECT_FALSE(TheAssistant().GetComponent<Collider>()->Enabled());
}

// One run of the test: which restaurant, whether the taster is befriended (0 is not), the name of
// the kitchen object, and an ingredient that this kitchen has a button for.
struct TasterCase {
    int restaurant;
    int friendship;
    std::string_view kitchen;
    std::string_view ingredient;
};

/// Once befriended, the taster stands where the bin would be, in either kitchen.
class TasterPlay : public RestaurantPlay, public testing::WithParamInterface<TasterCase> {};

TEST_P(TasterPlay, StandsInForTheBinOnceBefriendedAndEatsWhatIsThrownAway) {
    const TasterCase& taster = GetParam();
    OpenEmpty();
    if (taster.restaurant == 2) EnterMendedRamenHouse();
    // Set after any change of restaurant but before the chef is tapped, so the kitchen is built
    // with the right one of the two.
    game.SetVar(fmt::format("Staff:R{}_Taster_FriendshipLevel", taster.restaurant), std::to_string(taster.friendship));
    Seat();
    game.Tap("Chef(Clone)");
    game.Wait(0.6);
    const bool befriended = taster.friendship > 0;
    // Exactly one of the bin and the taster may be seen, never both and never neither.
    EXPECT_EQ(game.Sees(fmt::format("{}/Table/Trash/Can", taster.kitchen)), !befriended);
    EXPECT_EQ(game.Sees(fmt::format("{}/Table/Trash/Taster", taster.kitchen)), befriended);

    game.Tap(fmt::format("Buttons/{}", taster.ingredient));
    // Something must be stacked first, or the tap on the bin would have nothing to throw away.
    ASSERT_EQ(FindObjectOfType<StackIngredients>()->Stacked(), 1);
    game.TakeLog();
    game.Tap("Trash");
    EXPECT_EQ(FindObjectOfType<StackIngredients>()->Stacked(), 0);
    // The sound is the same for the bin and the taster; only the animation below needs her.
    EXPECT_TRUE(game.Logged("sound: SFX_NomNom"));
    if (!befriended) return;
    const Animator& eating = *FindObjectNamed("Taster")->GetComponent<Animator>();
    game.Until([&] { return eating.IsInState("Eat"); }, 0.2);
    // Eating must end by itself, so that she is back at rest for the next throw.
    game.Until([&] { return eating.IsInState("Idle"); }, 2s);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, TasterPlay,
                         testing::Values(TasterCase{1, 0, "Sushi(Clone)", "rice"},
                                         TasterCase{1, 1, "Sushi(Clone)", "rice"},
                                         TasterCase{2, 1, "Ramen(Clone)", "miso_broth"}));

}  // namespace
