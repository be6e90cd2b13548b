/*
 * Plays the lessons that follow the first run in the running game: the ramen house's bar repair
 * and kitchen, then the sushi bar's new recipes and star talks. Tests write saved variables for
 * ratings, money and purchases, travel or relaunch where the game has to start from them, and then
 * tap where the hands point. Helpers find the hand that shows by its object path, and the kitchen
 * helper turns its name into the next tap. Within a test, later checks build on the state that
 * earlier steps leave, so the order matters.
 */
#include "core/pooling/GOPooler.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/cooking/TapsToFinish.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/IngredientsManager.h"
#include "kitchen/serving/Order.h"
#include "meta/hud/MainHudAlertsController.h"
#include "meta/hud/MainHudController.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneManager.h"
#include "play/RestaurantPlay.h"
#include "restaurant/waves/SessionManager.h"
#include "staff/characters/ChefController.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/employees/EmployeeRoles.h"
#include "support/Videos.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/later/FirstStarTutorial.h"

namespace {

// Key of the variable that turns "True" once the bar is repaired. Some tests write it themselves
// to skip the repair.
constexpr std::string_view kRamenBarRepaired = "14053c60-e9b3-4d34-ad1f-c25509c6ebc8";
constexpr std::string_view kRamenKitchenTaught = "TutorialsExtras:R2_KitchenTutorialComplete";
// The price of the repair in coins. Tests arrive with 1199 to be sent to the shop, and with
// exactly 1200 to show that the bare price is enough.
constexpr int kRamenBarRepair = 1200;
constexpr Vec2 kOnTheDialog{640, 40};

/// The lessons of the ramen house, on the shipped assets.
class RamenHouseLessons : public RestaurantPlay {
protected:
    /// Launches in restaurant 1 after its five stars, with the ramen house bought, and goes there by the map.
    void EnterRamenHouse(int coins) {
        // The variables are written before the trip, so that the ramen house opens with them in
        // place.
        OpenEmpty();
        game.SetVar("Ratings:R1_Rating", "5");
        game.SetVar(kOwnsRamenHouse, "1");
        game.SetVar("Currency:Currency_0_coins", std::to_string(coins));
        TravelToRamenHouse();
        game.Wait(2s);
    }

    // Asks merely whether the scene has a controller for the activity. Shows() also needs it to be
    // active in the hierarchy, so an activity may exist and still be out of sight.
    static bool Has(int activity) {
        return static_cast<bool>(NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(activity));
    }
    bool Shows(int activity) const {
        const auto controller = NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(activity);
        return controller && controller->Owner().ActiveInHierarchy();
    }
    /// Taps through the dialogue until nobody is on the stage.
    void ReadToTheEnd() {
        const auto onStage = [&] {
            return std::ranges::any_of(game.Look(),
                                       [](const SeenObject& seen) { return seen.path.ends_with("Actor(Clone)"); });
        };
        // Gives the dialogue up to 3 s to begin, since an early look would find the stage empty
        // and take that for the end. The loop then allows 30 taps half a second apart, about 15 s
        // of talk.
        game.Until(onStage, 3s);
        for (int taps = 0; taps < 30 && onStage(); ++taps) {
            game.Tap(kOnTheDialog);
            game.Wait(0.5);
        }
        ASSERT_FALSE(onStage()) << "the dialogue never ended";
    }

    /// The one hand of the kitchen's lesson that shows, by name; empty for none.
    std::string ShownLessonHand() const {
        std::string shown;
        // The name is what follows the last slash of the path, such as "Hand1_Noodle". A second
        // hand at the same time fails the test here, whichever lesson step is being checked.
        for (const SeenObject& seen : game.Look()) {
            if (seen.path.find("/Lesson/Hand") == std::string::npos) continue;
            EXPECT_TRUE(shown.empty()) << "two hands at once: " << shown << " and " << seen.path;
            shown = seen.path.substr(seen.path.rfind('/') + 1);
        }
        return shown;
    }

