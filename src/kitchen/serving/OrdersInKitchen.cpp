/*
 * Carries one kitchen visit from its first orders to its end. OnCreate subscribes to arriving
 * customers and finished dishes, then OnStart builds the order list and at once tests whether
 * there is anything to do. Later customers enter through UpdateOrders, which wakes a hidden
 * balloon, and the visit ends when CheckIfOrdersAreDone finds no balloon showing. A finished dish
 * also starts a delayed routine that points the hint hand at a balloon wanting it. OrdersCounter
 * turns the running total into the text on screen.
 */
#include "kitchen/serving/OrdersInKitchen.h"

#include "core/hub/SceneManagers.h"
#include "core/time/NTimeManager.h"
#include "engine/widgets/Text.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/cooking/TapsToFinish.h"
#include "kitchen/lessons/ExtraRecipesTutorial.h"
#include "kitchen/recipes/RecipeManager.h"
#include "kitchen/serving/DragOrder.h"
#include "kitchen/serving/OrderBalloon.h"
#include "kitchen/serving/VerifyOrder.h"
#include "restaurant/customers/CustomerManager.h"
#include "services/analytics/KNAnalytics.h"

namespace {

bool IsShowing(const Ref<OrderBalloon>& balloon) {
    return balloon->Owner().ActiveSelf();
}

}  // namespace

void OrdersInKitchen::Describe(Schema<OrdersInKitchen>& s) {
    s.Field("balloons", &OrdersInKitchen::ordersBalloons).Required();
    s.Field("balloonCooldown", &OrdersInKitchen::balloonCooldown).Required();
    s.Field("ordersCounter", &OrdersInKitchen::ordersCounter).Required();
    s.Field("kitchenManager", &OrdersInKitchen::kitchenManager).Required();
    s.Action("ShowAllBallons", &OrdersInKitchen::ShowAllBallons);
    s.Action("DecreaseTotalBalloons", &OrdersInKitchen::DecreaseTotalBalloons);
}

void OrdersInKitchen::OnCreate() {
    ListenWhileShown(SceneManagers::Get<CustomerManager>()->OnCustomerWaiting, &OrdersInKitchen::UpdateOrders);
    totalBalloons = static_cast<int>(ordersBalloons.size());
    startTime = NTimeManager::CurrentTime();
    kitchenManager->TapsToFinish()->OnOrderFinished.Add(this, &OrdersInKitchen::CheckAllBalloons);
    // Comes before OnStart, whose choice of balloons and orders depends on whether a lesson is
    // running.
    ShouldShowRecipesTutorial();
}

void OrdersInKitchen::ShouldShowRecipesTutorial() {
    const Ref<ExtraRecipesTutorial> lesson = kitchenManager->ExtraRecipes();
    // TriggerNewRecipes stands last so that it is called only when there is a lesson object and
    // the kitchen does not dictate its recipes.
    if (!lesson || kitchenManager->DictatesRecipes() || !lesson->TriggerNewRecipes()) return;
    // A recipe bought since the possible ones were last listed can be cooked all the same.
    SceneManagers::Get<OrdersManager>()->Recipes()->Allow(lesson->PendingRecipes());
}

void OrdersInKitchen::OnStart() {
    // Hiding the first and third balloons leaves the middle one to play. The at() calls need a row
    // of at least three and throw on a shorter one.
    if (IsTutorialMode()) {
        ordersBalloons.at(0)->SetShown(false);
        ordersBalloons.at(2)->SetShown(false);
    }
    CreateInitialOrders();
    // The kitchen has no other way out, should it have been opened with nothing to cook.
    CheckIfOrdersAreDone();
}

bool OrdersInKitchen::IsTutorialMode() const {
    return kitchenManager->DictatesRecipes() || kitchenManager->ExtraRecipesTutorialActive();
}

// Dictated recipes replace the whole order list, while an extra recipe lesson only rearranges its
// front. The total is taken after either change, and the event is raised last, so listeners find
// the final list and count.
void OrdersInKitchen::CreateInitialOrders() {
    OrdersManager& orders = *SceneManagers::Get<OrdersManager>();
    if (kitchenManager->DictatesRecipes()) {
        orders.CustomerOrders().clear();
        orders.SetFirstWave(true);
        for (const Ref<Recipe>& recipe : kitchenManager->DictatedRecipes()) {
            // These orders have no customer, so whoever serves them must check for null before
            // feeding anyone.
            orders.CustomerOrders().push_back(std::make_shared<CustomerOrder>(recipe, nullptr));
        }
    } else if (kitchenManager->ExtraRecipesTutorialActive()) {
        PutLessonsFirst();
    }
    totalOrders = static_cast<int>(orders.CustomerOrders().size());
    ordersCounter->SetTotalOrders();
    OnOrderCreated.Raise();
}

