/*
 * Runs customers that the player can tap, on one shared base of countdown, tap count and masked
 * bar. Sitting down starts the base countdown, Tick drains it into SetEffect, and taps push the
 * other way until LeaveRestaurant or, for the stinky one, cleaning. The slow eater replaces that
 * flow: its countdown starts with the meal, and taps shorten it. ResetVars puts the shared state
 * back, so leaving and recycling both pass through it. Customers who go early are also taken out
 * of the counts and lists kept by the customer, idle and order managers.
 */
#include "restaurant/customers/TappableCustomers.h"

#include "engine/App.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Random.h"
#include "engine/object/AppState.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/particles/ParticleSystem.h"
#include "kitchen/orders/OrdersManager.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/movement/CharacterAnimations.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/seats/PathToTable.h"
#include "restaurant/seats/TableAvailability.h"
#include "restaurant/tables/TableBehaviourAfterLeaving.h"
#include "staff/furniture/RestaurantDecorationController.h"
#include "ui/audio/Sounds.h"

namespace {

// Pause between the last cleaning tap and the switch to the normal wait state.
constexpr float kSecondsToBecomeNormal = 0.5f;
/// Tables wrecked within this time are loaded together.
constexpr float kSecondsToLoadTables = 0.5f;

/// The one pending load of wrecked tables, shared by all wreckers.
PerApp<RoutineHandle> loadingTables;

/// Runs on the game manager, which outlasts the wrecker's walk out.
Routine WaitToLoadTables() {
    // Each further wreck stops this wait and starts a new one, so the load follows the last wreck:
    // tables broken at 0 and 0.3 seconds load once, at 0.8.
    co_await Seconds{kSecondsToLoadTables};
    KNGameManager::Instance()->LoadActivities();
    *loadingTables = {};
}

}  // namespace

void TappableCustomerController::Describe(Schema<TappableCustomerController>& s) {
    s.Extends<UnlockableCustomerController>();
    // The bar and its mask are used below without a null test, hence Required.
    s.Field("fillBar", &TappableCustomerController::fillBar).Required();
    s.Field("barMask", &TappableCustomerController::barMask).Required();
    s.Field("secondsToSetEffect", &TappableCustomerController::secondsToSetEffect);
    s.Field("tapsToKickOut", &TappableCustomerController::tapsToKickOut);
    s.Field("particlesPath", &TappableCustomerController::particlesPath).Names("asset");
}

void TappableCustomerController::OnCreate() {
    UnlockableCustomerController::OnCreate();
    // Keeps the bar's own scale, because ShowBar overwrites it with a mirrored one.
    fillBarScale = fillBar->LocalScale();
}

void TappableCustomerController::OnShown() {
    ResetVars();
}

void TappableCustomerController::OnStart() {
    ConfigureAtStart();
    timer = secondsToSetEffect;
    // Share of the bar that one tap uncovers: 6 taps give 1/6. The floor of 1 prevents a division
    // by zero.
    fillFactor = 1.0f / static_cast<float>(std::max(1, tapsToKickOut));
}

// Ends the sitting phase as well as clearing the bar: with isSitting false the base Tick stops
// counting, and the refilled timer is ready for the next visit.
void TappableCustomerController::ResetVars() {
    SetInteractionState(false);
    barMask->alphaCutoff = 1;
    fillBar->SetActive(false);
    fillBar->SetLocalScale(fillBarScale);
    currentTaps = 0;
    isSitting = false;
    timer = secondsToSetEffect;
}

void TappableCustomerController::ShowBar(bool shown) {
    const bool mirrored = Facing::IsMirrored(Owner());
    // Works from the saved scale and not the current one, so repeated calls cannot flip the bar
    // back and forth.
    fillBar->SetLocalScale({mirrored ? -fillBarScale.x : fillBarScale.x, fillBarScale.y});
    fillBar->SetActive(shown);
}

void TappableCustomerController::SetSittingBehaviour() {
    Animate("Client_Sit");
    SetWaitState(WaitState::Bad);
    SetInteractionState(true);
    ShowBar(true);
    isSitting = true;
}

void TappableCustomerController::Tick() {
    if (!isSitting || KNGameManager::KitchenIsOpen()) return;
    timer -= Time::Delta();
    // Nothing here refills the timer, so SetEffect must either do so or end the sitting; otherwise
    // it would run again on each following frame.
    if (timer <= 0) SetEffect();
}

