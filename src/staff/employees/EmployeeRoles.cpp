/*
 * Runs the repeating task of each staff role as a coroutine on top of the shared employee cycle. A
 * role's OnStart hands its rest length and number of uses to the base, and its
 * SetCustomEmployeeEffect loops while the effect is active: it waits until there is work, does one
 * job and reports it through SetAfterSingleEffectUse. The work comes from lists shared with the
 * dining room, which may hold empty references and are swept before a pick. Four roles pause after
 * a job, the manager before it. The taster also replaces the way to the rest and the tap, so that
 * the star tutorial can hold her at work.
 */
#include "staff/employees/EmployeeRoles.h"

#include "core/hub/SceneManagers.h"
#include "core/tutorial/StarLesson.h"
#include "economy/currency/CurrencyController.h"
#include "economy/currency/Wallet.h"
#include "engine/App.h"
#include "engine/base/Random.h"
#include "engine/input/Collider.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/promote/Promote.h"
#include "restaurant/tables/DirtyTable.h"
#include "restaurant/tables/ScrapsManager.h"
#include "staff/characters/EmployeeTimer.h"
#include "staff/employees/EmployeeEffects.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr int kRollOutcomes = 100;
constexpr std::string_view kCoinsLayer = "Foreground";

IdleManager& Serving() {
    return *SceneManagers::Get<IdleManager>();
}

}  // namespace

// The assistant.

void AssistantEmployeeController::OnStart() {
    EmployeeController::OnStart();
    // Without the effects the base's defaults stay: 120 seconds of rest and 6 uses.
    if (!Effects()) return;
    SetCooldownTime(Effects()->AssistantCooldownTime());
    SetEffectMaxUses(Effects()->AssistantMaxUses());
}

Routine AssistantEmployeeController::SetCustomEmployeeEffect() {
    while (EffectIsActive()) {
        // Each pass gives up at least one frame before it looks for work, so an idle loop cannot
        // block the game.
        co_await NextFrame{};
        if (SceneManagers::KitchenIsOpen() || Serving().customersOrdering.empty()) {
            co_await NextFrame{};
            continue;
        }
        FinishCustomerOrder();
        // The full pause follows even when the list held nothing but empty references and nobody
        // was served.
        co_await Seconds{Effects()->AssistantWaitBetweenUses()};
    }
}

void AssistantEmployeeController::FinishCustomerOrder() {
    std::vector<Ref<IdleCustomerBehaviour>>& ordering = Serving().customersOrdering;
    // This is the shared list itself, so the sweep shortens it for its other readers too. After
    // it, Pick cannot return an empty reference.
    std::erase(ordering, Ref<IdleCustomerBehaviour>());
    if (ordering.empty()) return;
    const Ref<IdleCustomerBehaviour> customer = Chance().Pick(ordering);
    // The customer's own routines are stopped first, so that none of them runs on after the food
    // is settled.
    customer->StopAllRoutines();
    customer->SetFood(false);
    SetAfterSingleEffectUse();
}

// The waitress.

void WaitressEmployeeController::OnStart() {
    EmployeeController::OnStart();
    if (!Effects()) return;
    SetCooldownTime(Effects()->WaitressCooldownTime());
    SetEffectMaxUses(Effects()->WaitressMaxUses());
}

Routine WaitressEmployeeController::SetCustomEmployeeEffect() {
    while (EffectIsActive()) {
        co_await NextFrame{};
        if (Serving().ChefCooldownPassed() || SceneManagers::KitchenIsOpen() ||
            Serving().customersReadyToOrder.empty()) {
            co_await NextFrame{};
            continue;
        }
        TakeOrderFromCustomer();
        co_await Seconds{Effects()->WaitressWaitBetweenUses()};
    }
}

void WaitressEmployeeController::TakeOrderFromCustomer() {
    std::vector<Ref<IdleCustomerBehaviour>>& ready = Serving().customersReadyToOrder;
    std::erase(ready, Ref<IdleCustomerBehaviour>());
    // Returning here leaves the use uncounted, so a round that finds no customer does not shorten
    // the shift.
    if (ready.empty()) return;
    Chance().Pick(ready)->SetAsIdle();
    SetAfterSingleEffectUse();
}

// The handyman.

void HandymanEmployeeController::OnStart() {
    EmployeeController::OnStart();
    if (!Effects()) return;
    SetCooldownTime(Effects()->HandymanCooldownTime());
    SetEffectMaxUses(Effects()->HandymanMaxUses());
}

Routine HandymanEmployeeController::SetCustomEmployeeEffect() {
    while (EffectIsActive()) {
        co_await NextFrame{};
        // A round still under way blocks the next one until ResetEffect clears the flag.
        if (isCleaning || SceneManagers::KitchenIsOpen()) {
            co_await NextFrame{};
            continue;
        }
        CleanTables();
        // The pause starts with the wipe, not after it. At the default 8 seconds, a wipe of 5
        // leaves 3 more to wait, while one of 10 holds the next round back for another 2 through
        // isCleaning.
        co_await Seconds{Effects()->HandymanWaitBetweenUses()};
    }
}

