#pragma once

#include "economy/catalogue/ItemRef.h"
#include "engine/assets/Asset.h"

class NStoreObject;

/// The kind of slot that a family of items belongs to. Saved slot records hold its name.
enum class FurnitureType {
    None,
    FloorDecoration,
    WallDecoration,
    Table,
    Floor,
    Wall,
    Door,
    MainBar,
    Ingredient,
    Customers,
    KelpBelt,
    Recipes,
    EmployeePlaces,
    MainTable,
    Outside,
    Window,
    All,
};

/// One item of a family. Data writes `{ "item": "rice" }`, and the sprite and variables are then the item's own.
struct ProductData {
    static void Describe(Schema<ProductData>& s);

    ItemRef itemInventoryVariable;
    Ref<Sprite> sprite;
    /// For slots that show more than one part.
    std::vector<Ref<Sprite>> extraSprites;
    /// GUID texts. The first is the level of an ingredient or recipe.
    std::vector<std::string> extraVariable;
};

/// A family of items, in the order in which they are shown. With no `items` it is all that the store has of the
/// inventory.
class ItemData : public Asset {
public:
    static void Describe(Schema<ItemData>& s);
    void OnLoaded() override;
    void CheckContent(ContentCheck& check) override;

    FurnitureType furnitureType = FurnitureType::None;
    Ref<NStoreObject> store;
    eInventoryType inventoryType = eInventoryType::System;
    std::vector<ProductData> items;
};

/// The part of a family that one place shows, such as a furniture slot or a tab.
class ItemContent : public Asset {
public:
    static void Describe(Schema<ItemContent>& s);
    void OnLoaded() override;
    void CheckContent(ContentCheck& check) override;

    Ref<ItemData> itemData;
    /// Positions in the family. Data may give the items' names as "select" instead; with neither, it is all of them.
    std::vector<int> selectedItems;
    /// A scale for each selected item; 1 where data gives none.
    std::vector<float> scaledItems;

private:
    std::vector<ItemRef> select;
};
