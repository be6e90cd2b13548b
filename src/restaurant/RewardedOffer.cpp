/*
 * Starts a rewarded video or shows a short notice instead, and holds two small helpers for the
 * buttons that offer one.
 */
#include "restaurant/RewardedOffer.h"

#include "core/hub/Marrow.h"
#include "restaurant/KNGameManager.h"
#include "ui/popups/PopupInfoController.h"

namespace RewardedOffer {

// Without an ads manager the answer is the same as without a video: false, and the callback is
// dropped uncalled.
bool Show(ToolAdsManager::VideoCallback callback, std::string_view placement) {
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    if (ads && ads->IsAdAvaible()) {
        ads->ShowVideoAd(std::move(callback), std::string(placement));
        return true;
    }
    if (const Ref<PopupInfoController> toast = PopupInfoController::Toast())
        toast->ShowFor(kNoVideoNote, PopupInfoController::kShortSeconds);
    return false;
}

void MarkWatched() {
    if (const Ref<KNGameManager> game = KNGameManager::Instance()) game->watchedAd = true;
}

// 3725 seconds give "01:02:05".
std::string Countdown(TimeSpan left) {
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace RewardedOffer
