/*
 * Runs a table whose guests add up to one joint payment. A guest's routines wait, eat and call
 * AddPayment, which saves the served count and derives coins and cash from it through
 * SpecialTableShares. At the quota SetToCollect withdraws the seats and makes the next tap
 * collect; CollectPayment resets the count, reopens the seats and pays. Only the count is saved,
 * and OnStart rebuilds the rest from it. BeltFood separately puts recipe pictures on plates.
 */
#include "restaurant/tables/SpecialTable.h"

#include <algorithm>

#include "core/hub/SceneManagers.h"
#include "economy/currency/CurrencyController.h"
#include "economy/currency/Wallet.h"
#include "engine/App.h"
#include "engine/base/Random.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Text.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/RecipeManager.h"
#include "restaurant/TransitionObject.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/seats/CustomersPathManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "ui/audio/Sounds.h"

namespace {

constexpr float kBalloonSeconds = 2;
constexpr double kPlatesDelaySeconds = 0.1;
constexpr int kCollectParticles = 10;

CustomersPathManager& SeatRegistry() {
    return *SceneManagers::Get<CustomerManager>()->PathManager();
}

}  // namespace

SpecialTableShares SpecialTableShares::For(int maxCustomers, int maxCoins, int maxCash) {
    SpecialTableShares shares{.maxCustomers = std::max(1, maxCustomers), .maxCoins = maxCoins, .maxCash = maxCash};
    // Rounds down: 12 coins for 5 guests is 2 each, so 4 guests make 8 and the fifth brings the
    // full 12.
    shares.dividedCoinPayment = maxCoins / shares.maxCustomers;
    // 7 guests for 3 cash gives 7 / 3 = 2, so cash comes at guests 2, 4 and 6. With more cash than
    // guests the division gives 0 and is raised to 1.
    shares.cashDivider = std::max(1, shares.maxCustomers / std::max(1, maxCash));
    return shares;
}

int SpecialTableShares::CoinsAfter(int served) const {
    if (served >= maxCustomers) return maxCoins;
    return std::min(maxCoins, dividedCoinPayment * std::max(0, served));
}

int SpecialTableShares::CashAfter(int served) const {
    if (served >= maxCustomers) return maxCash;
    // A divider rounded down can earn more cash than the maximum before the quota, as 5 guests for 3 cash would.
    return std::min(maxCash, std::max(0, served) / cashDivider);
}

void SpecialTableBehaviour::Describe(Schema<SpecialTableBehaviour>& s) {
    s.Field("maxCustomers", &SpecialTableBehaviour::maxCustomers);
    s.Field("maxCoinsPayment", &SpecialTableBehaviour::maxCoinsPayment);
    s.Field("maxCashPayment", &SpecialTableBehaviour::maxCashPayment);
    s.Field("customersWaitTime", &SpecialTableBehaviour::customersWaitTime);
    s.Field("customersEatTime", &SpecialTableBehaviour::customersEatTime);
    s.Field("balloon", &SpecialTableBehaviour::balloon).Required();
    s.Field("tappyHand", &SpecialTableBehaviour::tappyHand).Required();
    s.Field("textCoins", &SpecialTableBehaviour::textCoins).Required();
    s.Field("textCash", &SpecialTableBehaviour::textCash).Required();
    s.Field("customersServed", &SpecialTableBehaviour::customersServed).Required();
}

void SpecialTableBehaviour::OnCreate() {
    col = GetComponentInChildren<Collider>(Include::Inactive);
    if (col) col->SetEnabled(true);
    ListenWhileShown(*TransitionObject::OnDecorToggled, &SpecialTableBehaviour::ToggleBalloonAndInteraction);
}

void SpecialTableBehaviour::OnStart() {
    // AddPayment can count past the quota when guests finish after it was met, and the quota may
    // have been tuned lower since the save.
    if (CustomersServed() > maxCustomers) SetCustomersServed(maxCustomers);
    // The shares come first: until then they hold their defaults, whose maximums of 0 would give
    // no reward.
    GetSegmentsInfo();
    SetCurrentRewardAtStart();
    if (currentCoinPayment >= maxCoinsPayment && currentCashPayment >= maxCashPayment) SetToCollect();
    SetBalloonText();
}

void SpecialTableBehaviour::OnShown() {
    // Decoration mode may have changed while this was hidden, when the toggle is not listened to.
    if (col) col->SetEnabled(!InDecoration());
}

bool SpecialTableBehaviour::InDecoration() {
    return DecorationMenu::IsModeOn();
}

void SpecialTableBehaviour::GetSegmentsInfo() {
    shares = SpecialTableShares::For(maxCustomers, maxCoinsPayment, maxCashPayment);
    Log::Info("Cash Min Payment: {}", shares.cashDivider);
    Log::Info("Coin Min Payment: {}", shares.dividedCoinPayment);
}

void SpecialTableBehaviour::SetCurrentRewardAtStart() {
    currentCoinPayment = shares.CoinsAfter(CustomersServed());
    currentCashPayment = shares.CashAfter(CustomersServed());
}

void SpecialTableBehaviour::AddPayment() {
    const int served = CustomersServed() + 1;
    SetCustomersServed(served);
    // Both amounts are worked out again from the count rather than added to, so a relaunch arrives
    // at the same numbers.
    currentCoinPayment = shares.CoinsAfter(served);
    currentCashPayment = shares.CashAfter(served);
    SetBalloonText();
    if (served >= maxCustomers) SetToCollect();
}