void TappableCustomerController::OnPointerClick(const PointerEvent&) {
    UpdateTapsAndBar();
}

void TappableCustomerController::UpdateTapsAndBar() {
    ++currentTaps;
    // The cutoff starts at 1 and falls with each tap: with 6 taps to go, three bring it to 0.5.
    // The last tap also runs LeaveRestaurant, whose ResetVars sets it back to 1.
    barMask->alphaCutoff -= fillFactor;
    if (currentTaps >= tapsToKickOut) LeaveRestaurant();
    Sounds::Play(Sounds::kClientTap);
    SetParticles();
}

void TappableCustomerController::SetParticles() {
    // Made on the first tap and then reused. Without the asset the tap still counts, only with no
    // particles.
    if (!prtPop) {
        const auto asset = Assets().Require<ParticleSystem>(particlesPath);
        if (!asset) return;
        prtPop = Instantiate(asset);
    }
    prtPop->Owner().SetPosition(Owner().Position());
    prtPop->Play();
}

void TappableCustomerController::LeaveRestaurant() {
    // Comes before the state change, so the countdown and taps are already off when the exit
    // begins.
    ResetVars();
    SetMainState(CustomerState::Exit, false);
    // It never waited for the kitchen, so the wave counts it out here.
    customerManager->UnlistedCustomerLeft();
}

void TappableCustomerController::ClearNonPayingCustomerSeat() {
    path->available = true;
    if (tableBehaviourAfterLeaving) tableBehaviourAfterLeaving->SetEffectAfterTableIsEmpty();
}

void TappableCustomerController::ResetCustomer() {
    ResetVars();
    UnlockableCustomerController::ResetCustomer();
}

void SlowCustomerController::Describe(Schema<SlowCustomerController>& s) {
    s.Extends<TappableCustomerController>();
    s.Field("reduceByTapFactor", &SlowCustomerController::reduceByTapFactor);
    s.Field("animationSpeed", &SlowCustomerController::animationSpeed);
}

void SlowCustomerController::OnShown() {
    // Removing first keeps a single registration even if it is shown twice without being hidden in
    // between.
    KNGameManager::Instance()->OnGoToKitchen.Remove(this, &SlowCustomerController::SetAsNormal);
    KNGameManager::Instance()->OnGoToKitchen.Add(this, &SlowCustomerController::SetAsNormal);
}

void SlowCustomerController::OnHidden() {
    StopListeningToKitchen();
}

void SlowCustomerController::StopListeningToKitchen() {
    // The manager may already be gone when the customer is hidden, so its absence is tolerated.
    if (const auto game = KNGameManager::Instance())
        game->OnGoToKitchen.Remove(this, &SlowCustomerController::SetAsNormal);
}

void SlowCustomerController::SetAsNormal() {
    isNormal = true;
    StopListeningToKitchen();
}

void SlowCustomerController::OnStart() {
    TappableCustomerController::OnStart();
    if (animations && animations->Anim()) animations->Anim()->SetSpeed(animationSpeed);
}

// Does not call the base version: the slow eater waits in the normal state with no bar, and its
// Tick ignores isSitting, so nothing counts down until the meal.
void SlowCustomerController::SetSittingBehaviour() {
    Animate("Client_Sit");
    SetWaitState(WaitState::Normal);
    isSitting = true;
    ShowBar(false);
}

void SlowCustomerController::SetEatingBehaviour() {
    // The kitchen feeds those still on its list, and counts them out of the wave itself.
    servedInDiningRoom = std::ranges::find(customerManager->customerControllers, Ref<CustomerController>(this)) ==
                         customerManager->customerControllers.end();
    // List membership is read above, before the base behaviour runs. The timer is not filled here;
    // it still holds what OnStart or ResetVars gave it.
    CustomerController::SetEatingBehaviour();
    SetInteractionState(true);
    ShowBar(true);
    isEating = true;
}

void SlowCustomerController::Tick() {
    if (!isEating) return;
    timer -= Time::Delta();
    // The bar follows the time left: 4 of 10 seconds gives a cutoff of 0.4. Taps can push the
    // timer below zero, hence the clamp. Unlike the base Tick, this one also runs while the
    // kitchen is open.
    barMask->alphaCutoff = std::max(0.0f, timer / secondsToSetEffect);
    if (timer <= 0) SetOnDoneEating();
}

