/*
 * Looks up catalogue entries by index, item id, name or GUID, and works out which currency they
 * cost. Products and indexProducts run in parallel, as do Services and indexServices: a catalogue
 * index is a value in the second list, and its position there finds the entry in the first.
 * Lookups by GUID go through the inventory item to its type and id, then to the product. Results
 * are pointers into the vectors, so they hold only while those aren't changed.
 */
#include "economy/catalogue/TradingObject.h"

#include "economy/catalogue/NStoreObject.h"
#include "economy/inventory/InventoriesRecord.h"
#include "engine/base/Log.h"

namespace {

template <class Entry>
const Entry* EntryAt(const std::vector<Entry>& entries, const std::vector<int>& indices, int index) {
    // With indices {10, 12, 15}, index 12 is found at position 1 and gives entries[1]. An index
    // whose position lies past the last entry gives null.
    const auto found = std::ranges::find(indices, index);
    const auto position = found - indices.begin();
    return found != indices.end() && position < std::ssize(entries) ? &entries[position] : nullptr;
}

template <class Entry>
int IndexOf(const std::vector<Entry>& entries, const std::vector<int>& indices, const Entry* entry) {
    for (std::size_t i = 0; i < std::min(entries.size(), indices.size()); ++i) {
        // Compares addresses, so a copy of an entry gives -1, as does null.
        if (&entries[i] == entry) return indices[i];
    }
    return -1;
}

template <class Entry>
std::vector<const Entry*> AvailableAmong(const std::vector<Entry>& entries, DateTime date) {
    std::vector<const Entry*> available;
    for (const Entry& entry : entries) {
        // Asks the entry itself; no store's modifiers are taken into account.
        if (entry.isAvailable(date)) available.push_back(&entry);
    }
    return available;
}

}  // namespace

void TradingObject::Describe(Schema<TradingObject>& s) {
    s.Field("version", &TradingObject::version);
    s.Field("Products", &TradingObject::Products);
    s.Field("indexProducts", &TradingObject::indexProducts);
    s.Field("Services", &TradingObject::Services);
    s.Field("indexServices", &TradingObject::indexServices);
    s.Field("defualtCurrencies", &TradingObject::defualtCurrencies);
}

const ProductObject* TradingObject::GetProduct(int index) const {
    return EntryAt(Products, indexProducts, index);
}

const ServiceObject* TradingObject::GetService(int index) const {
    return EntryAt(Services, indexServices, index);
}

const GenericObject* TradingObject::GetObject(int index, bool isProduct) const {
    // Two returns, since pointers to the two sibling types have no common type for a conditional
    // expression.
    if (isProduct) return GetProduct(index);
    return GetService(index);
}

int TradingObject::GetProductIndex(const ProductObject* product) const {
    return IndexOf(Products, indexProducts, product);
}

int TradingObject::GetServiceIndex(const ServiceObject* service) const {
    return IndexOf(Services, indexServices, service);
}

const ProductObject* TradingObject::GetProductByInventoryID(eInventoryType type, int id) const {
    // Fills the map on the first call only, so Products must be complete by then; a product added
    // later isn't found.
    if (!std::exchange(productsIndexed, true)) {
        for (std::size_t i = 0; i < Products.size(); ++i) {
            // The stored value is a position in Products, not a catalogue index.
            idToIndex.emplace(std::pair(Products[i].inventory, Products[i].inventoryId), i);
        }
    }
    const auto found = idToIndex.find({type, id});
    return found == idToIndex.end() ? nullptr : &Products[found->second];
}

const ProductObject* TradingObject::GetProductByInventoryID(eInventoryType type, int id, int& index) const {
    const ProductObject* product = GetProductByInventoryID(type, id);
    // Searched for separately because the map doesn't hold it. No product gives -1, and so does a
    // product with no counterpart in indexProducts.
    index = GetProductIndex(product);
    return product;
}