void SpecialTableBehaviour::SetToCollect() {
    canCollect = true;
    // Stops a timer left by an earlier tap, which would otherwise close the full balloon when its
    // 2 seconds ran out.
    HideBalloon();
    SetBalloonText();
    if (!InDecoration()) balloon->SetActive(true);
    tappyHand->SetActive(true);
    WithdrawSeats();
}

void SpecialTableBehaviour::OnSeatsRegistered() {
    // SetToCollect can run before the seats are registered, and its withdrawal would then not
    // cover them.
    if (canCollect) WithdrawSeats();
}

void SpecialTableBehaviour::WithdrawSeats() const {
    SeatRegistry().ToggleCustomPaths(false, SeatRegistry().SpecialPaths());
}

void SpecialTableBehaviour::OnPointerClick(const PointerEvent&) {
    if (canCollect) {
        CollectPayment();
    } else {
        ShowBalloonOnTap();
    }
}

void SpecialTableBehaviour::ShowBalloonOnTap() {
    // A second tap within 2 seconds ends the first timer, so the balloon gets its full time again.
    HideBalloon();
    Sounds::Play(Sounds::kSwop);
    balloon->SetActive(true);
    closeBalloon = StartRoutine(CloseBalloonAfter(kBalloonSeconds));
}

Routine SpecialTableBehaviour::CloseBalloonAfter(float seconds) {
    co_await Seconds{seconds};
    balloon->SetActive(false);
}

void SpecialTableBehaviour::HideBalloon() {
    closeBalloon.Stop();
    balloon->SetActive(false);
}

void SpecialTableBehaviour::CollectPayment() {
    // The saved count goes to 0 and `canCollect` is cleared before anything is paid, so a further
    // tap only shows the balloon.
    SetCustomersServed(0);
    Sounds::Play(Sounds::kReward);
    canCollect = false;
    tappyHand->SetActive(false);
    HideBalloon();
    currentCoinPayment = 0;
    currentCashPayment = 0;
    SetBalloonText();
    SeatRegistry().ToggleCustomPaths(true, SeatRegistry().SpecialPaths());
    const Ref<CurrencyController> currency = Wallet::Current();
    // Pays the maximums, as the current amounts were set to 0 above for the balloon text.
    currency->AddCurrency(CurrencyType::Cash, maxCashPayment, kCollectParticles, Owner().Position(), "Foreground");
    currency->AddCurrency(CurrencyType::Coins, maxCoinsPayment, kCollectParticles, Owner().Position(), "Foreground");
}

void SpecialTableBehaviour::SetBalloonText() {
    textCoins->SetText(fmt::format("{}/{}", currentCoinPayment, maxCoinsPayment));
    textCash->SetText(fmt::format("{}/{}", currentCashPayment, maxCashPayment));
}

void SpecialTableBehaviour::ToggleBalloonAndInteraction() {
    const bool inDecoration = InDecoration();
    if (col) col->SetEnabled(!inDecoration);
    if (inDecoration) {
        HideBalloon();
    } else if (canCollect) {
        // Only a full balloon returns; one that a tap had opened to show progress stays closed.
        balloon->SetActive(true);
    }
}

void SpecialTableCustomerBehaviour::OnStart() {
    Find();
}

void SpecialTableCustomerBehaviour::Find() {
    if (!controller) controller = GetComponent<CustomerController>();
    if (!queueManager) queueManager = SceneManagers::Get<CustomerManager>()->QueueManager();
    if (!tableBehaviour) tableBehaviour = FindObjectOfType<SpecialTableBehaviour>();
}

Routine SpecialTableCustomerBehaviour::WaitToEat() {
    // Repeated here in case the routine starts before OnStart; whatever is already found is kept.
    Find();
    if (!tableBehaviour) {
        // Without a table to settle with, the guest goes rather than hold the seat.
        Log::Fault("{} sits at a special seat, but the restaurant has no special table", Owner().Name());
        controller->SetMainState(CustomerState::Exit, false);
        co_return;
    }
    co_await Seconds{static_cast<float>(tableBehaviour->CustomersWaitTime())};
    controller->SetMainState(CustomerState::Eating, true);
    // A slow customer leaves by its own timer.
    if (controller->Effect() != CustomerEffect::Slow) StartRoutine(WaitToLeave());
}

Routine SpecialTableCustomerBehaviour::WaitToLeave() {
    co_await Seconds{static_cast<float>(tableBehaviour->CustomersEatTime())};
    controller->SetMainState(CustomerState::Exit, true);
    // The seat is freed before AddPayment, so if this guest meets the quota, the withdrawal of the
    // seats comes last.
    if (controller->Path()) controller->Path()->available = true;
    tableBehaviour->AddPayment();
    SceneManagers::Get<CustomerManager>()->UnlistedCustomerLeft();
}

void BeltFood::Describe(Schema<BeltFood>& s) {
    s.Field("plates", &BeltFood::plates);
}

void BeltFood::OnStart() {
    // There is a single try: if the orders manager or its recipes are not there after the delay,
    // the plates keep the pictures they have.
    CallAfter(kPlatesDelaySeconds, &BeltFood::SetPlates);
}

void BeltFood::SetPlates() {
    const Ref<OrdersManager> orders = SceneManagers::Get<OrdersManager>();
    if (!orders || !orders->Recipes()) return;
    const RecipeList& recipes = orders->Recipes()->PossibleRecipes();
    if (recipes.empty()) return;
    for (const Ref<SpriteRenderer>& plate : plates) {
        // Each plate draws on its own, so dishes can repeat.
        const Ref<Recipe>& recipe = recipes.at(Chance().Range(0, static_cast<int>(recipes.size())));
        if (plate && recipe) plate->sprite = recipe->RecipeSprite();
    }
}
