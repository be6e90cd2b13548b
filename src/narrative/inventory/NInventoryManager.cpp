/*
 * Answers lookups by inventory type from two separate sources: the static calls go to the
 * economy's records, the member calls to a map of components built on creation.
 */
#include "narrative/inventory/NInventoryManager.h"

#include "economy/inventory/InventoriesRecord.h"
#include "narrative/inventory/NInventoryControllerBase.h"

void NInventoryManager::Describe(Schema<NInventoryManager>& s) {
    s.Field("inventories", &NInventoryManager::inventories);
}

void NInventoryManager::Refresh() {
    InventoriesRecord::MakeDictionary();
}

Ref<InventoryRecordBase> NInventoryManager::GetInventoryFromType(eInventoryType type) {
    return InventoriesRecord::GetInventoryDictionary(type);
}

void NInventoryManager::OnCreate() {
    for (const Ref<NInventoryControllerBase>& inventory : inventories) {
        // Empty slots are skipped, and try_emplace leaves an earlier entry of the same type as it
        // is.
        if (inventory) inventoryTypes.try_emplace(inventory->InventoryType(), inventory);
    }
}

Ref<NInventoryControllerBase> NInventoryManager::GetInventory(eInventoryType type) const {
    const auto found = inventoryTypes.find(type);
    return found == inventoryTypes.end() ? nullptr : found->second;
}