    /// Taps whatever the lesson's hand points at, until the kitchen closes. Returns the hands in the order shown.
    std::vector<std::string> FollowTheKitchenHands() {
        std::vector<std::string> followed;
        // Forty rounds bound the loop should the kitchen stay open. A round in which no hand shows
        // uses one up but adds nothing to the list.
        for (int step = 0; step < 40 && InKitchen(); ++step) {
            game.Wait(0.3);
            const std::string hand = ShownLessonHand();
            if (hand.empty()) continue;
            followed.push_back(hand);
            // Cuts at the first underscore, so "Hand0_miso_broth" gives "miso_broth" with its own
            // underscore kept, and "Buttons/miso_broth" is tapped.
            const std::string target = hand.substr(hand.find('_') + 1);
            if (target == "Station") {
                const TapsToFinish& station = *FindObjectOfType<KitchenManager>()->TapsToFinish();
                // Tapping starts once the station has an order that is not done; if OrderDone()
                // were still true, the loop below would end before its first tap.
                game.Until([&] { return !station.OrderDone(); }, 3s);
                for (int tap = 0; tap < 12 && !station.OrderDone(); ++tap) game.Tap("Station");
                // Without this wait the next round could meet the same hand again and list it
                // twice.
                game.Until([&] { return ShownLessonHand() != hand; }, 3s);
            } else if (target == "Balloon") {
                game.Tap("Drop2");
                game.Until([&] { return ShownLessonHand() != hand; }, 3s);
            } else {
                game.Tap(fmt::format("Buttons/{}", target));
            }
        }
        game.Until([] { return !InKitchen(); }, 5s);
        CloseVideo(game);
        return followed;
    }
};

// Follows one visit from end to end. Activity 2001 is there while the bar is broken, 2002 appears
// after the repair, and 2101 is the chef who takes over once 2002 has talked.
TEST_F(RamenHouseLessons, TheBrokenBarLeadsThroughItsRepairToTheNewChefAndHisKitchenOnce) {
    EnterRamenHouse(kRamenBarRepair - 1);
    ASSERT_TRUE(Has(2001));
    EXPECT_TRUE(game.Sees("Screen/SafeArea/Decorate"));
    EXPECT_FALSE(game.Sees("Screen/SafeArea/Mask"));
    EXPECT_FALSE(Shows(2101)) << "the chef waits for his bar";

    ToggleDecorationMode();
    EXPECT_FALSE(game.Sees("Screen/SafeArea/Decorate"));
    EXPECT_FALSE(game.Sees("Screen/SafeArea/Mask"));
    EXPECT_TRUE(game.Sees("MainBarLesson(Clone)/BarTag"));
    EXPECT_FALSE(game.Sees("Decoration/Button")) << "the repair is the one way on";

    // Short of coins: the shop, then a hand and the way out of decoration mode, and no mask.
    game.TakeLog();
    game.Tap("BrokenMainBar(Clone)");
    game.Wait(1s);
    EXPECT_TRUE(game.Logged("SFX_PromoteBad"));
    game.Tap("Menu_Shop(Clone)/Panel/Close");
    game.Wait(1s);
    EXPECT_TRUE(game.Sees("Screen/SafeArea/EarnFirst"));
    EXPECT_FALSE(game.Sees("Screen/SafeArea/Mask"));
    EXPECT_FALSE(game.Sees("MainBarLesson(Clone)/BarTag"));
    EXPECT_TRUE(game.Sees("Decoration/Button"));

    // Exactly the price: the same tap that led to the shop with 1199 coins now starts the repair.
    game.SetVar("Currency:Currency_0_coins", std::to_string(kRamenBarRepair));
    game.Tap("BrokenMainBar(Clone)");
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("Screen/SafeArea/EarnFirst")) << "the repair has started";
    EXPECT_TRUE(game.Sees("Screen/SafeArea/Mask"));
    // The driver throws when something else would take the tap, which is how the mask is shown to
    // cover the bar.
    EXPECT_THROW(game.Tap("BrokenMainBar(Clone)"), DriverError) << "the mask takes every other tap";
    game.Until([&] { return game.Var(kRamenBarRepaired) == "True"; }, 8s);
    game.Wait(0.5);
    EXPECT_TRUE(game.Sees("Screen/SafeArea/Decorate"));
    EXPECT_TRUE(Has(2002));

    ToggleDecorationMode();
    EXPECT_FALSE(game.Sees("Screen/SafeArea/Mask"));
    ReadToTheEnd();
    game.Until([&] { return Shows(2101) && !Shows(2002); }, 5s);
    game.Until([&] { return std::ssize(Customers().totalCustomersInScene) == 3; }, 10s);
    EXPECT_TRUE(KNTutorialManager::AwaitsR2KitchenTutorial());
    EXPECT_FALSE(InDecorationMode());
    // The button can be tapped, yet decoration mode must stay off while the kitchen's lesson is
    // awaited.
    game.Tap("Decoration/Button");
    game.Wait(2.5);
    EXPECT_FALSE(InDecorationMode()) << "the room stays as it is until the kitchen is taught";

