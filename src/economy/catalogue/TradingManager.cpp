/*
 * Loads the catalogue and the stores together on first use and hands out the shared copies. A null
 * catalogue is the one sign that loading is still due, for the stores as well.
 */
#include "economy/catalogue/TradingManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/object/AppState.h"

namespace {

PerApp<Ref<TradingObject>> catalogue;
PerApp<TradingObject> emptyCatalogue;
PerApp<std::vector<Ref<NStoreObject>>> stores;

}  // namespace

const TradingObject& TradingManager::tradingObject() {
    if (!*catalogue) InitializeTrading();
    // Tested again because loading may have failed.
    return *catalogue ? **catalogue : *emptyCatalogue;
}

void TradingManager::SetTradingObject(Ref<TradingObject> replacement) {
    // Loads the stores before the replacement goes in. Otherwise the catalogue would no longer be
    // null, Stores() would skip loading, and the list would stay empty.
    if (!*catalogue) InitializeTrading();
    *catalogue = replacement;
}

void TradingManager::InitializeTrading() {
    *catalogue = Assets().Load<TradingObject>(kCataloguePath);
    *stores = Assets().LoadAll<NStoreObject>(kStoresFolder);
    if (!*catalogue) Log::Error("The trading file don't exist!");
}

const std::vector<Ref<NStoreObject>>& TradingManager::Stores() {
    if (!*catalogue) InitializeTrading();
    return *stores;
}

Ref<NStoreObject> TradingManager::GetStore(int index) {
    const std::vector<Ref<NStoreObject>>& all = Stores();
    // The index is a place in the loaded list, not an idStore.
    return index >= 0 && index < std::ssize(all) ? all[index] : nullptr;
}

int TradingManager::GetStoreIndex(std::string_view name) {
    const std::vector<Ref<NStoreObject>>& all = Stores();
    const auto found = std::ranges::find(all, name, &NStoreObject::storeName);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}
