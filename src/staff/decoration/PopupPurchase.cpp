/*
 * Offers a rewarded video and, once it has been watched, marks that on the game manager, tells the
 * listeners and closes.
 */
#include "staff/decoration/PopupPurchase.h"

#include "core/hub/Marrow.h"
#include "restaurant/KNGameManager.h"
#include "services/ads/ToolAdsManager.h"

void PopupPurchase::Describe(Schema<PopupPurchase>& s) {
    s.Extends<ModalWithClosePopup>();
    s.Field("adPlacementName", &PopupPurchase::adPlacementName);
    s.Action("WatchAD", &PopupPurchase::WatchAD);
}

void PopupPurchase::WatchAD() {
    if (const Ref<ToolAdsManager> ads = Marrow::Ads())
        ads->ShowVideoAd({this, &PopupPurchase::AdCallback}, adPlacementName);
}

void PopupPurchase::AdCallback(const PlacementReward& /*placement*/, bool value) {
    if (!value) return;
    if (const Ref<KNGameManager> game = KNGameManager::Instance()) game->watchedAd = true;
    // Raised before closing, so listeners act while the popup is still open. An unfinished video
    // leaves it open for another try.
    OnAdWatched.Raise(true);
    OnCloseButton();
}
