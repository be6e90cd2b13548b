/*
 * Adds the HUD's components, its widgets, and the currency and cloud views to the registry, then
 * declares the names that the restaurants' second-room switches are saved under.
 */
#include "meta/hud/RegisterHud.h"

#include "economy/currency/CurrencyController.h"
#include "economy/currency/SeasonCurrency.h"
#include "economy/tables/RestaurantNames.h"
#include "engine/assets/Registry.h"
#include "meta/account/CloudViews.h"
#include "meta/hud/MainHudAlertsController.h"
#include "meta/hud/MainHudController.h"
#include "meta/hud/PopupSettingsManager.h"
#include "meta/hud/SafeArea.h"
#include "meta/hud/widgets/HudSwitches.h"
#include "meta/hud/widgets/ToggleInDecor.h"
#include "meta/hud/widgets/WaveTimerUI.h"

void RegisterHud(Registry& registry) {
    registry.Add<MainHudController, MainHudAlertsController, PopupSettingsManager, SafeArea>();
    registry.Add<WaveTimerUI, ToggleInDecor, RateMEButtonSelector, KN_Option_Blocker, ChangeTextIfMinor>();
    registry.Add<CurrencyController, SeasonCurrency>();
    registry.Add<CloudDataView, CloudDifferenceManager, ItemDifferenceView>();
    // The name depends on the restaurant's number, so a function builds it: restaurant 1 gives
    // "Restaurants:R1_SecondRoomEnabled".
    AddRestaurantNames(registry, "variable",
                       [](int restaurant) { return std::vector{MainHudController::SecondRoomVariable(restaurant)}; });
}
