/*
 * Finds inventories and their items by type, id, GUID or name. The records are loaded from one
 * folder into a list on first need, and two maps are built from that list, one from type to
 * inventory and one from GUID to item. All three are kept per app and reused until a caller forces
 * a rebuild, which renews only the one asked for.
 */
#include "economy/inventory/InventoriesRecord.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/assets/AssetStore.h"
#include "engine/object/AppState.h"

namespace {

PerApp<InventoriesRecord::InventoryList> inventoryList;
PerApp<std::map<eInventoryType, Ref<InventoryRecordBase>>> inventories;
// Points into the records' own items, so an entry holds only while its record keeps them in place.
PerApp<std::unordered_map<Guid, const InventoryItemBase*>> items;

}  // namespace

std::string InventoryDefinitions::GetInventoryName(std::string_view name) {
    return fmt::format("Inventory_{}", name);
}

std::string InventoryDefinitions::GetInventoryPath(std::string_view name) {
    return fmt::format("{}/{}", kFolder, GetInventoryName(name));
}

std::string InventoryDefinitions::InventoriesAssetRoute() {
    return fmt::format("{}/{}", kFolder, kRegistryName);
}

void InventoriesRecord::Describe(Schema<InventoriesRecord>& s) {
    s.Field("inventoryNames", &InventoriesRecord::inventoryNames);
}

const InventoriesRecord::InventoryList* InventoriesRecord::RefreshData(bool force) {
    if (force || inventoryList->empty()) {
        InventoryList found = Assets().LoadAll<InventoryRecordBase>(InventoryDefinitions::kFolder);
        // A load that finds nothing leaves the earlier list as it was and reports null.
        if (found.empty()) return nullptr;
        *inventoryList = std::move(found);
    }
    return &*inventoryList;
}

const InventoriesRecord::InventoryList& InventoriesRecord::GetInventoryList() {
    // The result can be ignored: if nothing loads, the caller gets an empty list, never a null
    // one.
    RefreshData();
    return *inventoryList;
}

std::vector<std::string> InventoriesRecord::GetAllInventoryNames() {
    std::vector<std::string> names;
    // Forced, so that the names reflect the folder as it is now and not the kept list.
    if (!RefreshData(true)) return names;
    for (const Ref<InventoryRecordBase>& inventory : *inventoryList) names.push_back(inventory->AssetName());
    return names;
}

void InventoriesRecord::MakeDictionary(bool force) {
    if (!force && !inventories->empty()) return;
    inventories->clear();
    for (const Ref<InventoryRecordBase>& inventory : GetInventoryList()) {
        // `emplace` keeps the first entry, so of two inventories of one type the earlier in the
        // list wins.
        inventories->emplace(inventory->InventoryType(), inventory);
    }
}

void InventoriesRecord::MakeGUIDDictionary(bool force) {
    if (!force && !items->empty()) return;
    items->clear();
    for (const Ref<InventoryRecordBase>& inventory : GetInventoryList()) {
        // The map takes addresses, which is why the loop goes by reference; a copy would be gone
        // after its turn. Of two items with one GUID the first stays.
        for (const InventoryItemBase& item : inventory->InventoryObjects()) items->emplace(item.SaveManagerId(), &item);
    }
}

Ref<InventoryRecordBase> InventoriesRecord::GetInventoryDictionary(eInventoryType type) {
    MakeDictionary();
    const auto found = inventories->find(type);
    return found == inventories->end() ? nullptr : found->second;
}

const InventoryItemBase* InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType type, int id) {
    const Ref<InventoryRecordBase> inventory = GetInventoryDictionary(type);
    // Null covers both an unknown type and an id that the inventory does not have.
    return inventory ? inventory->GetItemById(id) : nullptr;
}

const InventoryItemBase* InventoriesRecord::GetItemFromGUID(const Guid& saveManagerId) {
    MakeGUIDDictionary();
    const auto found = items->find(saveManagerId);
    return found == items->end() ? nullptr : found->second;
}

// Asks the inventories in list order, so a name used in two of them gives the item of the first.
const InventoryItemBase* InventoriesRecord::GetItemFromName(std::string_view objectName) {
    for (const Ref<InventoryRecordBase>& inventory : GetInventoryList()) {
        if (const InventoryItemBase* item = inventory->GetItemByName(objectName)) return item;
    }
    return nullptr;
}

int InventoriesRecord::GetLastItemIdFromInventory(eInventoryType type) {
    const Ref<InventoryRecordBase> inventory = GetInventoryDictionary(type);
    // Takes the id of the last item in order, which need not be the highest: ids 5, 9, 7 give 7.
    // The count is checked first because `back` needs at least one item; an unknown type or an
    // empty inventory gives 0.
    return inventory && inventory->GetTotalItems() > 0 ? inventory->InventoryObjects().back().id : 0;
}
