#pragma once

// The narrative engine's own light descriptions of items. The game's items are those of the economy's inventories.

#include "economy/inventory/InventoryType.h"
#include "engine/assets/Asset.h"

class NBaseItem : public Asset {
public:
    static void Describe(Schema<NBaseItem>& s);

    int itemId = 0;
    eInventoryType inventoryType = eInventoryType::System;
};

class NInventoryItem : public NBaseItem {
public:
    static void Describe(Schema<NInventoryItem>& s);

    bool consumable = true;
    bool sellable = true;
    /// The most units that a player can hold. It may be infinite.
    float topLimit = 1;
    bool reStockable = true;
    int baseCost = 1;
};

/// A change to the prices of one item.
class NEconomyModifer : public Asset {
public:
    static void Describe(Schema<NEconomyModifer>& s);

    bool priceAdditive = false;
    int sellPriceAdditive = 0;
    int buyPriceAdditive = 0;
    int itemId = 0;
    float priceMultiply = 0;
};
