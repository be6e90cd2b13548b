/*
 * Adds seven shop types to the registry in two calls; a new shop component has to be listed here
 * to be registered with them.
 */
#include "meta/shop/RegisterShop.h"

#include "engine/assets/Registry.h"
#include "meta/shop/AdButton.h"
#include "meta/shop/DoublePaymentButton.h"
#include "meta/shop/KelpnookShopController.h"
#include "meta/shop/OfferwallPopups.h"
#include "meta/shop/ShopAdAlertsController.h"

void RegisterShop(Registry& registry) {
    registry.Add<KelpnookShopController, ShopAdAlertsController, AdButton, DoublePaymentButton>();
    registry.Add<RewardPopUpModal, OfferwallStart, OfferwallChecker>();
}
