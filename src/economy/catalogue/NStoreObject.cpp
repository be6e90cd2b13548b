/*
 * Answers what a store lists, at what price and whether it is on offer at a given date. Lookups go
 * to the shared catalogue, while the lists start from the store's own indices. For prices and
 * availability, an object is turned into its position in the store, that position picks its
 * modifiers, and StoreLevelModifier chooses between these and the store-wide ones. Only when
 * neither has an active one does the object itself decide. Overloads that take an index resolve it
 * in the catalogue first, then call the one for objects.
 */
#include "economy/catalogue/NStoreObject.h"

#include "economy/catalogue/TradingManager.h"
#include "engine/base/Log.h"

namespace {

const TradingObject& Catalogue() {
    return TradingManager::tradingObject();
}

int PositionOf(const std::vector<int>& indices, int index) {
    // The first match wins, so an index listed twice uses the modifiers of its first place.
    const auto found = std::ranges::find(indices, index);
    return found == indices.end() ? -1 : static_cast<int>(found - indices.begin());
}

// The product must not be null; callers pass lists from which nulls were erased. A product without
// an item counts as 0 units.
int UnitsOf(const ProductObject* product) {
    const InventoryItemBase* item = product->GetInventoryItem();
    return item ? item->GetUnitsFromSaveManager() : 0;
}

}  // namespace

void NStoreObject::ModifiersContainer::Describe(Schema<ModifiersContainer>& s) {
    s.Field("modifiers", &ModifiersContainer::modifiers);
}

void NStoreObject::ModifiersList::Describe(Schema<ModifiersList>& s) {
    s.Field("arrayModifiers", &ModifiersList::arrayModifiers);
}

void NStoreObject::Describe(Schema<NStoreObject>& s) {
    s.Field("idStore", &NStoreObject::idStore);
    s.Field("storeName", &NStoreObject::storeName);
    s.Field("storeModifier", &NStoreObject::storeModifier);
    s.Field("minNumberOfCheapItems", &NStoreObject::minNumberOfCheapItems);
    s.Field("numberOfShowedItems", &NStoreObject::numberOfShowedItems);
    s.Field("restockTimeInSeconds", &NStoreObject::restockTimeInSeconds);
    // itemIds runs parallel to modifiers.arrayModifiers, and servicesIds to
    // servicesModifiers.arrayModifiers. Insert or remove at the same position in both, or the
    // entries after it take on a neighbour's modifiers.
    s.Field("itemIds", &NStoreObject::itemIds);
    s.Field("servicesIds", &NStoreObject::servicesIds);
    s.Field("modifiers", &NStoreObject::modifiers);
    s.Field("servicesModifiers", &NStoreObject::servicesModifiers);
}

const ProductObject* NStoreObject::GetProduct(int index) const {
    return Catalogue().GetProduct(index);
}

const ServiceObject* NStoreObject::GetService(int index) const {
    return Catalogue().GetService(index);
}

const InventoryItemBase* NStoreObject::GetInventoryItem(const ProductObject* product) const {
    return product ? product->GetInventoryItem() : nullptr;
}

eInventoryType NStoreObject::GetInventoryType(const ProductObject* product) const {
    return product ? product->inventory : eInventoryType::System;
}

int NStoreObject::GetIndexOfProduct(const ProductObject* product) const {
    return Catalogue().GetProductIndex(product);
}

int NStoreObject::GetIndexOfService(const ServiceObject* service) const {
    return Catalogue().GetServiceIndex(service);
}

const ProductObject* NStoreObject::GetProductByInventoryID(eInventoryType type, int id) const {
    return Catalogue().GetProductByInventoryID(type, id);
}

const ProductObject* NStoreObject::GetProductByInventoryID(eInventoryType type, int id, int& index) const {
    return Catalogue().GetProductByInventoryID(type, id, index);
}

const ProductObject* NStoreObject::GetProductByGUID(const Guid& saveManagerId) const {
    return Catalogue().GetProductByGUID(saveManagerId);
}

const ProductObject* NStoreObject::GetProductByGUID(const Guid& saveManagerId, int& index) const {
    return Catalogue().GetProductByGUID(saveManagerId, index);
}

const ProductObject* NStoreObject::GetProductByGUID(std::string_view saveManagerId, int& index) const {
    if (const std::optional<Guid> parsed = Guid::Parse(saveManagerId)) return GetProductByGUID(*parsed, index);
    Log::Error("The ItemId is not a valid Guid");
    // Set here because the Guid overload, which otherwise fills it, isn't reached.
    index = -1;
    return nullptr;
}

const ProductObject* NStoreObject::GetProductByInventoryItem(const InventoryItemBase& item) const {
    return GetProductByGUID(item.SaveManagerId());
}

const ProductObject* NStoreObject::GetProductByName(std::string_view name) const {
    return Catalogue().GetProductByName(name);
}

const ServiceObject* NStoreObject::GetServiceByName(std::string_view name) const {
    return Catalogue().GetServiceByName(name);
}

int NStoreObject::GetInternalIndex(const GenericObject& object) const {
    // Turns a catalogue index into a position: with itemIds {4, 9, 7}, the product of index 7 is
    // at 2.
    if (const auto* product = dynamic_cast<const ProductObject*>(&object)) return PositionOf(itemIds, product->index());
    const auto* service = dynamic_cast<const ServiceObject*>(&object);
    return service ? PositionOf(servicesIds, service->index()) : -1;
}

