/*
 * Compares the saved reload time with the current time, looks at the videos each offer has left,
 * and asks the HUD for the shop badge when either test passes.
 */
#include "meta/shop/ShopAdAlertsController.h"

#include "core/time/NTimeManager.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"

void ShopAdAlertsController::Describe(Schema<ShopAdAlertsController>& s) {
    s.Field("ads", &ShopAdAlertsController::ads).Required();
    s.Field("AdsReloadTimeString", &ShopAdAlertsController::adsReloadTime).Required();
    s.Action("ShowShopAlert", &ShopAdAlertsController::ShowShopAlert);
}

bool ShopAdAlertsController::OffersWaiting() const {
    const bool reloaded = adsReloadTime.Value() < NTimeManager::CurrentTime();
    // The reload test sits inside any_of, so an empty offer list never counts as waiting, even
    // after the time has passed.
    return std::ranges::any_of(ads, [&](const AdData& offer) { return offer.AdsAmount() > 0 || reloaded; });
}

void ShopAdAlertsController::ShowShopAlert() {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (hud && OffersWaiting()) hud->ShowShopAlert(true);
}