// Each pending recipe takes over the customer of the front order, whose own recipe is dropped.
// With lessons A and B and open orders for customers 1, 2 and 3, the result is A for 1, B for 2,
// then the untouched order of 3. When the open orders run out, the remaining lessons get no
// customer.
void OrdersInKitchen::PutLessonsFirst() {
    std::vector<OrderRef>& open = SceneManagers::Get<OrdersManager>()->CustomerOrders();
    std::vector<OrderRef> ordered;
    for (const Ref<Recipe>& recipe : kitchenManager->ExtraRecipes()->PendingRecipes()) {
        Ref<CustomerController> customer;
        if (!open.empty()) {
            customer = open.front()->Customer();
            open.erase(open.begin());
        }
        ordered.push_back(std::make_shared<CustomerOrder>(recipe, customer));
    }
    std::ranges::move(open, std::back_inserter(ordered));
    open = std::move(ordered);
}

// The total grows even when the row is full, but only a hidden balloon can be started and added to
// those in play.
void OrdersInKitchen::UpdateOrders() {
    if (IsTutorialMode() || ordersDone) return;
    ++totalOrders;
    ordersCounter->SetTotalOrders();
    const auto hidden = std::ranges::find_if_not(ordersBalloons, IsShowing);
    if (hidden == ordersBalloons.end()) return;
    (*hidden)->SetShown(true);
    ++totalBalloons;
    (*hidden)->StartBalloon();

    // A dish that is under way reopens the buttons itself, when it goes.
    const TapsToFinish& station = *kitchenManager->TapsToFinish();
    const bool isBusy = station.IsFinishing() || station.OrderDone();
    // The exchange stands first so that the closed flag is cleared even when the station is busy
    // and the reset is left to the dish.
    if (std::exchange(preparationClosed, false) && !isBusy) kitchenManager->ResetPreparation();
}

bool OrdersInKitchen::SkipsCooldown() const {
    // With three balloons in play, two cooling down still leave one to cook for, and the third
    // makes this true.
    return IsTutorialMode() || std::ssize(balloonsOnCooldown) >= totalBalloons;
}

void OrdersInKitchen::ShowAllBallons() {
    for (const Ref<OrderBalloon>& balloon : ordersBalloons) balloon->SetShown(true);
}

// Remembers that preparation was closed, so a customer who arrives afterwards can have it reopened
// by UpdateOrders.
void OrdersInKitchen::DisableKitchenIfSetToFinish() {
    if (!std::ranges::all_of(ordersBalloons, [](const auto& balloon) { return balloon->SetToFinish(); })) return;
    preparationClosed = true;
    OnDisableKitchenFunctionality->Raise();
}

void OrdersInKitchen::CheckIfOrdersAreDone() {
    if (ordersDone || std::ranges::any_of(ordersBalloons, IsShowing)) return;
    // Set before the event is raised, so a listener that calls back in here returns at once and
    // the visit ends only once.
    ordersDone = true;
    SceneManagers::Get<OrdersManager>()->SetFirstWave(false);
    OnOrdersDone->Raise();
    const std::string timeSpent = (NTimeManager::CurrentTime() - startTime).ToString();
    KNAnalytics::Send("Cooking Mode Exit", {{"Time_Spent", timeSpent}, {"Clients Served", totalOrders}});
}

void OrdersInKitchen::CheckAllBalloons() {
    // Drops the hint still pending from an earlier dish, so that two routines never compete for
    // the hand.
    StopCheckRoutine();
    checkAllBalloonsRoutine = StartRoutine(PointAtFittingBalloon());
}

void OrdersInKitchen::StopCheckRoutine() {
    checkAllBalloonsRoutine.Stop();
    kitchenManager->Hand()->SetActive(false);
}

// Follows the order of the open list and stops at the first balloon whose VerifyBalloon accepts
// the finished dish, so an earlier order wins when two want the same recipe. Orders without a
// balloon are passed over.
Routine OrdersInKitchen::PointAtFittingBalloon() {
    co_await EndOfFrame{};
    co_await Seconds{kitchenManager->DelayTimeTapHand()};
    if (IsTutorialMode()) co_return;
    for (const OrderRef& order : SceneManagers::Get<OrdersManager>()->CustomerOrders()) {
        const Ref<GameObject> balloon = order->BalloonRecipe();
        if (!balloon) continue;
        if (balloon->GetComponent<OrderBalloon>()->DropCollider()->GetComponent<VerifyOrder>()->VerifyBalloon()) {
            kitchenManager->PointHandAt(balloon->Position());
            co_return;
        }
    }
}

void OrdersCounter::Describe(Schema<OrdersCounter>& s) {
    s.Field("ordersText", &OrdersCounter::ordersText).Required();
    s.Field("ordersInKitchen", &OrdersCounter::ordersInKitchen).Required();
}

// Rejected orders leave the right-hand number. With five orders in total, two completed and one
// rejected, the text reads "2/4".
void OrdersCounter::SetTotalOrders() {
    ordersText->text = fmt::format("{}/{}", ordersCompleted, ordersInKitchen->TotalOrders() - ordersRejected);
}

void OrdersCounter::RefreshText() {
    ++ordersCompleted;
    SetTotalOrders();
}

void OrdersCounter::RejectedOrderText() {
    ++ordersRejected;
    SetTotalOrders();
}
