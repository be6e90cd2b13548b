#pragma once

#include "engine/scene/Component.h"

class CurrencyController;

/// Where the player's balances are reached: the currency bar of the game scene's HUD, which holds them and shows
/// their changes. Whoever pays, spends or reads money comes here, and needs nothing of the HUD.
namespace Wallet {

/// The bar, shown or hidden, and whether or not it has been created yet. Empty in a scene without one.
Ref<CurrencyController> Current();

}  // namespace Wallet
