/*
 * Works out prices and availability of catalogue entries and moves the player's balances.
 * `Currencies` chooses the list that balances are read from and written to, and amounts are
 * matched to it by position, so order and length must agree. Buying is left to the store, while
 * `SellItem` does the whole sale itself. A service takes effect through an `OnTrade` handler that
 * is created from its type name.
 */
#include "economy/catalogue/GenericObject.h"

#include "economy/catalogue/OnTrade.h"
#include "economy/catalogue/TradingManager.h"
#include "economy/inventory/InventoriesRecord.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Registry.h"
#include "engine/render/Sprite.h"
#include "save/SaveManager.h"

void GenericObject::Describe(Schema<GenericObject>& s) {
    s.Field("available", &GenericObject::available);
    s.Field("costAmmounts", &GenericObject::costAmmounts);
    s.Field("defaultCurrency", &GenericObject::defaultCurrency);
    s.Field("costCurrencies", &GenericObject::costCurrencies);
    s.Field("modifiers", &GenericObject::modifiers);
    s.Field("nameKey", &GenericObject::nameKey).Names("string");
    s.Field("descriptionKey", &GenericObject::descriptionKey);
}

int GenericObject::costAmmount() const {
    return TruncateAmount(costAmmounts.at(0));
}

// Replaces only the first of the entry's own currencies. While `defaultCurrency` is set,
// `Currencies` still returns the catalogue's list.
void GenericObject::SetCurrency(std::string_view variableGuid) {
    costCurrencies.at(0) = NCurrency(SaveManager::GetPersistentVariableBase(variableGuid));
}

const std::vector<NCurrency>& GenericObject::Currencies() const {
    return defaultCurrency ? TradingManager::GetDefaultCurrencies() : costCurrencies;
}

Amounts GenericObject::CurrencyValues() const {
    Amounts balances;
    for (const NCurrency& each : Currencies()) balances.push_back(each.GetValue());
    return balances;
}

void GenericObject::SetCurrencyValues(const Amounts& balances) const {
    const std::vector<NCurrency>& currencies = Currencies();
    // Tested before the first write, so a list that is too short changes no balance. Surplus
    // balances are ignored.
    if (balances.size() < currencies.size()) throw std::invalid_argument("expected a balance for each currency");
    for (std::size_t i = 0; i < currencies.size(); ++i) currencies[i].SetValue(balances[i]);
}

// No amounts at all is a misfit too, even when there are no currencies either.
bool GenericObject::FitsCurrencies(const Amounts& amounts) const {
    const std::vector<NCurrency>& currencies = Currencies();
    return !amounts.empty() && amounts.size() == currencies.size() &&
           std::ranges::all_of(currencies, &NCurrency::Exists);
}

// `available` set to false outranks every modifier. Otherwise the first active modifier decides,
// and with none active the entry is available.
bool GenericObject::isAvailable(DateTime date) const {
    if (!available) return false;
    const auto first = std::ranges::find_if(modifiers, [&](const auto& modifier) { return modifier.Evaluate(date); });
    return first == modifiers.end() || first->available;
}

Amounts GenericObject::GetPurchasePrices(DateTime date) const {
    const NEconomyModifier* modifier = GetModifier(date);
    // The modifier works from the base costs, so the prices of several active modifiers do not
    // build on each other.
    return modifier ? modifier->GetPrices(costAmmounts) : costAmmounts;
}

Amounts GenericObject::GetPurchasePrices(const NStoreObject& store, DateTime date) const {
    return store.GetPrice(*this, date);
}

bool GenericObject::TryBuy(const NStoreObject& store, int quantity) const {
    return store.TryBuy(*this, quantity);
}

void ProductObject::Describe(Schema<ProductObject>& s) {
    s.Extends<GenericObject>();
    s.Field("inventory", &ProductObject::inventory);
    s.Field("inventoryId", &ProductObject::inventoryId);
    s.Field("sellAmmounts", &ProductObject::sellAmmounts);
    s.Field("isRenewable", &ProductObject::isRenewable);
}

const InventoryItemBase* ProductObject::GetInventoryItem() const {
    return InventoriesRecord::GetItemFromInventoryTypeAndId(inventory, inventoryId);
}

std::string ProductObject::name() const {
    const InventoryItemBase* item = GetInventoryItem();
    // `currname` wins when set. Without it and without an item, the result is the empty
    // `currname`.
    return currname.empty() && item ? item->objectName : currname;
}

Ref<Sprite> ProductObject::sprite() const {
    const InventoryItemBase* item = GetInventoryItem();
    return item ? item->sprite : nullptr;
}

int ProductObject::index() const {
    return TradingManager::GetProductIndex(this);
}

// A wrongly set up product is logged, while a negative amount or too few units just return false.
// An amount of 0 succeeds and leaves units and balances as they were.
bool ProductObject::SellItem(int amount) const {
    const InventoryItemBase* item = GetInventoryItem();
    if (!item || !FitsCurrencies(sellAmmounts)) {
        Log::Fault("product {} cannot be sold: it lacks its item, or a currency for each sale price", index());
        return false;
    }
    if (amount < 0 || item->GetUnitsFromSaveManager() < amount) return false;

    // Read before the units go, as a balance may be unreadable.
    Amounts balances = CurrencyValues();
    // `FitsCurrencies` has made sure that there is a sale price for each balance. Selling 4 units
    // at 3 raises a balance of 10 to 22.
    for (std::size_t i = 0; i < balances.size(); ++i) balances[i] += sellAmmounts[i] * amount;
    SetCurrencyValues(balances);
    item->AddPersistent(-amount);
    return true;
}

void ServiceObject::Describe(Schema<ServiceObject>& s) {
    s.Extends<GenericObject>();
    s.Field("name", &ServiceObject::name).Required();
    s.Field("sprite", &ServiceObject::sprite);
    s.Field("classToExcecute", &ServiceObject::classToExcecute);
}

int ServiceObject::index() const {
    return TradingManager::GetServiceIndex(this);
}

bool ServiceObject::NamesHandler() const {
    return !classToExcecute.empty() && classToExcecute != "<none>";
}

// A service that names no handler is bought without further effect, but a name that leads to no
// `OnTrade` throws. Each call creates its own handler, which is gone when the call ends, so a
// handler cannot keep state between purchases.
void ServiceObject::excecuteBuyClass(const NStoreObject& store, const Amounts& costs,
                                     const std::vector<NCurrency>& currencies) const {
    if (!NamesHandler()) return;
    const std::unique_ptr<OnTrade> handler = OnTrade::Create(classToExcecute);
    if (!handler) throw std::runtime_error(fmt::format("there is no service handler \"{}\"", classToExcecute));
    handler->OnBuyService(*this, store, costs, currencies);
}

std::unique_ptr<OnTrade> OnTrade::Create(std::string_view typeName) {
    const TypeInfo* type = Assets().Types().FindType(typeName);
    std::unique_ptr<Object> object = type ? type->Create() : nullptr;
    // An unknown type and one that is no `OnTrade` both end here, with `object` still the owner
    // and freeing what was created. Ownership is released only once the cast is known to succeed.
    if (!dynamic_cast<OnTrade*>(object.get())) return nullptr;
    return std::unique_ptr<OnTrade>(static_cast<OnTrade*>(object.release()));
}
