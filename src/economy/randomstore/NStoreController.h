#pragma once

#include "economy/randomstore/NStoreItemBase.h"
#include "engine/scene/Component.h"

class NItemStoreControllerBase;

/// A screen that shows a few entries drawn from a store, keeps them in the preferences, and draws again when it is
/// shown after its restock time. Each entry sells once. A concrete screen makes the views.
class NStoreControllerBase : public Component {
public:
    /// Null for an empty slot.
    using Entry = std::shared_ptr<NStoreItemBase>;
    using Entries = std::vector<Entry>;

    static void Describe(Schema<NStoreControllerBase>& s);

    void OnShown() override;

    const NStoreObject& Store() const { return *store; }
    std::vector<const ProductObject*> GetInventory() const;
    const Entries& ItemsOnStore() const { return itemsOnStore; }
    /// Also when no slot is saved.
    bool IsStoreSoldOut() const;

    /// Restocks at once.
    virtual void OnTimeUp();
    /// Reports the sale and marks the slot sold. It neither charges nor delivers.
    virtual Entry OnBuyItem(Entry entry);
    // Hooks for a store view that answers a selection; the base store does not.
    virtual void OnInventoryItemSelect(const InventoryItemBase& /*item*/) {}
    virtual void OnItemSelect(NItemStoreControllerBase& /*item*/, int /*option*/) {}

protected:
    virtual std::string StorePref() const;
    virtual int GetPrefsKey() const;

    /// Fills `itemsOnStore`, from the saved slots or afresh.
    virtual void SetUp();
    virtual void SetUpItemsFromPersistentData();
    virtual void SetUpNewItems();
    /// Cuts or pads `entries` to the store's slots, and if asked saves them as unsold.
    virtual Entries ConfigureEconomyModifiers(Entries entries, bool refreshSerializedData);
    virtual std::optional<Entries> GetNewItemsToShow();
    /// An entry for each item that is on sale and that the player may still get.
    virtual Entries GetRandomUniqueItems(const std::vector<const InventoryItemBase*>& items);

    /// The zero date when none is stored, or it does not parse.
    DateTime ReloadTime() const;
    virtual bool CanReload() const;
    virtual void StartReloadTimer();
    virtual void SaveReloadTime(std::string text);

    Ref<NItemStoreControllerBase> itemTemplate;
    Ref<GameObject> itemsHolder;
    Entries itemsOnStore;

private:
    std::string SlotPref(int slot) const;
    void SaveSlot(NStoreItemBase& entry, const NStoreItemSerializable& record);
    std::vector<NStoreItemSerializable> SavedSlots() const;
    void LogUnknownItem(int itemId) const;

    Ref<NStoreObject> store;
};

/// A random store with preferences of its own, so that several screens can draw from one store.
class NStoreController : public NStoreControllerBase {
public:
    static void Describe(Schema<NStoreController>& s);

protected:
    int GetPrefsKey() const override { return storeName; }

private:
    int storeName = 0;
};
