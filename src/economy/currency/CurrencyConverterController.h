#pragma once

#include "engine/scene/Component.h"

/// The rate at which bills change into coins, on the game manager: `KNGameManager::CurrencyConverter()`. Whoever sells
/// for coins asks `CheckCash` before offering the exchange.
class CurrencyConverterController : public Component {
public:
    static void Describe(Schema<CurrencyConverterController>& s);

    bool CheckCash() const;
    bool CheckCoins() const;
    /// The coins that `bills` change into, truncated.
    int CoinsFor(int bills) const;

    /// x bills make x times y coins: x is the left side of the rate as shown, y the coins paid for each bill.
    Vec2 CashToCoins{1, 0};
    /// The reverse rate, which the game does not offer.
    Vec2 CoinsToCash{0, 1};
};
