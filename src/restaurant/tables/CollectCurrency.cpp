/*
 * Handles pooled money of two kinds: dropped coins of random worth, and payments that guests leave
 * at their seats. Both start a timer on spawning, and a pickup credits the wallet and returns the
 * object to its pool. Table money holds up to two payments, each tied to a seat record, and
 * collecting it makes the seat available again. LeaveOn sets the first payment and clears the
 * second, so AddSecondPayment must follow it.
 */
#include "restaurant/tables/CollectCurrency.h"

#include "core/tutorial/FirstRun.h"
#include "core/tutorial/TutorialLead.h"
#include "economy/currency/CurrencyController.h"
#include "economy/currency/SeasonCurrency.h"
#include "economy/currency/Wallet.h"
#include "engine/App.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "restaurant/promote/Promote.h"
#include "restaurant/promote/PromoteReminder.h"
#include "restaurant/tables/TableBehaviourAfterLeaving.h"
#include "ui/hud/HudRequests.h"

namespace {

constexpr int kFewestDroppedCoins = 2;
constexpr int kMostDroppedCoins = 6;
constexpr int kDroppedCoinIcons = 10;
constexpr float kDroppedPickupSeconds = 6;
constexpr float kTablePickupSeconds = 5;
constexpr float kTutorialPickupSeconds = 0.5f;

CurrencyController& Currency() {
    return *Wallet::Current();
}

/// Money collected reminds the player that more customers can be called, unless the promote button rests.
void AllowPromoteReminder() {
    const Ref<Promote> promote = Promote::Current();
    if (promote && promote->Reminder() && !promote->PromoteTimerSet()) promote->Reminder()->SetCanShow(true);
}

/// The first run's coin step, which tells the money on the tables when it may collect itself.
Event<>* CoinsStep() {
    const Ref<TutorialLead> tutorial = TutorialLead::Find();
    return tutorial ? tutorial->AutocollectAvailable() : nullptr;
}

}  // namespace

void CollectCurrency::Describe(Schema<CollectCurrency>& s) {
    s.Field("poolName", &CollectCurrency::poolName).Required().Names("pool");
}

void CollectCurrency::OnObjectSpawned() {
    currencyValue = Chance().Range(kFewestDroppedCoins, kMostDroppedCoins + 1);
    StartRoutine(PickAfter(kDroppedPickupSeconds));
}

void CollectCurrency::PickMoney() {
    Currency().AddCurrency(CurrencyType::Coins, currencyValue, kDroppedCoinIcons, Owner().Position());
    ReturnToPool();
}

Routine CollectCurrency::PickAfter(float seconds) {
    co_await Seconds{seconds};
    PickMoney();
}

void CollectCurrency::ReturnToPool() {
    GOPooler::Instance()->ReturnToPool(poolName, &Owner());
}

void CustomerTableCurrency::Describe(Schema<CustomerTableCurrency>& s) {
    using Self = CustomerTableCurrency;
    s.Extends<CollectCurrency>();
    s.Field("minCoinsGiven", &Self::minCoinsGiven);
    s.Field("maxCoinsGiven", &Self::maxCoinsGiven);
    s.Field("minCashGiven", &Self::minCashGiven);
    s.Field("maxCashGiven", &Self::maxCashGiven);
    s.Field("minSeasonGiven", &Self::minSeasonGiven);
    s.Field("maxSeasonGiven", &Self::maxSeasonGiven);
    s.Field("coinA", &Self::coinA).Required();
    s.Field("coinB", &Self::coinB).Required();
    s.Field("coin", &Self::coin).Required();
    s.Field("cash", &Self::cash).Required();
}

void CustomerTableCurrency::OnObjectSpawned() {
    // A pooled object may come back with old subscriptions, and TutorialCoins calls this very
    // method again. Clearing both events first leaves at most one subscription to each, however
    // often it runs.
    FirstRun::TutorialCoins->RemoveAll(this);
    Event<>* const coinsStep = CoinsStep();
    if (coinsStep) coinsStep->RemoveAll(this);
    if (FirstRun::IsGuiding()) {
        FirstRun::TutorialCoins->Add(this, &CustomerTableCurrency::OnObjectSpawned);
        if (coinsStep) coinsStep->Add(this, &CustomerTableCurrency::SetAutomaticPickup);
    }
    SetAutomaticPickup();
}

