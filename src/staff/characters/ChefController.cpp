/*
 * Runs the chef's cycle of resting and cooking. A return from the kitchen saves the end of the
 * next rest, sits him down and starts a routine that compares that date with the clock. When the
 * date has passed, the routine sets `canCook`, and from then on customers arriving or leaving
 * switch him between ready and idle. `canCook` also decides whether a tap opens the kitchen or
 * shows a toast. During the first run, tutorial cues drive the same methods instead of the game's
 * events.
 */
#include "staff/characters/ChefController.h"

#include "core/time/NTimeManager.h"
#include "core/tutorial/FirstRun.h"
#include "core/tutorial/FirstRunCues.h"
#include "engine/animation/Animator.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/ordering/IdleManager.h"
#include "staff/characters/EmployeeTimer.h"
#include "ui/hud/HudFace.h"
#include "ui/popups/PopupInfoController.h"

namespace {

constexpr float kRestPollSeconds = 1;

bool AnyoneWaits() {
    return KNGameManager::CustomerManager()->CustomersWaiting() > 0;
}
constexpr std::string_view kSit = "Sit";
constexpr std::string_view kHappy = "Happy";
constexpr std::string_view kIdle = "Idle";

}  // namespace

void ChefController::Describe(Schema<ChefController>& s) {
    s.Extends<NInteractionController>();
    s.Field("alert", &ChefController::alert).Required();
    s.Field("bubble", &ChefController::bubble).Required();
    s.Field("timer", &ChefController::timer).Required();
    s.Field("cooldownTimes", &ChefController::cooldownTimes).Required();
    s.Field("key", &ChefController::key).Names("string").Required();
    s.Field("currentCooldownPos", &ChefController::currentCooldownPos).Required();
    s.Field("cooldownResetDate", &ChefController::cooldownResetDate).Required();
}

void ChefController::OnCreate() {
    KNNInteractionController::OnCreate();
    Log::Debug("{} - ChefController created", Owner().Name());
    // Until the first run is over, its blocks tell him when to cook and rest.
    if (FirstRun::IsFinished()) return ListenToTheGame();
    ListenWhileAlive(*FirstRunCues::FirstWaveStarted, &ChefController::ResetChefTimer);
    ListenWhileAlive(*FirstRunCues::FirstWaveReadyToCook, &ChefController::SetKitchenReadyVisual);
    ListenWhileAlive(*FirstRunCues::FirstWaveFinished, &ChefController::DisableInteraction);
    ListenWhileAlive(*FirstRunCues::IdleStarted, &ChefController::SetChefCooldown);
}

void ChefController::ListenToTheGame() {
    KNGameManager::Instance()->OnBackToRestaurant.Add(this, &ChefController::SetChefCooldown);
    KNGameManager::CustomerManager()->OnCustomerWaiting.Add(this, &ChefController::SetKitchenReadyVisual);
    KNGameManager::CustomerManager()->OnNoCustomersLeft.Add(this, &ChefController::DisableInteraction);
}

void ChefController::OnStart() {
    SetInteractionState(false);
    if (!FirstRun::IsFinished()) return;
    // The wave that a video brings finds him ready to cook. The HUD is made after the restaurant's characters.
    if (HudFace* hud = HudFace::Current(); hud && hud->HasAdButton()) {
        // Removing the listener before adding it keeps a single subscription even if it was
        // already there.
        hud->AdCompleted()->Remove(this, &ChefController::ResetChefTimer);
        hud->AdCompleted()->Add(this, &ChefController::ResetChefTimer);
    }
    restPoll = StartRoutine(AwaitEndOfRest());
    if (CooldownHasPassed()) return;
    // `canCook` starts as true on a new object, so a rest still running by the saved date has to
    // clear it here.
    canCook = false;
    SetCooldownVisual();
}

// The base handler is not called, so a tap on the chef starts no dialogue.
void ChefController::OnPointerClick(const PointerEvent&) {
    if (canCook) {
        KNGameManager::Instance()->GoToKitchen();
    } else {
        PopupInfoController::Toast()->ShowFor(key);
    }
}

bool ChefController::CooldownHasPassed() const {
    // The exact reset moment already counts as passed, and so does the default date that
    // `ResetChefTimer` writes.
    const bool passed = CooldownResetDate() <= NTimeManager::CurrentTime();
    KNGameManager::IdleManager()->SetChefCooldownStatus(passed);
    return passed;
}

void ChefController::SetChefCooldown() {
    canCook = false;
    // The new date must be saved before the next steps: the dial is filled from it, and a poll
    // started on the old, expired date would end the rest at once.
    SetCooldownResetTime();
    SetCooldownVisual();
    // The poll of an earlier rest is stopped so that two never run side by side.
    restPoll.Stop();
    restPoll = StartRoutine(AwaitEndOfRest());
    // The first rest ends the first run's hold on him.
    if (!FirstRun::IsFinished()) ListenToTheGame();
}

// Uses the saved position for this rest and saves the next one. With times {30, 60, 120},
// positions 0, 1 and 2 give 30, 60 and 120 seconds and save 1, 2 and 2, so the last repeats. A
// saved 7 is clamped to 2, as the list may have become shorter. An empty list gives a rest of 0
// seconds.
void ChefController::SetCooldownResetTime() {
    const int last = std::max(static_cast<int>(cooldownTimes.size()) - 1, 0);
    const int position = std::clamp(CurrentCooldownPos(), 0, last);
    const int seconds = cooldownTimes.empty() ? 0 : cooldownTimes[position];
    cooldownResetDate.SetValue(NTimeManager::CurrentTime() + TimeSpan::FromSeconds(seconds));
    currentCooldownPos.SetValue(std::min(position + 1, last));
}

void ChefController::SetCooldownVisual() {
    bubble->SetActive(false);
    alert->SetActive(true);
    timer->Owner().SetActive(true);
    // He stays tappable while resting, because the tap is what brings up the toast.
    SetInteractionState(true);
    Animate(kSit);
    timer->SetTimer(CooldownResetDate());
}

Routine ChefController::AwaitEndOfRest() {
    while (!CooldownHasPassed()) co_await Seconds{kRestPollSeconds};
    // Arms the dial again; without this the next rest's `SetTimer` would be ignored.
    timer->SetTimerToRestart();
    // Must come before the two calls below, which both return at once while `canCook` is false.
    canCook = true;
    // After the first run, the waiting customers let just one of these two calls act. During it
    // both act, so the ready look has to come second to be the one that stays.
    DisableInteraction();
    SetKitchenReadyVisual();
}

void ChefController::SetKitchenReadyVisual() {
    if (!canCook || (FirstRun::IsFinished() && !AnyoneWaits())) return;
    timer->Owner().SetActive(false);
    alert->SetActive(true);
    bubble->SetActive(true);
    SetInteractionState(true);
    Animate(kHappy);
}

void ChefController::DisableInteraction() {
    // The mirror of the test in `SetKitchenReadyVisual`: after the first run he goes idle only
    // when nobody waits. A resting chef is left alone, so the last customer leaving does not hide
    // his dial.
    if (!canCook || (FirstRun::IsFinished() && AnyoneWaits())) return;
    alert->SetActive(false);
    SetInteractionState(false);
    Animate(kIdle);
}

void ChefController::Animate(std::string_view trigger) const {
    GetComponent<Animator>()->SetTrigger(trigger);
}

void ChefController::CheckContent(ContentCheck& check) {
    // These must stay the same triggers that the calls to `Animate` send.
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->ExpectParameters(check, {kSit, kHappy, kIdle});
}
