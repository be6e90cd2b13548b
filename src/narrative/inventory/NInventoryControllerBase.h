#pragma once

#include "engine/scene/Component.h"
#include "narrative/inventory/NInventoryItem.h"

namespace NPrefsDefinitions {

/// The preference that holds how many of an item the player has.
std::string INVENTORY_ITEM(int itemId);

}  // namespace NPrefsDefinitions

/// Lists the item descriptions of one kind, and reads their counts from the preferences.
class NInventoryControllerBase : public Component {
public:
    static void Describe(Schema<NInventoryControllerBase>& s);

    void OnCreate() override;

    eInventoryType InventoryType() const { return type; }
    virtual bool IsItemUnlocked(int itemId) const;
    virtual std::string GetItemsPath() const;
    /// From 0 to the limit of the item at the list position `itemId`.
    int GetItemAmmount(int itemId) const;

    /// Empty outside the list. An item of another class is a fault.
    template <class T = NInventoryItem>
    Ref<T> GetItem(int index) const {
        if (index < 0 || index >= std::ssize(items)) return nullptr;
        const Ref<T> item = items[index].template As<T>();
        if (items[index] && !item) Log::Fault("the item at {} is no {}", index, TypeName(typeid(T)));
        return item;
    }

private:
    eInventoryType type = eInventoryType::System;
    std::vector<Ref<NInventoryItem>> items;
};

class NItemsInventory final : public NInventoryControllerBase {};
class NSystemInventory final : public NInventoryControllerBase {};
