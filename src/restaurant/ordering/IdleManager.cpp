/*
 * Keeps the shared state of serving and decides when the tap hint appears. Customers add and
 * remove themselves in its public lists, and Tick counts down to a hint while someone there is
 * ready to order. Taking an order, or losing the one hinted at, restarts that wait through
 * ResetInactivityTimer. It also counts the wave's customers and finishes the wave when the last
 * has left.
 */
#include "restaurant/ordering/IdleManager.h"

#include "core/hub/SceneManagers.h"
#include "core/tutorial/FirstRun.h"
#include "economy/unlocks/StoryUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/App.h"
#include "engine/base/Random.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "restaurant/tables/ScrapsManager.h"
#include "restaurant/waves/SessionManager.h"
#include "staff/employees/EmployeeEffects.h"
#include "ui/popups/PopupInfoController.h"

namespace {

constexpr float kTutorialThinkingSeconds = 1;

}  // namespace

void IdleManager::Describe(Schema<IdleManager>& s) {
    s.Field("thinkingWaitSeconds", &IdleManager::thinkingWaitSeconds);
    s.Field("orderWaitSeconds", &IdleManager::orderWaitSeconds);
    s.Field("speedCookingDuration", &IdleManager::speedCookingDuration);
    s.Field("maxOrdersToTake", &IdleManager::maxOrdersToTake);
    s.Field("key", &IdleManager::key).Names("string").Required();
    s.Field("scrapsManager", &IdleManager::scrapsManager).Required();
    s.Field("employeeEffects", &IdleManager::employeeEffects).Required();
    s.Field("waitBeforeShowingHand", &IdleManager::waitBeforeShowingHand);
    s.Field("delaySelfServe", &IdleManager::delaySelfServe);
    s.Field("eatingTimeSelfServe", &IdleManager::eatingTimeSelfServe);
}

void IdleManager::OnStart() {
    // Saved before the tutorial's shorter time replaces it, and also when the tutorial is already
    // over, so that SetValuesAfterTutorial has a real value to restore.
    cachedThinkingWaitSeconds = thinkingWaitSeconds;
    if (FirstRun::IsFinished()) return;
    thinkingWaitSeconds = kTutorialThinkingSeconds;
    ResetInactivityTimer();
}

// The timer pauses, without starting over, while no hint is wanted. With the default wait, 4
// seconds spent before a pause leave 6 to go after it.
void IdleManager::Tick() {
    if (!WantsHint()) return;
    timer -= Time::Delta();
    if (timer <= 0) ShowTappyHand();
}

bool IdleManager::WantsHint() const {
    return !isShowingHand && !customersReadyToOrder.empty() && !chefCooldownPassed && !SceneManagers::KitchenIsOpen() &&
           FirstRun::IsFinished();
}

void IdleManager::ShowTappyHand() {
    if (customersReadyToOrder.empty()) return;
    activeTapHand = Chance().Pick(customersReadyToOrder)->ShowTapHand();
    // The customer picked may have no order ready and give an empty hand. Then this stays false
    // and the timer stays spent, so the next tick that wants a hint picks again.
    isShowingHand = static_cast<bool>(activeTapHand);
}

void IdleManager::ResetInactivityTimer() {
    isShowingHand = false;
    timer = waitBeforeShowingHand;
    if (activeTapHand) activeTapHand->SetActive(false);
    activeTapHand = nullptr;
}

// With three customers in the wave, the first two calls just lower the counts and the third
// finishes the wave.
void IdleManager::RemoveFromWaveCustomers() {
    --idleWaveCustomers;
    SceneManagers::Get<SessionManager>()->ReduceRemainingCustomers();
    if (idleWaveCustomers > 0) return;
    CustomerManager& customers = *SceneManagers::Get<CustomerManager>();
    customers.FinishWave();
    if (!customers.isStoryWave || !FirstRun::IsFinished()) return;
    // Cleared before the unlock, so one story wave opens no more than one story. Before the
    // tutorial is finished the flag is left standing.
    customers.isStoryWave = false;
    const Ref<UnlocksManager> unlocks = SceneManagers::Get<UnlocksManager>();
    if (const Ref<StoryUnlocks> stories = unlocks ? unlocks->Stories() : nullptr) stories->UnlockRandomCharacterStory();
}

// The order count and the list of those ordering describe the same orders, so they are emptied
// together. The customers themselves are not told.
void IdleManager::ResetAfterFocusing() {
    currentOrders = 0;
    idleWaveCustomers = 0;
    customersOrdering.clear();
    customersReadyToOrder.clear();
    ResetInactivityTimer();
}

void IdleManager::SetInfoNote() {
    PopupInfoController::Toast()->ShowFor(key);
}