void HandymanEmployeeController::CleanTables() {
    std::vector<Ref<DirtyTable>>& dirty = Effects()->dirtyTables;
    std::erase(dirty, Ref<DirtyTable>());
    if (dirty.empty()) return;
    isCleaning = true;
    // With a limit of 1 and three dirty tables one is taken; with a limit of 5 all three are, so
    // the loop below never picks from an empty list.
    const int tables = std::min<int>(Effects()->HandymanMaxSimultaneousUses(), std::ssize(dirty));
    for (int i = 0; i < tables; ++i) {
        const Ref<DirtyTable> table = Chance().Pick(dirty);
        // The table leaves the list before its wipe begins, so that neither the next pick of this
        // round nor a later round can choose it again.
        std::erase(dirty, table);
        table->EffectCol()->SetEnabled(false);
        // A wipe can end in two ways, by this event or by the callback given to AutoCleanTable,
        // and both lead to ResetEffect.
        table->OnCleanedAfterDecoToggled.Add(this, &HandymanEmployeeController::ResetEffect);
        table->StartRoutine(table->AutoCleanTable({this, [this, table] { ResetEffect(table); }}));
    }
    SetAfterSingleEffectUse();
}

// The flag must fall here or the task loop would wait for good, and the handler must go or the
// next wipe of the same table would add it a second time. A second call for the same wipe finds
// the flag already down.
void HandymanEmployeeController::ResetEffect(Ref<DirtyTable> table) {
    isCleaning = false;
    if (table) table->OnCleanedAfterDecoToggled.Remove(this, &HandymanEmployeeController::ResetEffect);
}

// The manager.

void ManagerEmployeeController::OnCreate() {
    EmployeeController::OnCreate();
    FindTheLine();
}

bool ManagerEmployeeController::FindTheLine() {
    // The HUD may wake after the restaurant, so a second look comes when the work starts.
    if (!queueManager) {
        // What has been found is kept, so a repeated call looks only for the part still absent.
        // Both are needed for a true result.
        if (const Ref<CustomerManager> customers = SceneManagers::Get<CustomerManager>()) {
            queueManager = customers->QueueManager();
        }
    }
    if (!promote) promote = Promote::Current();
    return queueManager && promote;
}

void ManagerEmployeeController::OnStart() {
    // The rest length is set before the base starts, so that the base already has it when it
    // catches up a rest that was stored.
    if (Effects()) SetCooldownTime(Effects()->ManagerCooldownTime());
    EmployeeController::OnStart();
    if (Effects()) SetEffectMaxUses(Effects()->ManagerMaxUses());
}

bool ManagerEmployeeController::LineHasRoom() const {
    // Customers on their way count as well as those in line. With room for 5, 3 waiting and 1
    // pending make 4 and leave room; a second pending one makes 5 and does not. This and
    // CapReached need FindTheLine to have succeeded.
    const auto inLine = std::ssize(queueManager->currentCustomersWaiting) + queueManager->pendingCustomersToQueue;
    return inLine < queueManager->MaxCustomersInLine();
}

bool ManagerEmployeeController::CapReached() const {
    return promote->CustomersCalled() >= promote->MaxClientsToBring();
}

Routine ManagerEmployeeController::SetCustomEmployeeEffect() {
    if (!FindTheLine()) {
        Log::Fault("{}: there is no line or promote button to bring customers to", Owner().Name());
        // The routine ends here without counting a use.
        co_return;
    }
    while (EffectIsActive()) {
        if (!LineHasRoom() || CapReached() || SceneManagers::KitchenIsOpen()) {
            co_await NextFrame{};
            continue;
        }
        // Waiting first means that a customer comes a full pause after the line was seen to have
        // room, never at once.
        co_await Seconds{Effects()->ManagerWaitBetweenUses()};
        if (SceneManagers::KitchenIsOpen()) co_await NextFrame{};
        promote->SpawnCustomerAtRandom();
        SetAfterSingleEffectUse();
    }
}

// The taster.

void TasterEmployeeController::Describe(Schema<TasterEmployeeController>& s) {
    s.Extends<EmployeeController>();
    s.Field("employeeRoomUnlocked", &TasterEmployeeController::employeeRoomUnlocked).Required();
    s.Action("SetTutorialAlert", &TasterEmployeeController::SetTutorialAlert);
}

void TasterEmployeeController::OnStart() {
    EmployeeController::OnStart();
    if (!Effects()) return;
    SetCooldownTime(Effects()->TasterCooldownTime());
    SetEffectMaxUses(Effects()->TasterMaxUses());
}

bool TasterEmployeeController::HasTutoStar() const {
    const Ref<StarLesson> starLesson = SceneManagers::Get<StarLesson>();
    return starLesson && starLesson->IsPending();
}

