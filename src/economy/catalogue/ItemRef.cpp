/*
 * Resolves a stored item name on demand: name to item, item to product by type and id, product to
 * catalogue index. Nothing is cached, so each call looks the name up again.
 */
#include "economy/catalogue/ItemRef.h"

#include "economy/catalogue/TradingManager.h"
#include "economy/inventory/InventoriesRecord.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"

const InventoryItemBase* ItemRef::Item() const {
    return IsSet() ? InventoriesRecord::GetItemFromName(name) : nullptr;
}

const ProductObject* ItemRef::Product() const {
    const InventoryItemBase* item = Item();
    return item ? TradingManager::tradingObject().GetProductByInventoryID(item->type, item->id) : nullptr;
}

int ItemRef::ProductIndex() const {
    // Needs no null check: a null product matches no entry and gives -1.
    return TradingManager::GetProductIndex(Product());
}

Guid ItemRef::SaveManagerId() const {
    const InventoryItemBase* item = Item();
    return item ? item->SaveManagerId() : Guid();
}

void ItemRef::Read(const Json& json, Reader& reader, std::string_view nameKind) {
    // A value of another kind leaves the old name in place.
    if (!json.IsString()) return reader.Expected(json, "the name of an item");
    name = json.AsString();
    if (IsSet() && Assets().Check()) Assets().Check()->NoteName(nameKind, name, json.place);
}
