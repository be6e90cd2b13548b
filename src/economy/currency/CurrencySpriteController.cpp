/*
 * Sets an icon once, at start, to the picture of the current month's season currency, reached
 * through the wallet; without a HUD it logs a fault and leaves the icon as it was.
 */
#include "economy/currency/CurrencySpriteController.h"

#include "economy/currency/CurrencyController.h"
#include "economy/currency/SeasonCurrency.h"
#include "economy/currency/Wallet.h"
#include "engine/widgets/Image.h"

void CurrencySpriteController::Describe(Schema<CurrencySpriteController>& s) {
    s.Field("currencyIcon", &CurrencySpriteController::currencyIcon).Required();
}

void CurrencySpriteController::OnStart() {
    const Ref<CurrencyController> wallet = Wallet::Current();
    if (!wallet) return Log::Fault("{} has no HUD to take the season from", Owner().Path());
    currencyIcon->sprite = wallet->Season()->currentSeasonSprite();
}