    game.UntilTappable("Chef(Clone)", 20s);
    game.Tap("Chef(Clone)");
    game.Wait(0.6);
    const std::vector<std::string> hands = FollowTheKitchenHands();
    // Counts the hands followed, station and balloon included, so a hand that is skipped or listed
    // twice changes the number.
    EXPECT_EQ(hands.size(), 14u);
    EXPECT_EQ(game.Var(kRamenKitchenTaught), "True");
    EXPECT_FALSE(KNTutorialManager::AwaitsR2KitchenTutorial());
    game.Tap("MainButton");
    game.Wait(1s);
    EXPECT_TRUE(KNGameManager::MainHud()->IsMainButtonOpen()) << "the HUD answers again after the kitchen";

    // A fresh launch shows what was saved: it opens in scene 2 with neither lesson activity, and
    // the chef's kitchen opens without a hand.
    game.Relaunch();
    UntilInGame();
    game.Until([] { return GOPooler::Instance()->PoolerSet(); }, 10s);
    game.Wait(2s);
    EXPECT_EQ(NSceneManager::LastLoadedSceneId(), 2);
    EXPECT_FALSE(Has(2001));
    EXPECT_FALSE(Has(2002)) << "the chef who has handed over does not come back";
    EXPECT_FALSE(game.Sees("Screen/SafeArea/Mask"));
    EXPECT_TRUE(Shows(2101));
    game.UntilTappable("Chef(Clone)", 20s);
    game.Tap("Chef(Clone)");
    game.Wait(0.6);
    EXPECT_EQ(ShownLessonHand(), "") << "the kitchen is taught once";
}

}  // namespace

namespace {

/// The lessons' hands at the narrowest, the usual and the longest shape of screen.
class RamenHouseLessonsOnScreen : public RamenHouseLessons, public testing::WithParamInterface<PixelSize> {
protected:
    // The constructor runs before SetUp and the test body, so the size is set before the test
    // opens the game.
    RamenHouseLessonsOnScreen() { game.options.size = GetParam(); }

