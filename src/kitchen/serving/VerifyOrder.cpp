/*
 * Decides what happens when something is offered to a balloon. Clicks and drops meet in
 * SetBalloonInteraction: a dropped dish is taken at once, while a clicked one flies over first and
 * is taken in OnDishArrived. TakeDish judges the dish before destroying it, and Verify passes the
 * result to SetAsCompletedOrder or WrongOrder. Both close the order, update the counter and the
 * combo, and let the balloon leave after a short wait. All balloons share the time of the last
 * verdict.
 */
#include "kitchen/serving/VerifyOrder.h"

#include "core/hub/SceneManagers.h"
#include "core/tutorial/FirstRun.h"
#include "economy/progress/QuestProgress.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/cooking/CookingParticles.h"
#include "kitchen/cooking/StackIngredients.h"
#include "kitchen/cooking/TapsToFinish.h"
#include "kitchen/lessons/ExtraRecipesTutorial.h"
#include "kitchen/lessons/KitchenTutorial.h"
#include "kitchen/recipes/Recipe.h"
#include "kitchen/serving/DragOrder.h"
#include "kitchen/serving/FinishOrder.h"
#include "kitchen/serving/Order.h"
#include "kitchen/serving/OrderBalloon.h"
#include "kitchen/serving/OrdersCombo.h"
#include "kitchen/serving/OrdersInKitchen.h"
#include "restaurant/customers/CustomerController.h"
#include "ui/audio/Sounds.h"

namespace {

constexpr double kLeastSecondsBetweenDishes = 0.1;
constexpr float kVerdictSeconds = 0.5f;
constexpr double kShowBalloonSeconds = 0.15;
constexpr std::string_view kServed = "Served";
constexpr std::string_view kWrong = "Wrong";
constexpr std::string_view kExit = "Exit";

}  // namespace

void VerifyOrder::Describe(Schema<VerifyOrder>& s) {
    s.Field("balloonIdx", &VerifyOrder::balloonIdx);
    s.Field("anim", &VerifyOrder::anim).Required();
    s.Field("kitchenManager", &VerifyOrder::kitchenManager).Required();
    s.Field("stackIngredients", &VerifyOrder::stackIngredients).Required();
    s.Field("ordersCounter", &VerifyOrder::ordersCounter).Required();
    s.Field("ordersCombo", &VerifyOrder::ordersCombo).Required();
    s.Field("orderBalloon", &VerifyOrder::orderBalloon).Required();
    s.Field("cookingFX", &VerifyOrder::cookingFX).Required();
    s.Field("tapsToFinish", &VerifyOrder::tapsToFinish).Required();
    s.Field("finishOrder", &VerifyOrder::finishOrder).Required();
    s.Field("dragOrder", &VerifyOrder::dragOrder).Required();
}

void VerifyOrder::OnCreate() {
    finishOrder->OnSetFinishedOrder.Add(this, &VerifyOrder::GetFinishedOrder);
}

void VerifyOrder::OnPointerClick(const PointerEvent& /*event*/) {
    if (tapsToFinish->IsFinishing() || MoveOrderToBalloon::IsInFlight(order)) return;
    // With no dish and an empty stack a click costs nothing. Ingredients without a finished dish
    // do count as an offer, and outside dictated recipes they lose the order.
    if (order || stackIngredients->Stacked() > 0) SetBalloonInteraction(false);
}

void VerifyOrder::OnDrop(const PointerEvent& event) {
    if (!event.dragged || !dragOrder->CanDrag()) return;
    if (event.dragged->Tag() == "OrderSpawn" && tapsToFinish->OrderDone()) return;
    order = event.dragged;
    SetBalloonInteraction(true);
}

void VerifyOrder::SetBalloonInteraction(bool fromDrag) {
    if (!FinishedOrder::Is(order)) {
        // A tutorial's order is never lost: it would leave the lesson with a dish that nobody wants.
        if (!kitchenManager->DictatesRecipes()) WrongOrder();
        return;
    }
    if (fromDrag) return TakeDish();
    if (kitchenManager->IsTutorialActive()) kitchenManager->Tutorial()->HideHand();
    // The order and the starting point are noted before the flight, because the balloon may have
    // changed by the time the dish lands.
    aimedAt = orderBalloon->BalloonRecipe();
    takeOff = order->Position();
    kitchenManager->OrdersInKitchen()->StopCheckRoutine();
    const Ref<MoveOrderToBalloon> mover = order->GetComponent<MoveOrderToBalloon>();
    mover->StartRoutine(mover->MoveToTargetPos(takeOff, Owner().Position(), {this, &VerifyOrder::OnDishArrived}));
}

void VerifyOrder::OnDishArrived() {
    // The comparison is between orders, not recipes, so a new order for the same recipe does not
    // match the one the dish was sent to.
    if (orderBalloon->isActive && orderBalloon->BalloonRecipe() == aimedAt) return TakeDish();
    // Someone else completed the order meanwhile, so the dish is free for another.
    order->SetPosition(takeOff);
}

void VerifyOrder::TakeDish() {
    // Must come first, since VerifyBalloon reads the recipe from the dish that is destroyed two
    // steps later.
    const bool fits = VerifyBalloon();
    ResetOrder();
    Destroy(order);
    Verify(fits);
}

void VerifyOrder::ResetOrder() {
    if (const Ref<ExtraRecipesTutorial> lesson = kitchenManager->ExtraRecipes()) lesson->HideHand();
    kitchenManager->ResetPreparation();
    cookingFX->ClearParticles();
    OnDroppedOnBalloon->Raise();
}

