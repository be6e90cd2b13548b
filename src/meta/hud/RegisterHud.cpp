#include "meta/hud/RegisterHud.h"

#include "economy/currency/CurrencyController.h"
#include "economy/currency/SeasonCurrency.h"
#include "engine/assets/Registry.h"
#include "meta/hud/MainHudController.h"
#include "meta/hud/PopupInfoController.h"
#include "meta/hud/PopupSettingsManager.h"
#include "meta/hud/SafeArea.h"

void RegisterHud(Registry& registry) {
    registry.Add<MainHudController, PopupInfoController, PopupSettingsManager, SafeArea>();
    registry.Add<CurrencyController, SeasonCurrency>();
}