void SlowCustomerController::SetOnDoneEating() {
    // Cleared first so that Tick cannot finish the same meal twice. The exchange below likewise
    // clears its flag as it reads it, so one meal leaves the wave count at most once.
    isEating = false;
    ResetVars();
    SetMainState(CustomerState::Exit, true);
    // Served at its table, it leaves by its own timer rather than the dining room's, which would have counted it.
    if (std::exchange(servedInDiningRoom, false) && customerManager->IsWave()) {
        KNGameManager::IdleManager()->RemoveFromWaveCustomers();
    }
}

void SlowCustomerController::OnPointerClick(const PointerEvent&) {
    if (isEating) {
        // Only shortens the countdown; the next Tick notices that it has run out. At 0.2 a tap,
        // five taps save one second.
        timer -= reduceByTapFactor;
        Sounds::Play(Sounds::kClientTap);
        SetParticles();
        return;
    }
    IdleManager& serving = *KNGameManager::IdleManager();
    if (serving.CanTakeAnotherOrder()) {
        SetAsIdleCustomer();
    } else {
        serving.SetInfoNote();
    }
}

void SlowCustomerController::SetAsIdleCustomer() {
    TappableCustomerController::SetAsIdleCustomer();
    StopListeningToKitchen();
}

void SlowCustomerController::ResetCustomer() {
    isNormal = false;
    isEating = false;
    TappableCustomerController::ResetCustomer();
}

void StinkyCustomerController::Describe(Schema<StinkyCustomerController>& s) {
    s.Extends<TappableCustomerController>();
    s.Field("stinkFX", &StinkyCustomerController::stinkFX).Required();
}

void StinkyCustomerController::OnCreate() {
    TappableCustomerController::OnCreate();
    // Once, here: each showing adding it again would count one leaving several times.
    OnLeave.Add(this, &StinkyCustomerController::RemoveFromStinkiesCount);
}

void StinkyCustomerController::OnShown() {
    ResetVars();
}

void StinkyCustomerController::SetEntryBehaviour() {
    // At the limit it sends for another customer and switches itself off, returning before the
    // increment, so it is never counted: with a limit of 1 and one already in, the second gives
    // way.
    if (customerManager->currentStinkyCustomers >= customerManager->MaxStinkyCustomers()) {
        customerManager->SpawnCustomer();
        Owner().SetActive(false);
        Log::Info("MAX STICKIES CUSTOMERS");
        return;
    }
    TappableCustomerController::SetEntryBehaviour();
    ++customerManager->currentStinkyCustomers;
}

void StinkyCustomerController::RemoveFromStinkiesCount() {
    // The floor keeps the shared count from going negative when a customer leaves without having
    // been counted.
    customerManager->currentStinkyCustomers = std::max(0, customerManager->currentStinkyCustomers - 1);
}

void StinkyCustomerController::SetSittingBehaviour() {
    isClean = false;
    TappableCustomerController::SetSittingBehaviour();
    stinkFX->SetActive(true);
}

void StinkyCustomerController::SetEffect() {
    // Refilled before any early return. A clean customer is still seated, and so is one with no
    // neighbour to drive out; with an empty timer, Tick would call this every frame.
    timer = secondsToSetEffect;
    if (isClean) return;
    CustomerManager::Customers& customers = customerManager->customerControllers;
    // A target must exist, be seated and not be of the Bad type, which spares fellow troublemakers
    // of that type.
    const auto isValid = [](const Ref<CustomerController>& guest) {
        return guest && guest->Type() != CustomerType::Bad && guest->State() == CustomerState::Sitting;
    };
    // The random draw below repeats until it hits a valid guest, so without this test it would
    // never end in a room that has none.
    if (std::ranges::none_of(customers, isValid)) return;
    // Starts null, which isValid rejects, so at least one draw is made.
    Ref<CustomerController> neighbour;
    while (!isValid(neighbour)) neighbour = customers.at(Chance().Range(0, static_cast<int>(customers.size())));

    // The local reference still names the guest after it is erased, and the remaining clean-up
    // relies on that.
    std::erase(customers, neighbour);
    customerManager->RemoveWaitingCustomer();
    // It will not be served in the dining room either.
    if (customerManager->IsWave()) KNGameManager::IdleManager()->RemoveFromWaveCustomers();
    KNGameManager::OrdersManager()->RemoveOrdersOf(neighbour);
    if (const Ref<IdleCustomerBehaviour> balloon = neighbour->IdleBehaviour()) {
        // Its order can no longer be taken. The balloon then shows this stinky customer's own
        // sprite, not the neighbour's.
        std::erase(KNGameManager::IdleManager()->customersReadyToOrder, balloon);
        balloon->StartRoutine(balloon->SetBalloonAsSign(unlockSprite));
    }
    neighbour->SetMainState(CustomerState::Exit, false);
}

