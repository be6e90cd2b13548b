/*
 * Makes the economy known to the engine's registry: its types, the kinds of names that can be
 * looked up, and a check of its content. `RegisterEconomy` is the way in and starts with the
 * catalogue, whose helper also adds the types of the derived tables.
 */
#include "economy/RegisterEconomy.h"

#include "economy/catalogue/TradingManager.h"
#include "economy/currency/CurrencyConverterController.h"
#include "economy/currency/CurrencySpriteController.h"
#include "economy/currency/CurrencySprites.h"
#include "economy/currency/PopupExchangeBills.h"
#include "economy/inventory/InventoriesRecord.h"
#include "economy/itemlog/PageDragger.h"
#include "economy/itemlog/PantryLog.h"
#include "economy/randomstore/MarketStall.h"
#include "economy/rating/RatingManager.h"
#include "economy/rating/RatingUI.h"
#include "economy/rating/RestaurantRating.h"
#include "economy/records/ItemData.h"
#include "economy/records/SkinData.h"
#include "economy/tables/DerivedEconomy.h"
#include "economy/tables/EconomyCheck.h"
#include "economy/tables/RestaurantNames.h"
#include "economy/unlocks/AdUnlocks.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/StoryUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/assets/Registry.h"

namespace {

void RegisterCatalogue(Registry& registry) {
    registry.Add<InventoriesRecord, InventoryRecordBase, TradingObject, NStoreObject>();
    registry.Add<ItemData, ItemContent, SkinData>();
    RegisterDerivedEconomy(registry);
    // Each name kind pairs a word with a lookup that takes a name and returns what it stands for.
    registry.AddNameKind("item", {[](std::string_view name) { return InventoriesRecord::GetItemFromName(name); }});
    registry.AddNameKind("product", {[](std::string_view name) { return ItemRef(std::string(name)).Product(); }});
    // The trading object is fetched inside the lambda, so the catalogue is needed when a name is
    // looked up, not while registering.
    registry.AddNameKind(
        "service", {[](std::string_view name) { return TradingManager::tradingObject().GetServiceByName(name); }});
    registry.AddCheck(CheckEconomy);
}

}  // namespace

void RegisterEconomy(Registry& registry) {
    RegisterCatalogue(registry);
    registry.Add<CurrencyConverterController, CurrencySpriteController, CurrencySprites, PopupExchangeBills>();
    registry.Add<PageDragger, PantryLog, PantryLogPage, PantryLogSlot>();
    registry.Add<NStoreController, NItemStoreController, MarketStall, MarketStallItem>();
    registry.Add<RatingManager, RatingUI, RestaurantRating>();
    // Each restaurant number gives two variable names, one for its rating and one for its points.
    // Both carry the collection and a colon in front, so a change to `kCollection` changes both.
    AddRestaurantNames(registry, "variable", [](int restaurant) {
        const std::string collection = std::string(RatingManager::kCollection) + ':';
        return std::vector{collection + RatingManager::GetRatingVariable(restaurant),
                           collection + RatingManager::GetPointsVariable(restaurant)};
    });
    registry.Add<UnlocksManager, MiscUnlocks, CharactersToUnlock, RestaurantUnlockables>();
    registry.Add<AdUnlocks, StoryUnlocks>();
}
