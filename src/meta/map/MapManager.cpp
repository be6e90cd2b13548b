/*
 * Answers how many stars a restaurant has and whether it is owned, and uses both answers for the
 * map badge on the HUD. Restaurants count from 1 here, while the rating list and the inventory
 * count from 0, so a lookup subtracts one.
 */
#include "meta/map/MapManager.h"

#include "economy/catalogue/NStoreObject.h"
#include "economy/inventory/InventoriesRecord.h"
#include "economy/inventory/InventoryItemBase.h"
#include "meta/hud/MainHudAlertsController.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"

void MapManager::Describe(Schema<MapManager>& s) {
    s.Field("ratingKeys", &MapManager::ratingKeys);
    s.Field("store", &MapManager::store).Required();
    s.Field("requiredRating", &MapManager::requiredRating);
}

int MapManager::StarsOf(int restaurant) const {
    // With three rating variables, restaurant 3 reads index 2, while 0 and 4 have no entry and
    // count as no stars.
    if (restaurant < 1 || restaurant > std::ssize(ratingKeys)) return 0;
    return ratingKeys[restaurant - 1].Value();
}

bool MapManager::Owns(int restaurant) {
    const InventoryItemBase* item =
        InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Restaurants, restaurant - 1);
    return item && item->IsUnlocked();
}

void MapManager::CheckAlertMap() const {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (!hud || !hud->Alerts()) return;
    for (int restaurant = 1; restaurant < std::ssize(ratingKeys); ++restaurant) {
        const bool canBuyNext = StarsOf(restaurant) >= requiredRating && !Owns(restaurant + 1);
        hud->Alerts()->ToggleAlert(MainHudAlertsController::AlertType::Map, canBuyNext);
    }
}
