/*
 * Turns families of items, and the selections that places show from them, into complete records
 * once their data is read. A family fills its gaps from the store and from each item's own record.
 * A selection first has its family do so, then settles on positions in it. The two checks later
 * report entries that the store or the family cannot back up.
 */
#include "economy/records/ItemData.h"

#include <fmt/format.h>

#include "economy/catalogue/NStoreObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/render/Sprite.h"

void ProductData::Describe(Schema<ProductData>& s) {
    s.Field("item", &ProductData::itemInventoryVariable).Required();
    s.Field("sprite", &ProductData::sprite);
    s.Field("extraSprites", &ProductData::extraSprites);
    s.Field("extraVariable", &ProductData::extraVariable).Names("variable");
}

void ItemData::Describe(Schema<ItemData>& s) {
    s.Field("furnitureType", &ItemData::furnitureType);
    s.Field("store", &ItemData::store).Required();
    s.Field("inventoryType", &ItemData::inventoryType).Required();
    s.Field("items", &ItemData::items);
}

// A second run changes nothing, since it only fills what is empty; `ItemContent::OnLoaded` relies
// on this.
void ItemData::OnLoaded() {
    // The store's order becomes the family's order, which is what positions in `selectedItems`
    // count by.
    if (items.empty() && store) {
        for (const InventoryItemBase* item : store->GetAllInventoryItems()) {
            if (item->type == inventoryType) items.emplace_back().itemInventoryVariable = ItemRef(item->objectName);
        }
    }
    for (ProductData& data : items) {
        const InventoryItemBase* item = data.itemInventoryVariable.Item();
        if (!item) continue;
        if (!data.sprite) data.sprite = item->sprite;
        // Variables are all or nothing: a single one from data keeps out all of the item's own.
        // This also stops a second run from adding them again.
        if (!data.extraVariable.empty()) continue;
        for (const auto& variable : item->extraVariables) data.extraVariable.push_back(variable.smidSerializable);
    }
}

void ItemData::CheckContent(ContentCheck& check) {
    for (const ProductData& data : items) {
        const ProductObject* product = data.itemInventoryVariable.Product();
        // Without a store no entry can pass, so each of them is reported.
        if (product && store && product->inventory == inventoryType && store->GetInternalIndex(*product) >= 0) continue;
        check.Problem(*this, fmt::format("expected \"{}\" to be among the {} that the family's store sells",
                                         data.itemInventoryVariable.Name(), EnumName(inventoryType)));
    }
}

void ItemContent::Describe(Schema<ItemContent>& s) {
    s.Field("itemData", &ItemContent::itemData).Required();
    s.Field("selectedItems", &ItemContent::selectedItems);
    s.Field("select", &ItemContent::select);
    s.Field("scaledItems", &ItemContent::scaledItems);
}

void ItemContent::OnLoaded() {
    if (!itemData) return;
    // The family may be part of the same load, and not be filled in yet.
    itemData->OnLoaded();
    const std::vector<ProductData>& family = itemData->items;
    const auto nameOf = [](const ProductData& data) { return data.itemInventoryVariable.Name(); };
    // Names add to any positions that data gave. In a family of rice, tuna and nori, "nori" adds
    // 2; an unknown name is reported and adds nothing.
    for (const ItemRef& item : select) {
        const auto found = std::ranges::find(family, item.Name(), nameOf);
        if (found == family.end()) {
            ReportProblem(DefinedAt(), fmt::format("the family has no item \"{}\"", item.Name()));
        } else {
            selectedItems.push_back(static_cast<int>(found - family.begin()));
        }
    }
    // `select` is tested too, so that a list of names which all fail leaves the selection empty
    // instead of showing the whole family.
    if (select.empty() && selectedItems.empty()) {
        for (int i = 0; i < std::ssize(family); ++i) selectedItems.push_back(i);
    }
    // Three selected items with the scales {0.5} end up with {0.5, 1, 1}. A longer list is left as
    // it is.
    if (scaledItems.size() < selectedItems.size()) scaledItems.resize(selectedItems.size(), 1);
}

void ItemContent::CheckContent(ContentCheck& check) {
    for (const int position : selectedItems) {
        // Positions from data are taken unchecked on loading, so this is where a 3 in a family of
        // three items shows up.
        if (!itemData || (position >= 0 && position < std::ssize(itemData->items))) continue;
        check.Problem(*this, fmt::format("the family has no item at position {}", position));
    }
}