    void ExpectOn(std::string_view hand, std::string_view target) const {
        // Any overlap of the two rectangles counts; the hand need not lie wholly inside its
        // target.
        const Rect on = game.See(hand).rect.Intersection(game.See(target).rect);
        EXPECT_FALSE(on.IsEmpty()) << hand << " is not on " << target;
    }
};

TEST_F(RamenHouseLessons, TheRoomArrowsWaitForTheKitchensLessonHoweverTheRamenHouseIsEntered) {
    // True if either arrow shows, which suits the checks that both are missing. The last check
    // needs both to show and so spells them out.
    const auto arrows = [&] { return game.Sees("LeftArrow") || game.Sees("RightArrow"); };
    OpenEmpty();
    game.SetVar("Ratings:R1_Rating", "5");
    game.SetVar(kOwnsRamenHouse, "1");
    // The mended bar is written before the trip, which leaves the kitchen's lesson as the one
    // still to come. EnterRamenHouse() travels at once and so does not fit here.
    game.SetVar("BrokenItems:R2_MainBar_0", R"({"state":0,"waitTime":""})");
    game.SetVar(kRamenBarRepaired, "True");
    TravelToRamenHouse();
    game.Wait(2s);
    EXPECT_FALSE(arrows()) << "by the map";

    game.Relaunch();
    UntilInGame();
    game.Until([] { return GOPooler::Instance()->PoolerSet(); }, 10s);
    game.Wait(2s);
    ASSERT_EQ(NSceneManager::LastLoadedSceneId(), 2);
    EXPECT_FALSE(arrows()) << "by a launch";

    TravelToRestaurant(1);
    game.Until([&] { return game.Sees("LeftArrow") && game.Sees("RightArrow"); }, 3s);
    EXPECT_TRUE(game.Sees("LeftArrow") && game.Sees("RightArrow")) << "the sushi bar has been taught";
}

TEST_F(RamenHouseLessons, TheBackKeyOutOfDecorationModeBeforeTheRepairStartsTheLessonOver) {
    // Enough coins for the repair, so that the second try can go through without a visit to the
    // shop.
    EnterRamenHouse(kRamenBarRepair);
    ToggleDecorationMode();
    ASSERT_FALSE(game.Sees("Decoration/Button"));
    game.PressKey(Key::Escape);
    game.Until([] { return !InDecorationMode(); }, 3s);
    game.Wait(1s);
    EXPECT_TRUE(game.Sees("Decoration/Button")) << "the way back to the repair";
    EXPECT_TRUE(game.Sees("Screen/SafeArea/Decorate"));
    EXPECT_FALSE(game.Sees("MainBarLesson(Clone)/BarTag"));

    ToggleDecorationMode();
    // The tag on the bar must return on the second entry, and the repair must still work after the
    // lesson was broken off.
    EXPECT_TRUE(game.Sees("MainBarLesson(Clone)/BarTag"));
    game.Tap("BrokenMainBar(Clone)");
    game.Until([&] { return game.Var(kRamenBarRepaired) == "True"; }, 8s);
}

TEST_P(RamenHouseLessonsOnScreen, HandsSitOnTheirTargets) {
    // One coin short on purpose: the EarnFirst hand is reached by way of the shop.
    EnterRamenHouse(kRamenBarRepair - 1);
    ExpectOn("Screen/SafeArea/Decorate", "Decoration/Button");
    ToggleDecorationMode();
    ExpectOn("MainBarLesson(Clone)/BarTag/Finger", "BrokenCanvas/RepairDisplay");
    game.Tap("BrokenMainBar(Clone)");
    game.Wait(1s);
    game.Tap("Menu_Shop(Clone)/Panel/Close");
    game.Wait(1s);
    ExpectOn("Screen/SafeArea/EarnFirst", "Decoration/Button");

    // The kitchen's lesson, once the bar is mended and the chef stands behind it.
    game.SetVar("BrokenItems:R2_MainBar_0", R"({"state":0,"waitTime":""})");
    // Writes the repair as finished and relaunches, which saves playing it through for each screen
    // size.
    game.SetVar(kRamenBarRepaired, "True");
    game.Relaunch();
    UntilInGame();
    game.Until([] { return GOPooler::Instance()->PoolerSet(); }, 10s);
    game.UntilTappable("Chef(Clone)", 20s);
    game.Tap("Chef(Clone)");
    game.Wait(1s);
    // Checks the first three hands, tapping each ingredient to bring up the next one.
    ExpectOn("Lesson/Hand0_miso_broth", "Buttons/miso_broth");
    game.Tap("Buttons/miso_broth");
    game.Wait(0.3);
    ExpectOn("Lesson/Hand1_Noodle", "Buttons/Noodle");
    game.Tap("Buttons/Noodle");
    game.Wait(0.3);
    ExpectOn("Lesson/Hand2_Station", "Ramen(Clone)/Station");
}

// The height stays at 720 while the width varies, giving ratios of 4:3, 16:9 and 2.1:1.
// HandsSitOnTheirTargets runs once for each.
INSTANTIATE_TEST_SUITE_P(Shapes, RamenHouseLessonsOnScreen,
                         testing::Values(PixelSize{960, 720}, PixelSize{1280, 720}, PixelSize{1512, 720}));

}  // namespace

namespace {

/// The lessons of the sushi bar after the first run.
class SushiBarLessons : public RamenHouseLessons {
protected:
    // This variable reads "True" while a new recipe is being taught and "False" once the dish has
    // been served.
    static constexpr std::string_view kLessonRuns = "TutorialsExtras:ExtraRecipesTutorialActive";

    /// The one hand of the new recipes' lessons that shows, by name; empty for none.
    std::string ShownRecipeHand() const {
        std::string shown;
        for (const SeenObject& seen : game.Look()) {
            // These hands sit under "/Lessons/EX", while the ramen kitchen's sit under
            // "/Lesson/Hand", so neither search picks up the other's.
            if (seen.path.find("/Lessons/EX") == std::string::npos) continue;
            EXPECT_TRUE(shown.empty()) << "two hands at once: " << shown << " and " << seen.path;
            shown = seen.path.substr(seen.path.rfind('/') + 1);
        }
        return shown;
    }

    std::string WaitForRecipeHand(std::string_view expected) {
        // Looks again after the wait and returns what is really there, so a failed comparison
        // prints the hand that showed instead.
        game.Until([&] { return ShownRecipeHand() == expected; }, 3s);
        return ShownRecipeHand();
    }

