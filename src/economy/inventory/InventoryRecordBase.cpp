/*
 * Answers questions about one inventory by scanning its item vector from the front on each call,
 * with no index to keep up to date. The list queries share ItemsWhere and differ only in their
 * test. Those that depend on ownership read the units from the save store through the item, so
 * their results can change between calls.
 */
#include "economy/inventory/InventoryRecordBase.h"

#include <algorithm>

void InventoryRecordBase::Describe(Schema<InventoryRecordBase>& s) {
    s.Field("inventoryType", &InventoryRecordBase::inventoryType).Required();
    s.Field("inventoryObjects", &InventoryRecordBase::inventoryObjects);
    s.Field("objectsAditionalVariables", &InventoryRecordBase::objectsAditionalVariables);
}

// The pointers lead into inventoryObjects, so they hold only while that vector is neither resized
// nor replaced.
template <class Test>
InventoryRecordBase::ItemList InventoryRecordBase::ItemsWhere(Test test) const {
    ItemList found;
    for (const InventoryItemBase& item : inventoryObjects) {
        if (test(item)) found.push_back(&item);
    }
    return found;
}

// Where two items share an id, the first one is found.
const InventoryItemBase* InventoryRecordBase::GetItemById(int id) const {
    const auto found = std::ranges::find(inventoryObjects, id, &InventoryItemBase::id);
    return found == inventoryObjects.end() ? nullptr : &*found;
}

const InventoryItemBase* InventoryRecordBase::GetItemByName(std::string_view name) const {
    const auto found = std::ranges::find(inventoryObjects, name, &InventoryItemBase::objectName);
    return found == inventoryObjects.end() ? nullptr : &*found;
}

bool InventoryRecordBase::ItemGuidExists(const Guid& saveManagerId) const {
    return std::ranges::count(inventoryObjects, saveManagerId, &InventoryItemBase::SaveManagerId) > 0;
}

// The empty case is split off because max_element would then give the end iterator, which must not
// be dereferenced.
int InventoryRecordBase::GetTopId() const {
    return inventoryObjects.empty() ? 0 : std::ranges::max_element(inventoryObjects, {}, &InventoryItemBase::id)->id;
}

// An unknown id gives 0, the same as an item of which the player has none.
int InventoryRecordBase::ItemAmmount(int id) const {
    const InventoryItemBase* item = GetItemById(id);
    return item ? item->GetUnitsFromSaveManager() : 0;
}

// The inventory decides the order, and an id given twice yields its item once: ids {5, 2, 5} over
// items 2, 3, 5 give 2, 5. Unknown ids are passed over.
InventoryRecordBase::ItemList InventoryRecordBase::GetItemsByIds(const std::vector<int>& ids) const {
    return ItemsWhere([&](const InventoryItemBase& item) { return std::ranges::count(ids, item.id) > 0; });
}

InventoryRecordBase::ItemList InventoryRecordBase::GetUnlockedItems() const {
    return ItemsWhere([](const InventoryItemBase& item) { return item.IsUnlocked(); });
}

InventoryRecordBase::ItemList InventoryRecordBase::GetConsumableItems() const {
    return ItemsWhere([](const InventoryItemBase& item) { return item.topAmmountLimit > 1; });
}

InventoryRecordBase::ItemList InventoryRecordBase::GetUniqueUnpurchasedItems() const {
    return ItemsWhere([](const InventoryItemBase& item) { return item.topAmmountLimit == 1 && !item.IsUnlocked(); });
}

// Items with a limit of 0 or less are left out, as they are neither unique nor consumable.
int InventoryRecordBase::ItemsToShowAmmount() const {
    const auto isToShow = [](const InventoryItemBase& item) { return item.topAmmountLimit >= 1 && !item.IsUnlocked(); };
    return static_cast<int>(std::ranges::count_if(inventoryObjects, isToShow));
}