Routine TasterEmployeeController::SetCustomEmployeeEffect() {
    const Ref<ScrapsManager> scraps = Serving().Scraps();
    if (!scraps) {
        Log::Fault("{}: the dining room has no scraps to pick up", Owner().Name());
        co_return;
    }
    while (EffectIsActive()) {
        co_await NextFrame{};
        if (SceneManagers::KitchenIsOpen() || scraps->ActiveScraps().empty()) {
            co_await NextFrame{};
            continue;
        }
        CleanScrapsSpot();
        co_await Seconds{Effects()->TasterWaitBetweenUses()};
    }
}

void TasterEmployeeController::CleanScrapsSpot() {
    const Ref<ScrapsManager> scrapsManager = Serving().Scraps();
    // The list is held as a copy, so cleaning a scrap cannot disturb it.
    const std::vector<Ref<Scraps>> scraps = scrapsManager ? scrapsManager->ActiveScraps() : std::vector<Ref<Scraps>>{};
    if (scraps.empty()) return;
    const Ref<Scraps> scrap = scraps[Chance().Index(scraps.size())];
    const int roll = Chance().Range(0, kRollOutcomes);
    // At the default chance of 70 the rolls 0 to 70 find coins, which is 71 of the 100 outcomes.
    if (TasterFindsCoins(roll, Effects()->TasterProbabilityOfSuccess())) {
        // A scrap picked up meanwhile ends the use without coins, and without counting it.
        if (!scrap) return;
        const int coins = Effects()->TasterCoinsToGive();
        // Without a wallet no coins are paid, yet the scrap is still cleaned and the use counted.
        // The default 5 coins fly as 5 icons; 25 would fly as 10.
        if (const Ref<CurrencyController> wallet = Wallet::Current()) {
            wallet->AddCurrency(CurrencyType::Coins, coins, TasterCoinParticles(coins), scrap->Owner().Position(),
                                kCoinsLayer);
        }
    }
    if (!scrap) return;
    // Cleaning comes last, because the coins above start from the scrap's position.
    scrap->CleanScraps();
    SetAfterSingleEffectUse();
}

void TasterEmployeeController::SendEmployeeToSideRoom() {
    Log::Debug("{} - Send employee, star tutorial shown: {}, pending: {}", Owner().Name(), isShowingStarTutorial,
               HasTutoStar());
    // Nothing has been touched yet at this point, so the effect stays active and the uses keep
    // their count.
    if (isShowingStarTutorial || HasTutoStar()) return;
    ClearEffect();
    SetInteractionState(true);
    ResetUses();
    // The end of the rest is set even when a story comes first, since the rest is still due once
    // that story has been told.
    SetCooldownResetTime();
    // All three must hold for her to sit down at the table. If the table is still locked, for
    // example, she goes to rest and the story stays pending.
    if (HasPendingStory() && IsEmployeesTableUnlocked() && HasStoryAvailable()) {
        Log::Debug("{} - Pending story", Owner().Name());
        MoveEmployeeFromRoom(SitPos(), {this, &TasterEmployeeController::SetAtTableBehaviour});
        return;
    }
    Log::Debug("{} - Cannot send to table", Owner().Name());
    SetInCooldown(true);
    if (EmployeeRoomUnlocked()) {
        MoveEmployeeFromRoom(RestPos(), {this, &TasterEmployeeController::ArriveAtRest});
    } else {
        ArriveAtRest();
    }
}

void TasterEmployeeController::SetTutorialAlert(bool value) {
    Log::Debug("{} - SetTutorialAlert {}", Owner().Name(), value);
    Alert()->SetActive(value);
    AlertDots()->SetActive(value);
    isShowingStarTutorial = value;
    // Her bubble must take the tap that starts the tutorial's dialogue, even while she works.
    if (value) {
        SetInteractionState(true);
    } else if (EffectIsActive()) {
        SetInteractionState(false);
    }
    // The dial is hidden whether the alert goes on or off. For a tap during a rest, OnPointerClick
    // brings it back.
    if (IsInCooldown()) {
        Timer()->SetTimerToRestart();
        Timer()->Owner().SetActive(false);
    }
}

void TasterEmployeeController::OnPointerClick(const PointerEvent& event) {
    // The pending lesson alone is not enough: its dots must be showing too, otherwise the tap is
    // an ordinary one.
    if (!HasTutoStar() || !AlertDots()->ActiveSelf()) return EmployeeController::OnPointerClick(event);
    Log::Debug("{} - OnPointerClick Taster Tutorial", Owner().Name());
    SetTutorialAlert(false);
    SceneManagers::Get<StarLesson>()->StartFlowchart();
    *PopupNavigationController::AllowBackButton = false;
    // SetTutorialAlert has just hidden the bubble and the dial. At work that is right, but during
    // a rest both must return, with the dial set to the stored end so that the tutorial does not
    // lengthen the rest.
    if (!IsInCooldown()) return;
    Alert()->SetActive(true);
    Timer()->Owner().SetActive(true);
    Timer()->SetTimerToRestart();
    Timer()->SetTimer(CooldownResetDate());
    isShowingStarTutorial = false;
}