    bool TasterShowsStarBubble() const {
        // Also false when there is no taster in the scene.
        const auto taster = FindObjectOfType<TasterEmployeeController>();
        return taster && taster->IsShowingStarTutorial();
    }
};

TEST_F(SushiBarLessons, ANewRecipesFirstOrderIsTaughtHandByHandAndOnlyOnce) {
    OpenEmpty();
    game.SetVar("Ingredients:Ingredients_3_tuna", "1");
    game.SetVar("Recipes:Recipes_4_tuna_nigiri", "1");
    // The tuna was unlocked behind the running game's back; this call is made for its effect on
    // the ingredients, and its result is dropped.
    KNGameManager::OrdersManager()->Ingredients()->GetUnlockedIngredients();
    // The guest orders salmon, yet the lesson is about tuna: the newly bought recipe decides what
    // is taught, not the order.
    Seat("salmon_nigiri");
    game.Tap("Chef(Clone)");
    game.Wait(0.6);
    EXPECT_EQ(game.Var(std::string(kLessonRuns)), "True");
    EXPECT_EQ(game.Var("TutorialsExtras:tuna_nigiri_Triggered"), "True");
    EXPECT_FALSE(game.Sees("Balloon1")) << "only the middle balloon plays while a recipe is taught";
    EXPECT_FALSE(game.Sees("Balloon3"));

    EXPECT_EQ(WaitForRecipeHand("EX1_rice"), "EX1_rice");
    game.Tap("Buttons/rice");
    EXPECT_EQ(WaitForRecipeHand("EX1_tuna"), "EX1_tuna");
    game.Tap("Buttons/tuna");
    EXPECT_EQ(WaitForRecipeHand("EX1_station"), "EX1_station");
    const TapsToFinish& station = *FindObjectOfType<KitchenManager>()->TapsToFinish();
    for (int tap = 0; tap < 12 && !station.OrderDone(); ++tap) game.Tap("Station");
    EXPECT_EQ(ShownRecipeHand(), "");
    game.Until([] { return static_cast<bool>(FindObjectOfType<FinishedOrder>()); }, 2s);
    // Drop2 is the same drop that FollowTheKitchenHands() taps for the balloon. The finished order
    // has to exist first, hence the wait above.
    game.Tap("Drop2");
    game.Until([] { return !InKitchen(); }, 5s);
    CloseVideo(game);
    EXPECT_EQ(game.Var("TutorialsExtras:tuna_nigiri_Finished"), "True");
    EXPECT_EQ(game.Var(std::string(kLessonRuns)), "False");

    // The chef rests after a visit; without the rest cut short the tap below would not open the kitchen.
    FindObjectOfType<ChefController>()->ResetChefTimer();
    // This time the guest does order the taught dish, and still neither the dimming nor the
    // running flag may come back.
    Seat("tuna_nigiri");
    game.Until([] { return FindObjectOfType<ChefController>()->CanCook(); }, 5s);
    game.Tap("Chef(Clone)");
    game.Wait(0.6);
    ASSERT_TRUE(InKitchen());
    EXPECT_FALSE(game.Sees("Lessons/Dim"));
    EXPECT_EQ(game.Var(std::string(kLessonRuns)), "False");
}

TEST_F(SushiBarLessons, ARecipeBoughtBeforeItsIngredientIsTaughtOnceItCanBeCooked) {
    OpenEmpty();
    game.SetVar("Recipes:Recipes_4_tuna_nigiri", "1");
    Seat("salmon_nigiri");
    // Tuna's button is locked: a lesson now could not be finished, and would hold the customer's own order.
    CookAndServe({"rice", "salmon"});
    EXPECT_EQ(game.Var(std::string(kLessonRuns)), "False");
    // Compared with "True" rather than "False", as the variable may never have been written.
    EXPECT_NE(game.Var("TutorialsExtras:tuna_nigiri_Triggered"), "True");

    game.SetVar("Ingredients:Ingredients_3_tuna", "1");
    // With the ingredient now unlocked, the same salmon order that passed without a lesson before
    // must start one.
    KNGameManager::OrdersManager()->Ingredients()->GetUnlockedIngredients();
    FindObjectOfType<ChefController>()->ResetChefTimer();
    Seat("salmon_nigiri");
    game.Until([] { return FindObjectOfType<ChefController>()->CanCook(); }, 5s);
    game.Tap("Chef(Clone)");
    game.Wait(0.6);
    EXPECT_EQ(game.Var(std::string(kLessonRuns)), "True");
    EXPECT_EQ(WaitForRecipeHand("EX1_rice"), "EX1_rice");
}

TEST_F(SushiBarLessons, ALessonLeftUnservedStartsOverAtTheNextVisit) {
    OpenEmpty();
    game.SetVar("Ingredients:Ingredients_3_tuna", "1");
    game.SetVar("Recipes:Recipes_4_tuna_nigiri", "1");
    // Sets up a lesson that was begun but not finished: Triggered is "True" and Finished is not
    // written. The relaunch must keep Triggered, and the next visit begins again at the rice.
    game.SetVar("TutorialsExtras:tuna_nigiri_Triggered", "True");
    game.Relaunch();
    UntilInGame();
    game.Until([] { return GOPooler::Instance()->PoolerSet(); }, 10s);
    EXPECT_EQ(game.Var("TutorialsExtras:tuna_nigiri_Triggered"), "True");
    // Stops the waves and clears the seats, so that the guest seated next is the one the chef
    // cooks for.
    KNGameManager::SessionManager()->CancelWaves();
    Customers().ResetSittingCustomers();
    Seat("salmon_nigiri");
    game.Tap("Chef(Clone)");
    game.Wait(0.6);
    EXPECT_EQ(game.Var(std::string(kLessonRuns)), "True");
    EXPECT_EQ(WaitForRecipeHand("EX1_rice"), "EX1_rice");
}

TEST_F(SushiBarLessons, TheTasterTalksAboutAPendingStarOnceAndLightsTheMap) {
    OpenEmpty();
    game.SetVar("Staff:R1_Taster_FriendshipLevel", "1");
    game.SetVar("Ratings:R1_Rating", "1");
    // A star that is waiting to be talked about is saved as this trigger, which the relaunch below
    // picks up.
    game.SetVar("TutorialsExtras:FirstStarTrigger", "True");
    game.Relaunch();
    UntilInGame();
    // No guest comes in to be welcomed meanwhile.
    game.Until([] { return GOPooler::Instance()->PoolerSet(); }, 10s);
    KNGameManager::SessionManager()->CancelWaves();
    Customers().ResetSittingCustomers();
    game.Until([&] { return TasterShowsStarBubble(); }, 10s);

    game.Tap("1104_Employee_Taster_Flowchart(Clone)");
    // Compares just the first 20 characters, so the rest of the line need not be on screen yet.
    game.Until([&] { return game.SeesText(Localized("Zozizi_Stars_Hello").substr(0, 20)); }, 3s);
    ReadToTheEnd();
    game.Wait(2s);
    EXPECT_EQ(game.Var("TutorialsExtras:FirstStarFinish"), "True");
    EXPECT_EQ(game.Var("TutorialsExtras:FirstStarTrigger"), "False");
    EXPECT_TRUE(KNGameManager::MainHud()->Alerts()->GetStatusOf(MainHudAlertsController::AlertType::Map));

    game.Relaunch();
    UntilInGame();
    // Four seconds give the bubble time to come up, should it wrongly do so.
    game.Wait(4s);
    EXPECT_FALSE(TasterShowsStarBubble()) << "the star is talked about once";
}

TEST_F(SushiBarLessons, OnlyTheFirstSecondAndFifthStarsHaveSomethingToTell) {
    OpenEmpty();
    FirstStarTutorial& stars = *KNGameManager::FirstStarTut();
    // Each round begins with the lesson finished and not triggered, so a pending star means that
    // SetTutorialAsActive() has reopened it: ratings 1, 2 and 5 do so, 3 and 4 leave it closed.
    // Rating 5 comes last because the check after the loop needs its pending lesson.
    for (const auto& [rating, pending] : {std::pair{1, true}, {2, true}, {3, false}, {4, false}, {5, true}}) {
        SCOPED_TRACE(rating);
        stars.SetFinish(true);
        stars.SetTrigger(false);
        game.SetVar("Ratings:R1_Rating", std::to_string(rating));
        stars.SetTutorialAsActive(rating);
        EXPECT_EQ(stars.IsPending(), pending);
    }
    // With the second restaurant bought, five stars close the lesson without a word.
    game.SetVar(kOwnsRamenHouse, "1");
    game.Wait(3s);
    EXPECT_FALSE(stars.IsPending());
    EXPECT_TRUE(stars.Finish());
    EXPECT_FALSE(TasterShowsStarBubble());
}

}  // namespace
