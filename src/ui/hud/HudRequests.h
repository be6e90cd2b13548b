#pragma once

#include <string>
#include <string_view>

#include "engine/object/AppState.h"
#include "engine/object/Event.h"

/// What the features of play ask of the restaurant's HUD, which stands above them and hears these as it is created.
/// Each call raises its event at once; in a scene without a HUD nobody hears it and nothing happens.
namespace HudRequests {

inline PerApp<Event<bool>> OnEnableInteraction;
inline PerApp<Event<>> OnOfferMissingCoins;
inline PerApp<Event<>> OnShowShopWhenMissingCurrency;
inline PerApp<Event<>> OnShowPopupToConvertCurrency;
inline PerApp<Event<>> OnCrossPromo;
inline PerApp<Event<>> OnShowAdButton;
inline PerApp<Event<const std::string&>> OnCallParameter;

/// The lock of the whole HUD, as a popup of a feature opens and closes.
inline void EnableInteraction(bool status) {
    OnEnableInteraction->Raise(status);
}
/// For a purchase short of coins: the exchange when the player holds cash to change, else the shop.
inline void OfferMissingCoins() {
    OnOfferMissingCoins->Raise();
}
/// For a purchase that lacks money when there is no cash to exchange: the shop, over whatever is open.
inline void ShowShopPopupWhenMissingCurrency() {
    OnShowShopWhenMissingCurrency->Raise();
}
inline void ShowPopupToConvertCurrency() {
    OnShowPopupToConvertCurrency->Raise();
}
/// The cross-promotion popup, as the menu's entry opens it.
inline void OnClickCrossPromoButton() {
    OnCrossPromo->Raise();
}
/// Offers the wave ad, when the HUD may.
inline void ShowAdButton() {
    OnShowAdButton->Raise();
}

/// Plays the decoration transition's `trigger`, and hides or brings back the room's arrows around it.
inline void CallParameter(std::string_view trigger) {
    OnCallParameter->Raise(std::string(trigger));
}

}  // namespace HudRequests
