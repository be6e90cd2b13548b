#pragma once

#include "economy/catalogue/NCurrency.h"
#include "economy/inventory/InventoryItemBase.h"
#include "economy/modifiers/NEconomyModifier.h"

class NStoreObject;

/// Something with a price in the catalogue. Loaded ones last as long as the app.
struct GenericObject {
    static void Describe(Schema<GenericObject>& s);

    virtual ~GenericObject() = default;

    /// The first base cost, truncated.
    int costAmmount() const;
    /// The GUID text of the first own currency.
    std::string currency() const { return costCurrencies.at(0).GetGuid().ToString(); }
    void SetCurrency(std::string_view variableGuid);
    virtual void InitilizeCurrencies(const VariableBase* variable) { costCurrencies = {NCurrency(variable)}; }

    /// The catalogue's default currencies, or its own.
    const std::vector<NCurrency>& Currencies() const;
    /// The player's balance in each of them.
    Amounts CurrencyValues() const;
    void SetCurrencyValues(const Amounts& balances) const;
    /// Whether there is one amount for each of them, and each of them exists.
    bool FitsCurrencies(const Amounts& amounts) const;
    /// Takes a currency, an inventory item or a variable; see `FindCurrency`.
    int findCostCurrency(const auto& wanted) const { return FindCurrency(costCurrencies, wanted); }

    // Of its own modifiers, the first active one decides availability and the last active one the price.

    int EvaluateModifiers(DateTime date) const { return LastActivePosition(modifiers, date); }
    const NEconomyModifier* GetModifier(DateTime date) const { return LastActive(modifiers, date); }
    bool isAvailable(DateTime date) const;
    Amounts GetPurchasePrices(DateTime date) const;
    int GetPurchasePrice(DateTime date) const { return TruncateAmount(GetPurchasePrices(date).at(0)); }

    Amounts GetPurchasePrices(const NStoreObject& store, DateTime date) const;
    bool TryBuy(const NStoreObject& store, int quantity) const;

    /// False takes it off sale everywhere.
    bool available = true;
    Amounts costAmmounts{0};
    bool defaultCurrency = true;
    std::vector<NCurrency> costCurrencies{NCurrency()};
    std::vector<NEconomyModifier> modifiers;
    std::string nameKey;
    std::string descriptionKey;
};

/// An inventory item on sale.
struct ProductObject : GenericObject {
    static void Describe(Schema<ProductObject>& s);

    ProductObject() = default;
    ProductObject(eInventoryType inventory, int inventoryId) : inventory(inventory), inventoryId(inventoryId) {}

    /// Null when the inventory lacks it; the name and sprite are then empty.
    const InventoryItemBase* GetInventoryItem() const;
    std::string name() const;
    Ref<Sprite> sprite() const;
    /// The catalogue index; -1 for a product that is not the catalogue's own.
    int index() const;

    int sellAmmount() const { return TruncateAmount(sellAmmounts.at(0)); }
    int GetSalePrice(DateTime /*date*/) const { return sellAmmount(); }
    const Amounts& GetSalesPrices(DateTime /*date*/) const { return sellAmmounts; }
    /// Turns units into the cost currencies. False, with nothing changed, when the player has too few.
    bool SellItem(int amount) const;

    eInventoryType inventory = eInventoryType::System;
    int inventoryId = 0;
    Amounts sellAmmounts{0};
    /// The random store may offer it again once it is owned.
    bool isRenewable = false;
    /// Shown in place of the item's name, when set.
    std::string currname;
};

/// Something that is bought for its effect, which an `OnTrade` brings about.
struct ServiceObject : GenericObject {
    static void Describe(Schema<ServiceObject>& s);

    int index() const;
    /// False for an empty `classToExcecute`, and for "<none>".
    bool NamesHandler() const;
    void excecuteBuyClass(const NStoreObject& store, const Amounts& costs,
                          const std::vector<NCurrency>& currencies) const;

    std::string name;
    Ref<Sprite> sprite;
    std::string classToExcecute;
};
