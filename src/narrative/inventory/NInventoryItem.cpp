/*
 * Registers the fields of the item and price assets with the schema under their string keys.
 */
#include "narrative/inventory/NInventoryItem.h"

void NBaseItem::Describe(Schema<NBaseItem>& s) {
    s.Field("itemId", &NBaseItem::itemId);
    s.Field("inventoryType", &NBaseItem::inventoryType);
}

void NInventoryItem::Describe(Schema<NInventoryItem>& s) {
    // Brings in the fields of the base, itemId and inventoryType, so an item's description covers
    // both levels. Without it those two would have to be listed here again.
    s.Extends<NBaseItem>();
    s.Field("consumable", &NInventoryItem::consumable);
    s.Field("sellable", &NInventoryItem::sellable);
    s.Field("topLimit", &NInventoryItem::topLimit);
    s.Field("reStockable", &NInventoryItem::reStockable);
    s.Field("baseCost", &NInventoryItem::baseCost);
}

void NEconomyModifer::Describe(Schema<NEconomyModifer>& s) {
    s.Field("priceAdditive", &NEconomyModifer::priceAdditive);
    s.Field("sellPriceAdditive", &NEconomyModifer::sellPriceAdditive);
    s.Field("buyPriceAdditive", &NEconomyModifer::buyPriceAdditive);
    s.Field("itemId", &NEconomyModifer::itemId);
    s.Field("priceMultiply", &NEconomyModifer::priceMultiply);
}