const ProductObject* TradingObject::GetProductByName(std::string_view name) const {
    for (const ProductObject& product : Products) {
        const InventoryItemBase* item = product.GetInventoryItem();
        // Matches the item's name, so a product whose item isn't found is passed over. The first
        // match in catalogue order wins.
        if (item && item->objectName == name) return &product;
    }
    return nullptr;
}

const ProductObject* TradingObject::GetProductByName(std::string_view name, int& index) const {
    const ProductObject* product = GetProductByName(name);
    // Only this overload warns; the one without `index` gives null silently.
    if (!product) Log::Warning("The product {} dont exist", name);
    index = GetProductIndex(product);
    return product;
}

const ProductObject* TradingObject::GetProductByGUID(const Guid& saveManagerId) const {
    const InventoryItemBase* item = InventoriesRecord::GetItemFromGUID(saveManagerId);
    // Products are keyed by type and id, so the GUID must first lead to an item. Null means either
    // no such item or no product for it.
    return item ? GetProductByInventoryID(item->type, item->id) : nullptr;
}

const ProductObject* TradingObject::GetProductByGUID(const Guid& saveManagerId, int& index) const {
    const ProductObject* product = GetProductByGUID(saveManagerId);
    index = GetProductIndex(product);
    return product;
}

const ServiceObject* TradingObject::GetServiceByName(std::string_view name) const {
    // A service has a name of its own, so no item is involved. The first match wins.
    const auto found = std::ranges::find(Services, name, &ServiceObject::name);
    return found == Services.end() ? nullptr : &*found;
}

const ServiceObject* TradingObject::GetServiceByName(std::string_view name, int& index) const {
    const ServiceObject* service = GetServiceByName(name);
    index = GetServiceIndex(service);
    return service;
}

Amounts TradingObject::GetPrice(const NStoreObject& store, const GenericObject& object, DateTime date) const {
    return store.GetPrice(object, date);
}

Amounts TradingObject::GetProductPrice(int index, DateTime date) const {
    const ProductObject* product = GetProduct(index);
    // An unknown index gives empty amounts rather than a price of 0.
    return product ? GetPrice(*product, date) : Amounts();
}

Amounts TradingObject::GetServicePrice(int index, DateTime date) const {
    const ServiceObject* service = GetService(index);
    return service ? GetPrice(*service, date) : Amounts();
}

std::vector<const ProductObject*> TradingObject::GetAvailableProducts(DateTime date) const {
    return AvailableAmong(Products, date);
}

std::vector<const ServiceObject*> TradingObject::GetAvailableServices(DateTime date) const {
    return AvailableAmong(Services, date);
}

Guid TradingObject::FirstDefaultCurrency() const {
    // Gives the empty GUID when there are no defaults; callers must expect it.
    return defualtCurrencies.empty() ? Guid() : defualtCurrencies.front().GetGuid();
}

Guid TradingObject::GetCurrency(int index, bool isProduct) const {
    const GenericObject* object = GetObject(index, isProduct);
    // The object's own list counts only if it isn't marked as using the defaults and isn't empty.
    const bool hasOwn = object && !object->defaultCurrency && !object->costCurrencies.empty();
    // Just the first currency is looked at, even when the object costs several.
    const Guid own = hasOwn ? object->costCurrencies.front().GetGuid() : Guid();
    // Falls back a second time when the object's own currency gives the empty GUID, as text that
    // isn't a GUID does.
    return own.IsEmpty() ? FirstDefaultCurrency() : own;
}

const std::vector<NCurrency>& TradingObject::GetCurrencies(const GenericObject* object) const {
    // Null gives the defaults, so an unknown index in the overload below does too, not an empty
    // list.
    return object ? object->Currencies() : defualtCurrencies;
}

const std::vector<NCurrency>& TradingObject::GetCurrencies(int index, bool isProduct) const {
    return GetCurrencies(GetObject(index, isProduct));
}
