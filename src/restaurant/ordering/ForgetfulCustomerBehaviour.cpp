/*
 * Makes an order come and go by having SetOrder and ForgetAndRemember start one another. The base
 * class's thinking wait ends in SetOrder, which starts a round of showing, hiding and showing
 * again. Taking or withdrawing the order stops the round, and the kitchen opening fixes the order
 * for good, until ResetBalloon makes the customer forgetful again.
 */
#include "restaurant/ordering/ForgetfulCustomerBehaviour.h"

#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerController.h"

void ForgetfulCustomerBehaviour::Describe(Schema<ForgetfulCustomerBehaviour>& s) {
    s.Extends<IdleCustomerBehaviour>();
    s.Field("thinkingDuration", &ForgetfulCustomerBehaviour::thinkingDuration);
    s.Field("orderDuration", &ForgetfulCustomerBehaviour::orderDuration);
    s.Field("particles", &ForgetfulCustomerBehaviour::particles).Required();
}

void ForgetfulCustomerBehaviour::OnCreate() {
    IdleCustomerBehaviour::OnCreate();
    ListenWhileShown(controller->OnSit, &ForgetfulCustomerBehaviour::ShowParticles);
    ListenWhileShown(controller->OnLeave, &ForgetfulCustomerBehaviour::HideParticles);
}

void ForgetfulCustomerBehaviour::OnShown() {
    HideParticles();
    KNGameManager::Instance()->OnGoToKitchen.Add(this, &ForgetfulCustomerBehaviour::SetAsNormalWhenCooking);
}

void ForgetfulCustomerBehaviour::OnHidden() {
    StopListeningToKitchen();
}

void ForgetfulCustomerBehaviour::StopListeningToKitchen() {
    if (const Ref<KNGameManager> game = KNGameManager::Instance()) game->OnGoToKitchen.RemoveAll(this);
}

Routine ForgetfulCustomerBehaviour::SetThinkingWait(float waitSeconds, Ref<Recipe> recipe) {
    cachedOrder = recipe;
    isSeated = true;
    return IdleCustomerBehaviour::SetThinkingWait(waitSeconds, recipe);
}

void ForgetfulCustomerBehaviour::SetOrder(Ref<Recipe> recipe) {
    IdleCustomerBehaviour::SetOrder(recipe);
    if (isNormal) return;
    if (KNGameManager::KitchenIsOpen()) {
        SetAsNormalWhenCooking();
    } else {
        forgetting = StartRoutine(ForgetAndRemember());
    }
}

// With the default times the order shows for 5 seconds, is gone for 5, and then SetOrder begins
// the next round. orderReady is set again because HideOrder cleared it.
Routine ForgetfulCustomerBehaviour::ForgetAndRemember() {
    co_await Seconds{orderDuration};
    HideOrder();
    questionMark->SetActive(true);
    co_await Seconds{thinkingDuration};
    orderReady = true;
    SetOrder(cachedOrder);
}

void ForgetfulCustomerBehaviour::SetAsNormalWhenCooking() {
    if (!isSeated) return;
    StopAllRoutines();
    // Both flags change before SetOrder, which would otherwise find the kitchen open and call this
    // method again.
    isNormal = true;
    isSeated = false;
    SetOrder(cachedOrder);
    Unlist();
    StopListeningToKitchen();
}

// The round must stop, or the dish would return during the countdown. Listening must stop too:
// isSeated is still true, so an opening kitchen would stop all routines, the countdown among them.
void ForgetfulCustomerBehaviour::SetWaitForOrder() {
    forgetting.Stop();
    StopListeningToKitchen();
    IdleCustomerBehaviour::SetWaitForOrder();
}

void ForgetfulCustomerBehaviour::WithdrawOrder() {
    forgetting.Stop();
    isSeated = false;
    IdleCustomerBehaviour::WithdrawOrder();
}

void ForgetfulCustomerBehaviour::ResetBalloon() {
    IdleCustomerBehaviour::ResetBalloon();
    isNormal = false;
    isSeated = false;
}