// Changes nothing, so the hint routine can also call it to look for a fitting balloon. The active
// check comes before the balloon's order is dereferenced.
bool VerifyOrder::VerifyBalloon() const {
    if (!FinishedOrder::Is(order) || !orderBalloon->isActive) return false;
    return order->GetComponent<FinishedOrder>()->finishedRecipe() == orderBalloon->BalloonRecipe()->Recipe();
}

void VerifyOrder::Verify(bool fits) {
    // Works in real seconds across all balloons: after a verdict at 10.00, another at 10.05 is
    // ignored, and one at 10.10 or later counts.
    if (Time::Real() < *lastOrderTime + kLeastSecondsBetweenDishes) return;
    *lastOrderTime = Time::Real();
    kitchenManager->ResetPreparation();
    if (!fits) return WrongOrder();
    // Only a dish that was judged sets this, which lets SetAsCompletedOrder tell it from a
    // completion called from outside.
    completedNormally = true;
    const OrderRef& served = orderBalloon->BalloonRecipe();
    // The quest is told here and not in SetAsCompletedOrder, so an order completed without a dish
    // reports no recipe.
    if (served && served->Recipe()) QuestProgress::ReportRecipe(served->Recipe()->AssetName());
    SetAsCompletedOrder();
}

// Reached from Verify with completedNormally set, giving stars and the good sound, or directly
// from outside, giving the slice effect and the kill sound.
void VerifyOrder::SetAsCompletedOrder() {
    using enum CookingParticles::BalloonEffect;
    if (!FirstRun::IsFinished()) FirstRun::CallHideHandEvent();
    if (kitchenManager->ExtraRecipesTutorialActive()) FinishExtraRecipe();
    if (kitchenManager->IsTutorialActive()) {
        const Ref<KitchenTutorial> lesson = kitchenManager->Tutorial();
        lesson->StartRoutine(lesson->ShowHandRoutine());
    }
    anim->SetTrigger(kServed);
    cookingFX->SetBalloonParticles(balloonIdx, Owner().Position(), completedNormally ? Stars : Slice);
    Sounds::Play(completedNormally ? Sounds::kOrderGood : Sounds::kOrderKill);
    // Cleared after both choices above, or the next completion from outside would pass for a
    // served dish.
    completedNormally = false;
    // Dictated orders, and lesson orders beyond the waiting customers, have nobody to feed.
    if (const Ref<CustomerController> customer = orderBalloon->BalloonRecipe()->Customer()) customer->ReceiveFood();
    CloseOrder();
    ordersCounter->RefreshText();
    ordersCombo->IncreaseStreak();
    tapsToFinish->ForceResetAudios();
}

// The order is closed as rejected, so a counter at "2/5" becomes "2/4". The streak ends and the
// stacked ingredients are lost with it.
void VerifyOrder::WrongOrder() {
    anim->SetTrigger(kWrong);
    Sounds::Play(Sounds::kPromoteBad);
    CloseOrder();
    ordersCounter->RejectedOrderText();
    ordersCombo->ResetCombo();
    stackIngredients->ClearIngredients();
    cookingFX->ClearParticles();
}

void VerifyOrder::CloseOrder() {
    // Off the open list, the order can no longer attract the hint hand.
    std::erase(SceneManagers::Get<OrdersManager>()->CustomerOrders(), orderBalloon->BalloonRecipe());
    StartRoutine(WaitToExit(kVerdictSeconds));
    kitchenManager->OrdersInKitchen()->StopCheckRoutine();
}

// The half second passed in by CloseOrder leaves time for the served or wrong animation before the
// exit trigger.
Routine VerifyOrder::WaitToExit(float waitSeconds) {
    orderBalloon->SetOnExit();
    co_await Seconds{waitSeconds};
    anim->SetTrigger(kExit);
}

void VerifyOrder::FinishExtraRecipe() {
    const Ref<ExtraRecipesTutorial> lesson = kitchenManager->ExtraRecipes();
    const OrderRef& served = orderBalloon->BalloonRecipe();
    lesson->HideHand();
    if (!served) return;
    // Once no lesson is left, the balloons at the sides come back.
    lesson->SetRecipeAsFinished(served->Recipe(), {this, [this] {
                                                       const std::vector<Ref<OrderBalloon>>& balloons =
                                                           kitchenManager->OrdersInKitchen()->OrdersBalloons();
                                                       // These are the two balloons that OrdersInKitchen
                                                       // hides for a tutorial. The size check lets a
                                                       // shorter row pass.
                                                       for (const std::size_t side : {std::size_t{0}, std::size_t{2}}) {
                                                           if (side < balloons.size())
                                                               StartRoutine(WaitAndShowBalloon(balloons[side]));
                                                       }
                                                   }});
}

Routine VerifyOrder::WaitAndShowBalloon(Ref<OrderBalloon> balloonToShow) {
    co_await Seconds{kShowBalloonSeconds};
    // Checked after the wait, because the last order may have gone meanwhile. A balloon shown
    // without orders would keep the visit from ending, as that needs every balloon hidden.
    if (!SceneManagers::Get<OrdersManager>()->AreThereAnyOrders()) co_return;
    balloonToShow->SetShown(true);
    balloonToShow->StartBalloon();
}

void VerifyOrder::CheckContent(ContentCheck& check) {
    if (anim) anim->ExpectParameters(check, {kServed, kWrong, kExit});
}
