/*
 * Picks the look of the seasonal currency from a table by today's month, and ties the saved
 * balance to the month stored beside it. `Init` has to run before the balance is read, or an
 * earlier month's sum would still count.
 */
#include "economy/currency/SeasonCurrency.h"

#include "core/time/NTimeManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/render/Sprite.h"

void CurrencySeasonal::Describe(Schema<CurrencySeasonal>& s) {
    s.Field("month", &CurrencySeasonal::month);
    s.Field("currencySprite", &CurrencySeasonal::currencySprite);
    s.Field("multipleCurrencySprite", &CurrencySeasonal::multipleCurrencySprite);
    s.Field("shopSprite", &CurrencySeasonal::shopSprite);
    s.Field("seasonColor", &CurrencySeasonal::seasonColor);
    s.Field("available", &CurrencySeasonal::available);
}

void SeasonCurrency::Describe(Schema<SeasonCurrency>& s) {
    s.Field("currencyVar", &SeasonCurrency::currencyVar).Required();
    s.Field("monthVar", &SeasonCurrency::monthVar).Required();
    s.Field("currenciesSeson", &SeasonCurrency::currenciesSeson).Required();
}

void SeasonCurrency::CheckContent(ContentCheck& check) {
    // `Current` uses the month as a position in this table, so a missing entry would shift or
    // break the lookup.
    if (currenciesSeson.size() != 12) check.Problem(*this, "expected an entry for each of the twelve months");
    for (const CurrencySeasonal& entry : currenciesSeson) {
        if (entry.available && !(entry.currencySprite && entry.multipleCurrencySprite && entry.shopSprite)) {
            check.Problem(*this, fmt::format("{} is available, so it needs its pictures", entry.month));
        }
    }
}

void SeasonCurrency::Init() {
    const int month = NTimeManager::Today().Month();
    // With 3 stored and today in April, the balance drops to 0 and 4 is stored; a second call that
    // month returns here.
    if (month == currencyMonth()) return;
    currencyVar.SetValue(0);
    monthVar.SetValue(month);
}

const CurrencySeasonal& SeasonCurrency::Current() const {
    // Months count from 1 and the table from 0, so January reads entry 0 and December entry 11.
    return currenciesSeson.at(NTimeManager::Today().Month() - 1);
}
