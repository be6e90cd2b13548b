#pragma once

#include "economy/catalogue/GenericObject.h"

class NStoreControllerBase;

/// What the preferences keep of one slot of a random store.
struct NStoreItemSerializable {
    static void Describe(Schema<NStoreItemSerializable>& s);

    /// The catalogue index.
    int itemId = 0;
    /// The slot is sold.
    bool tierUnlocked = false;
    /// The slot's number.
    int prefId = 0;
};

/// One entry that a random store shows. It keeps the modifier that it was made with, active or not.
class NStoreItemBase {
public:
    NStoreItemBase(const InventoryItemBase* model, const GenericObject* item, const NEconomyModifier* mod, int index);
    /// These two take the object's own modifier of the moment, whatever its store's is.
    explicit NStoreItemBase(const ProductObject& product);
    NStoreItemBase(const InventoryItemBase* model, const ServiceObject& service, int index);
    virtual ~NStoreItemBase() = default;

    const GenericObject* Item() const { return item; }
    /// Null for a service.
    const InventoryItemBase* InventoryItem() const { return inventoryItem; }
    int Index() const { return index_; }
    const NStoreItemSerializable& SerializedData() const { return serialized; }
    virtual void SetSerializableData(const NStoreItemSerializable& record) { serialized = record; }
    bool IsSold() const { return serialized.tierUnlocked; }

    /// Costs by the entry's own modifier, for ranking and reporting. What the player pays is the store's price.
    /// Only multiplied `Costs` are truncated.
    double Cost() const;
    Amounts Costs() const;

    /// Pays and delivers, and leaves the marking to `NStoreControllerBase::OnBuyItem`. False for a sold entry.
    virtual bool OnBuy(const NStoreControllerBase& controller, int quantity);
    /// Sells one unit back. False when the player has none.
    virtual bool OnSell();

private:
    const GenericObject* item = nullptr;
    const InventoryItemBase* inventoryItem = nullptr;
    const NEconomyModifier* modifier = nullptr;
    int index_ = -1;
    NStoreItemSerializable serialized;
};
