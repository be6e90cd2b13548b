/*
 * Answers whether the player holds any bills or coins, reading the balances through the wallet,
 * and works out what bills are worth in coins.
 */
#include "economy/currency/CurrencyConverterController.h"

#include "economy/currency/CurrencyController.h"
#include "economy/currency/Wallet.h"

namespace {

/// Null, with a fault, when the scene has no HUD to hold the balances.
const CurrencyController* Balances() {
    // Without a HUD both checks below answer false, as if the player held nothing.
    const Ref<CurrencyController> wallet = Wallet::Current();
    if (!wallet) Log::Fault("the balances are read before the HUD stands");
    return wallet.Get();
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
    // Only y enters the sum. At a y of 2.5, 3 bills make 7.5, which is cut to 7.
    return static_cast<int>(static_cast<float>(bills) * CashToCoins.y);
}
