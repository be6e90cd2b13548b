#include "economy/currency/CurrencySpriteController.h"

#include "economy/currency/CurrencyController.h"
#include "economy/currency/SeasonCurrency.h"
#include "engine/widgets/Image.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"

void CurrencySpriteController::Describe(Schema<CurrencySpriteController>& s) {
    s.Field("currencyIcon", &CurrencySpriteController::currencyIcon).Required();
}

void CurrencySpriteController::OnStart() {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (!hud || !hud->Currency()) return Log::Fault("{} has no HUD to take the season from", Owner().Path());
    currencyIcon->sprite = hud->Currency()->Season()->currentSeasonSprite();
}
