#pragma once

#include "ui/popups/ModalPopup.h"

struct PlacementReward;

/// "Popup_Purchase": completes a purchase that the player cannot quite afford, for a rewarded video. Whoever opens it
/// listens to `OnAdWatched`, which is raised only for a video watched to its end.
class PopupPurchase : public ModalWithClosePopup {
public:
    using PopupCompletePurchase = Event<bool>;

    static void Describe(Schema<PopupPurchase>& s);

    /// The popup's video button.
    void WatchAD();
    void AdCallback(const PlacementReward& placement, bool value);

    PopupCompletePurchase OnAdWatched;

private:
    std::string adPlacementName = "CompletePurchaseAd";
};
