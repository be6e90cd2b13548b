/*
 * Turns a customer's departure into money lying on the table, and into dirt where the effect asks
 * for it. LeaveMoneyOnTable either adds a payment to money that still has room or has
 * LeaveNewMoney spawn more from the pool; on both ways Bill works out the amount. The list
 * moneyLying links the steps: new money is appended, ResetPayment goes through it, and
 * OnMoneyCollected takes the collected money out. The main bar replaces only the first choice: it
 * goes straight to LeaveNewMoney with the stool's own position, so payments are not joined there.
 */
#include "restaurant/tables/TableBehaviourAfterLeaving.h"

#include "core/hub/SceneManagers.h"
#include "economy/catalogue/GenericObject.h"
#include "economy/catalogue/NStoreObject.h"
#include "kitchen/balance/BalanceTables.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/recipes/RecipeManager.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/seats/PathToTable.h"
#include "restaurant/tables/DirtyTable.h"
#include "restaurant/tables/ScrapsManager.h"
#include "ui/hud/HudFace.h"

void TableBehaviourAfterLeaving::Describe(Schema<TableBehaviourAfterLeaving>& s) {
    s.Field("moneyPosition", &TableBehaviourAfterLeaving::moneyPosition);
}

// The reward row is keyed by the product's descriptionKey, or by the recipe's asset name when the
// store knows no product for its GUID. A row or level without a reward counts as 0.
int TableBehaviourAfterLeaving::GetRecipeValue(const Recipe& recipe) {
    const RecipeManager& recipes = *SceneManagers::Get<OrdersManager>()->Recipes();
    const ProductObject* product =
        recipes.CurrentRecipes()->Store()->GetProductByGUID(recipe.InventoryVar().IdVariable());
    const std::string row = product ? product->descriptionKey : recipe.AssetName();
    return static_cast<int>(recipes.RecipesRewards()->AtLevel(row, recipe.RecipeLevel()).value_or(0));
}

// An order that is not a side, paid in coins, is worth its recipe value and returns before the HUD
// is asked. Anything else takes the amount that the money draws, doubled while DoublePaymentOn
// holds: 5 becomes 10, and stays 5 when there is no HUD.
int TableBehaviourAfterLeaving::GetCustomerPayment(const CustomerTableCurrency& money, CurrencyType currency,
                                                   Ref<Recipe> order) {
    if (currency == CurrencyType::Coins && order && !order->IsSide()) return GetRecipeValue(*order);
    const HudFace* hud = HudFace::Current();
    return money.DrawAmount(currency) * (hud && hud->DoublePaymentOn() ? 2 : 1);
}

// The discount comes last, so it works on the amount after any doubling.
Payment TableBehaviourAfterLeaving::Bill(const CustomerTableCurrency& money, const SeatRef& path, CurrencyType currency,
                                         Ref<Recipe> order) {
    return {path, currency,
            SceneManagers::Get<IdleManager>()->Scraps()->Discount(GetCustomerPayment(money, currency, order))};
}

void TableBehaviourAfterLeaving::LeaveMoneyOnTable(const SeatRef& path, CurrencyType currencyType,
                                                   Ref<Recipe> customerOrder) {
    // Empty references in the list are passed over, and the earliest money with room wins.
    const auto open = std::ranges::find_if(moneyLying, [](const auto& money) { return money && money->HasRoom(); });
    if (open == moneyLying.end()) {
        LeaveNewMoney((moneyPosition ? *moneyPosition : Owner()).Position(), path, currencyType, customerOrder);
    } else {
        (*open)->AddSecondPayment(Bill(**open, path, currencyType, customerOrder));
    }
}

void TableBehaviourAfterLeaving::LeaveNewMoney(Vec2 position, const SeatRef& path, CurrencyType currency,
                                               Ref<Recipe> order) {
    const auto money = GOPooler::Instance()->SpawnFromPool(kMoneyPool, position)->GetComponent<CustomerTableCurrency>();
    // A negative x scale mirrors the money for a path on the right.
    money->Owner().SetLocalScale({path->component->PathIsRight() ? -1 : 1, 1});
    // Bill needs the spawned money, because the amount may be drawn from it; the spawn therefore
    // has to come first.
    money->LeaveOn(this, Bill(*money, path, currency, order));
    moneyLying.push_back(money);
}

void TableBehaviourAfterLeaving::ResetPayment(const SeatRef& seat) {
    // One money object can hold payments from two seats, so it stays in the list and is told only
    // which seat to forget.
    for (const Ref<CustomerTableCurrency>& money : moneyLying) {
        if (money) money->ForgetSeat(seat);
    }
}

void TableBehaviourAfterLeaving::OnMoneyCollected(const CustomerTableCurrency& collected) {
    // Matched by address, not by amount or seat. Money that is not in the list changes nothing.
    std::erase(moneyLying, &collected);
}

void TableBehaviourAfterLeaving::SetInitialTableEffect(CustomerEffect effect) {
    const Ref<DirtyTable> dirtyTable = GetComponent<DirtyTable>();
    // isDirty is set here only when the component exists; SetEffectAfterTableIsEmpty relies on
    // that and uses DirtyTable without a check.
    if (effect != CustomerEffect::Dirty || !dirtyTable) return;
    isDirty = true;
    dirtyTable->SetInitialDirt();
}

void TableBehaviourAfterLeaving::SetEffectAfterTableIsEmpty() {
    if (isDirty) GetComponent<DirtyTable>()->EnableDirtBehaviour();
}

void BarPath::Describe(Schema<BarPath>& s) {
    s.Field("path", &BarPath::path).Required();
    s.Field("tipsPosition", &BarPath::tipsPosition).Required();
}

void MainBarBehaviourAfterLeaving::Describe(Schema<MainBarBehaviourAfterLeaving>& s) {
    s.Field("barPaths", &MainBarBehaviourAfterLeaving::barPaths).Required();
}

void MainBarBehaviourAfterLeaving::LeaveMoneyOnTable(const SeatRef& path, CurrencyType currencyType,
                                                     Ref<Recipe> customerOrder) {
    const auto stool = std::ranges::find(barPaths, path->component, &BarPath::path);
    if (stool == barPaths.end()) Log::Error("Main Bar Tips Points not correctly assigned");
    // A stool missing from barPaths is logged, but its customer still pays: the money then lies at
    // (0, 0).
    LeaveNewMoney(stool == barPaths.end() ? Vec2(0) : stool->tipsPosition->Position(), path, currencyType,
                  customerOrder);
}
