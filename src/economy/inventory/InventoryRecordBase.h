#pragma once

#include "economy/inventory/InventoryItemBase.h"
#include "engine/assets/Asset.h"

/// One inventory: every item of one kind. Lookups give null when there is no such item, and lists keep its order.
class InventoryRecordBase : public Asset {
public:
    using ItemList = std::vector<const InventoryItemBase*>;

    static void Describe(Schema<InventoryRecordBase>& s);

    eInventoryType InventoryType() const { return inventoryType; }
    const std::vector<InventoryItemBase>& InventoryObjects() const { return inventoryObjects; }
    const std::vector<InventoryItemPersistentData>& ObjectsAditionalVariables() const {
        return objectsAditionalVariables;
    }

    const InventoryItemBase* GetItemById(int id) const;
    const InventoryItemBase* GetItemByName(std::string_view name) const;
    bool ItemGuidExists(const Guid& saveManagerId) const;
    int GetTotalItems() const { return static_cast<int>(inventoryObjects.size()); }
    /// The largest id, or 0.
    int GetTopId() const;

    bool IsItemUnlocked(int id) const { return ItemAmmount(id) != 0; }
    int ItemAmmount(int id) const;
    void AddAmmountToItem(int amount, const InventoryItemBase& item) const { item.AddPersistent(amount); }

    ItemList GetItemsByIds(const std::vector<int>& ids) const;
    ItemList GetUnlockedItems() const;
    ItemList GetConsumableItems() const;
    ItemList GetUniqueUnpurchasedItems() const;
    /// The unique items and the consumables of which the player has none.
    int ItemsToShowAmmount() const;

private:
    template <class Test>
    ItemList ItemsWhere(Test test) const;

    eInventoryType inventoryType = eInventoryType::System;
    std::vector<InventoryItemBase> inventoryObjects;
    /// The further variables that every item here has.
    std::vector<InventoryItemPersistentData> objectsAditionalVariables;
};
