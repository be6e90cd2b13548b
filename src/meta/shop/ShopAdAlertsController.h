#pragma once

#include "meta/shop/KelpnookShopController.h"
#include "restaurant/ManagerFaces.h"

/// Lights the HUD's shop badge at start when a free offer of the shop is waiting. It never turns the badge off.
class ShopAdAlertsController : public Component, public ShopAlert {
public:
    static void Describe(Schema<ShopAdAlertsController>& s);

    void ShowShopAlert() override;
    /// Whether some offer has videos left, or the shared reload time has passed.
    bool OffersWaiting() const;

private:
    std::vector<AdData> ads;
    PersistentVariable<DateTime> adsReloadTime;
};