void StinkyCustomerController::OnPointerClick(const PointerEvent& event) {
    if (KNGameManager::KitchenIsOpen()) return;
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): once clean, it answers a tap as a plain customer would
    if (isClean) return CustomerController::OnPointerClick(event);
    UpdateTapsAndBar();
    SetParticles();
}

// Replaces the base version so that the last tap cleans the customer instead of sending it out.
// With 6 taps, the first five return early and the sixth sets isClean, which makes SetEffect
// harmless from then on.
void StinkyCustomerController::UpdateTapsAndBar() {
    ++currentTaps;
    barMask->alphaCutoff -= fillFactor;
    if (currentTaps < tapsToKickOut) return;
    isClean = true;
    stinkFX->SetActive(false);
    fillBar->SetActive(false);
    SetInteractionState(false);
    StartRoutine(BecomeNormal());
}

Routine StinkyCustomerController::BecomeNormal() {
    co_await Seconds{kSecondsToBecomeNormal};
    // Checked after the pause, since the customer may have left its seat meanwhile.
    if (state == CustomerState::Sitting) SetWaitState(WaitState::Normal);
}

void StinkyCustomerController::LeaveRestaurant() {
    stinkFX->SetActive(false);
    TappableCustomerController::LeaveRestaurant();
}

void StinkyCustomerController::ResetCustomer() {
    stinkFX->SetActive(false);
    isClean = false;
    TappableCustomerController::ResetCustomer();
}

void StinkyCustomerController::OnObjectSpawned() {
    stinkFX->SetActive(false);
    TappableCustomerController::OnObjectSpawned();
}

void WreckerCustomerController::Describe(Schema<WreckerCustomerController>& s) {
    s.Extends<TappableCustomerController>();
    s.Field("angryFX", &WreckerCustomerController::angryFX).Required();
    s.Field("puffPrt", &WreckerCustomerController::puffPrt).Required();
}

void WreckerCustomerController::SetSittingBehaviour() {
    TappableCustomerController::SetSittingBehaviour();
    angryFX->SetActive(true);
}

void WreckerCustomerController::SetEffect() {
    // Copied before leaving, because the exit may change path while the table still has to be
    // found through it.
    const SeatRef seat = path;
    LeaveRestaurant();
    if (!seat || !seat->component) return;
    const auto furniture = seat->component->GetComponentInParent<RestaurantDecorationController>();
    const auto table = seat->component->GetComponentInParent<TableAvailability>();
    if (!furniture || !table) return;
    // Detached from the customer, so the puff stays at the furniture instead of walking out with
    // its owner.
    puffPrt->SetParent(nullptr);
    puffPrt->SetPosition(furniture->Owner().Position());
    puffPrt->SetActive(true);
    if (const auto puff = puffPrt->GetComponentInChildren<ParticleSystem>()) puff->Play();
    // A table that could never be repaired stays whole, or its seats would be lost for good.
    if (!furniture->CanBeWrecked()) return;
    furniture->ResetBrokenActivity();
    // The table is blocked at once, while the load comes after the delay; nobody should be seated
    // there in between.
    table->BlockTable();
    loadingTables->Stop();
    *loadingTables = KNGameManager::Instance()->StartRoutine(WaitToLoadTables());
}

void WreckerCustomerController::LeaveRestaurant() {
    // Both ways out pass here, tapped out or table broken, so the effect ends in either case.
    angryFX->SetActive(false);
    TappableCustomerController::LeaveRestaurant();
}

void WreckerCustomerController::ResetCustomer() {
    angryFX->SetActive(false);
    TappableCustomerController::ResetCustomer();
}