void CustomerTableCurrency::SetAutomaticPickup() {
    if (!Owner().ActiveInHierarchy()) return;
    pickupTimer.Stop();
    pickupTimer = StartRoutine(PickAfter(FirstRun::IsFinished() ? kTablePickupSeconds : kTutorialPickupSeconds));
}

void CustomerTableCurrency::PickMoney() {
    // Each payment is taken out of its field before it is handled, so a repeated pickup finds
    // nothing to pay. The table reference goes last, because AddCurrencyAndClearPath still needs
    // it for the effect.
    AddCurrencyAndClearPath(std::exchange(paymentB, {}));
    AddCurrencyAndClearPath(std::exchange(paymentA, {}));
    if (const auto table = std::exchange(tableBehaviourAfterLeaving, nullptr)) table->OnMoneyCollected(*this);
    // Without this, a pickup ahead of the timer could be followed by a second one on an object
    // already in the pool.
    pickupTimer.Stop();
    FirstRun::TutorialCoins->RemoveAll(this);
    if (Event<>* const coinsStep = CoinsStep()) coinsStep->RemoveAll(this);
    if (!FirstRun::IsGuiding()) {
        HudRequests::ShowAdButton();
        AllowPromoteReminder();
    }
    ReturnToPool();
}

void CustomerTableCurrency::AddCurrencyAndClearPath(const Payment& payment) {
    if (!payment.seat || payment.seat->available) return;
    // The amount also serves as the icon count: 3 coins send 3 icons, where a dropped pickup uses
    // 10 whatever its value.
    Currency().AddCurrency(payment.currency, payment.amount, payment.amount, Owner().Position());
    payment.seat->available = true;
    if (tableBehaviourAfterLeaving) tableBehaviourAfterLeaving->SetEffectAfterTableIsEmpty();
}

void CustomerTableCurrency::LeaveOn(Ref<TableBehaviourAfterLeaving> table, Payment payment) {
    tableBehaviourAfterLeaving = table;
    Show(*coinA, payment.currency);
    // The second picture may still be on from an earlier use, so it is hidden until
    // AddSecondPayment shows it.
    coinB->Owner().SetActive(false);
    paymentA = std::move(payment);
    paymentB = {};
}

void CustomerTableCurrency::AddSecondPayment(Payment payment) {
    Show(*coinB, payment.currency);
    paymentB = std::move(payment);
}

// Withdraw leaves a seat unavailable, so without this a later pickup would pay for the seat and
// mark it available again. The first payment's picture stays as it is; only the second one's is
// hidden.
void CustomerTableCurrency::ForgetSeat(const SeatRef& seat) {
    if (paymentA.seat == seat) paymentA = {};
    if (paymentB.seat != seat) return;
    paymentB = {};
    coinB->Owner().SetActive(false);
}

int CustomerTableCurrency::DrawAmount(CurrencyType currency) const {
    // The upper bound is passed as the maximum plus one: with 2 and 4 the call is Range(2, 5), for
    // an amount of 2, 3 or 4.
    switch (currency) {
        case CurrencyType::Coins: return Chance().Range(minCoinsGiven, maxCoinsGiven + 1);
        case CurrencyType::Cash: return Chance().Range(minCashGiven, maxCashGiven + 1);
        case CurrencyType::Season: return Chance().Range(minSeasonGiven, maxSeasonGiven + 1);
        default: return 0;
    }
}

void CustomerTableCurrency::Show(SpriteRenderer& picture, CurrencyType currency) const {
    picture.sprite = currency == CurrencyType::Cash ? cash : coin;
    // Season money replaces the coin picture chosen just above, and only then is the wallet asked
    // for a sprite.
    if (currency == CurrencyType::Season) picture.sprite = Currency().Season()->SeasonSpriteMulty();
    picture.Owner().SetActive(true);
}
