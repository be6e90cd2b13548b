/*
 * Shared helpers for offers paid with a video: they start one, note that it was watched and format
 * a time left.
 */
#include "meta/shop/RewardedOffer.h"

#include "core/hub/Marrow.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "ui/popups/PopupInfoController.h"

namespace RewardedOffer {

// True means that a video was started, not that it was watched, so a reward belongs in the
// callback. Without an ad the callback is dropped unused.
bool Show(ToolAdsManager::VideoCallback callback, std::string_view placement) {
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    if (ads && ads->IsAdAvaible()) {
        ads->ShowVideoAd(std::move(callback), std::string(placement));
        return true;
    }
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (hud && hud->InfoPopup()) hud->InfoPopup()->ShowFor(kNoVideoNote, PopupInfoController::kShortSeconds);
    return false;
}

void MarkWatched() {
    if (const Ref<KNGameManager> game = KNGameManager::Instance()) game->watchedAd = true;
}

// One hour, five minutes and nine seconds give "01:05:09".
std::string Countdown(TimeSpan left) {
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace RewardedOffer