const NStoreObject::ModifiersList* NStoreObject::GetVaultOfModifiers(const GenericObject& object) const {
    if (dynamic_cast<const ProductObject*>(&object)) return &modifiers;
    return dynamic_cast<const ServiceObject*>(&object) ? &servicesModifiers : nullptr;
}

NStoreObject::ProductList NStoreObject::GetAllProducts() const {
    ProductList products;
    for (const int index : itemIds) products.push_back(GetProduct(index));
    // Indices that the catalogue lacks drop out, so positions in the result can differ from those
    // in itemIds. With {4, 9, 7} and no product 9, product 7 comes at 1 while its modifiers stay
    // at 2; GetInternalIndex gives the position to use for them.
    std::erase(products, nullptr);
    return products;
}

NStoreObject::ServiceList NStoreObject::GetAllServices() const {
    ServiceList services;
    for (const int index : servicesIds) services.push_back(GetService(index));
    std::erase(services, nullptr);
    return services;
}

std::vector<const InventoryItemBase*> NStoreObject::GetAllInventoryItems() const {
    std::vector<const InventoryItemBase*> items;
    items.reserve(itemIds.size());
    for (const int index : itemIds) items.push_back(GetInventoryItem(index));
    std::erase(items, nullptr);
    return items;
}

NStoreObject::ProductList NStoreObject::GetUnlockedProducts() const {
    ProductList products = GetAllProducts();
    std::erase_if(products, [](const ProductObject* product) { return UnitsOf(product) == 0; });
    return products;
}

NStoreObject::ProductList NStoreObject::GetAvailableProducts(DateTime date) const {
    ProductList products = GetAllProducts();
    // Units are checked first, so modifiers are looked up only for products the player has none
    // of.
    std::erase_if(products, [&](const ProductObject* each) { return UnitsOf(each) > 0 || !IsAvailable(*each, date); });
    return products;
}

NStoreObject::ServiceList NStoreObject::GetAvailableServices(DateTime date) const {
    ServiceList services = GetAllServices();
    std::erase_if(services, [&](const ServiceObject* service) { return !IsAvailable(*service, date); });
    return services;
}

// The span points into this store's own vectors, so it holds only while they stay unchanged.
std::span<const NEconomyModifier> NStoreObject::EntryModifiers(const GenericObject& object) const {
    const int position = GetInternalIndex(object);
    if (position < 0) return {};
    // The vault can't be null here: a position of 0 or more means that the object is a product or
    // a service.
    const std::vector<ModifiersContainer>& vault = GetVaultOfModifiers(object)->arrayModifiers;
    // The vault may be shorter than the list of entries; those past its end have no modifiers of
    // their own.
    if (position >= std::ssize(vault)) return {};
    return vault[position].modifiers;
}

const NEconomyModifier* NStoreObject::StoreLevelModifier(const GenericObject& object, DateTime date) const {
    // Being active is what counts, not being available: an active entry modifier that makes the
    // object unavailable still hides a store-wide one that would offer it.
    const NEconomyModifier* ofEntry = LastActive(EntryModifiers(object), date);
    return ofEntry ? ofEntry : LastActive(storeModifier, date);
}

int NStoreObject::EvaluateModifiers(const GenericObject& object, DateTime date) const {
    return LastActivePosition(EntryModifiers(object), date);
}

int NStoreObject::Evaluate(int index, DateTime date, bool isItem) const {
    const GenericObject* object = Catalogue().GetObject(index, isItem);
    // Here -1 stands for an unknown index as well as for no active modifier.
    return object ? EvaluateModifiers(*object, date) : -1;
}

const NEconomyModifier* NStoreObject::GetModifier(const GenericObject& object, DateTime date) const {
    const NEconomyModifier* modifier = StoreLevelModifier(object, date);
    return modifier ? modifier : object.GetModifier(date);
}

const NEconomyModifier* NStoreObject::GetModifier(int index, DateTime date, bool isItem) const {
    const GenericObject* object = Catalogue().GetObject(index, isItem);
    return object ? GetModifier(*object, date) : nullptr;
}

Amounts NStoreObject::GetPrice(const GenericObject& object, DateTime date) const {
    if (const NEconomyModifier* modifier = StoreLevelModifier(object, date)) {
        // Works from the base costs, so the object's own modifiers have no part in the price once
        // a store-level one is active.
        return modifier->available ? modifier->GetPrices(object.costAmmounts) : object.costAmmounts;
    }
    return object.isAvailable(date) ? object.GetPurchasePrices(date) : object.costAmmounts;
}

Amounts NStoreObject::getPrice(int index, DateTime date, bool isItem) const {
    const GenericObject* object = Catalogue().GetObject(index, isItem);
    return object ? GetPrice(*object, date) : Amounts();
}

bool NStoreObject::IsAvailable(const GenericObject& object, DateTime date) const {
    // No modifier can override this flag. Once it is true, an active store-level modifier
    // outweighs object.isAvailable both ways: it can offer what the object would withhold, and
    // withhold what it would offer.
    if (!object.available) return false;
    const NEconomyModifier* modifier = StoreLevelModifier(object, date);
    return modifier ? modifier->available : object.isAvailable(date);
}

bool NStoreObject::IsAvailable(int index, DateTime date, bool isItem) const {
    const GenericObject* object = Catalogue().GetObject(index, isItem);
    return object && IsAvailable(*object, date);
}

std::string NStoreObject::StorePref(int prefsKey) {
    // Key 3 gives "StoreReload_3". Stores with the same idStore share one preference, and a
    // changed format no longer finds values saved under the old one.
    return fmt::format("StoreReload_{}", prefsKey);
}
