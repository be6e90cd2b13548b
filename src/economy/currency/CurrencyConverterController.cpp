#include "economy/currency/CurrencyConverterController.h"

#include "economy/currency/CurrencyController.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"

namespace {

/// Null, with a fault, when the scene has no HUD to hold the balances.
const CurrencyController* Balances() {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (!hud || !hud->Currency()) Log::Fault("the balances are read before the HUD stands");
    return hud ? hud->Currency().Get() : nullptr;
}

}  // namespace

void CurrencyConverterController::Describe(Schema<CurrencyConverterController>& s) {
    s.Field("CashToCoins", &CurrencyConverterController::CashToCoins).Required();
    s.Field("CoinsToCash", &CurrencyConverterController::CoinsToCash);
}

bool CurrencyConverterController::CheckCash() const {
    const CurrencyController* balances = Balances();
    return balances && balances->Cash() > 0;
}

bool CurrencyConverterController::CheckCoins() const {
    const CurrencyController* balances = Balances();
    return balances && balances->Coins() > 0;
}

int CurrencyConverterController::CoinsFor(int bills) const {
    return static_cast<int>(static_cast<float>(bills) * CashToCoins.y);
}
