#pragma once

#include "engine/assets/ContentName.h"
#include "restaurant/customers/CustomerKinds.h"
#include "restaurant/tables/CollectCurrency.h"

class Recipe;

/// Takes what customers leave behind on a table: their money, and perhaps dirt. It stands above the table's seats.
class TableBehaviourAfterLeaving : public Component {
public:
    static inline const ContentName kMoneyPool{"pool", "coins"};

    static void Describe(Schema<TableBehaviourAfterLeaving>& s);
    /// What the reward table says for the recipe at its level.
    static int GetRecipeValue(const Recipe& recipe);

    /// A second customer's payment joins the money that still lies there.
    virtual void LeaveMoneyOnTable(const SeatRef& path, CurrencyType currencyType, Ref<Recipe> customerOrder);
    /// The seat's customer was sent away at once, and what they left here is worth nothing.
    void ResetPayment(const SeatRef& seat);
    void OnMoneyCollected(const CustomerTableCurrency& collected);

    void SetInitialTableEffect(CustomerEffect effect);
    /// A seat was freed, so any dirt can now be cleaned, and must be.
    void SetEffectAfterTableIsEmpty();

    bool isDirty = false;

protected:
    void LeaveNewMoney(Vec2 position, const SeatRef& path, CurrencyType currency, Ref<Recipe> order);

private:
    static int GetCustomerPayment(const CustomerTableCurrency& money, CurrencyType currency, Ref<Recipe> order);
    static Payment Bill(const CustomerTableCurrency& money, const SeatRef& path, CurrencyType currency,
                        Ref<Recipe> order);

    /// Where the money is put; the object's own origin when data gives none.
    Ref<GameObject> moneyPosition;
    std::vector<Ref<CustomerTableCurrency>> moneyLying;
};

/// Where the money of one stool of the main bar is put.
struct BarPath {
    static void Describe(Schema<BarPath>& s);

    Ref<PathToTable> path;
    Ref<GameObject> tipsPosition;
};

/// At the main bar, each stool has money of its own.
class MainBarBehaviourAfterLeaving : public TableBehaviourAfterLeaving {
public:
    static void Describe(Schema<MainBarBehaviourAfterLeaving>& s);

    void LeaveMoneyOnTable(const SeatRef& path, CurrencyType currencyType, Ref<Recipe> customerOrder) override;

private:
    std::vector<BarPath> barPaths;
};
