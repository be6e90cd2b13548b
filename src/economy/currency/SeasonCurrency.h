#pragma once

#include "engine/assets/Asset.h"
#include "save/PersistentVariable.h"

class Sprite;

/// How the seasonal currency looks in one month.
struct CurrencySeasonal {
    static void Describe(Schema<CurrencySeasonal>& s);

    /// A label for whoever edits the table.
    std::string month;
    Ref<Sprite> currencySprite;
    /// A pile of it, as left on a table.
    Ref<Sprite> multipleCurrencySprite;
    Ref<Sprite> shopSprite;
    Color seasonColor;
    bool available = true;
};

/// The currency whose balance belongs to the current calendar month.
class SeasonCurrency : public Asset {
public:
    static void Describe(Schema<SeasonCurrency>& s);
    void CheckContent(ContentCheck& check) override;

    /// Empties the balance if it is of another month.
    void Init();

    const PersistentVariable<int>& Balance() const { return currencyVar; }
    int currentCurrency() const { return currencyVar.Value(); }
    int currencyMonth() const { return monthVar.Value(); }
    VariableBase* currencyBase() const { return currencyVar.Body(); }

    bool isAvailable() const { return Current().available; }
    Color currentColor() const { return Current().seasonColor; }
    Ref<Sprite> currentSeasonSprite() const { return Current().currencySprite; }
    Ref<Sprite> SeasonSpriteMulty() const { return Current().multipleCurrencySprite; }
    Ref<Sprite> currentSeasonShopSprite() const { return Current().shopSprite; }

private:
    const CurrencySeasonal& Current() const;

    PersistentVariable<int> currencyVar;
    PersistentVariable<int> monthVar;
    /// January to December.
    std::vector<CurrencySeasonal> currenciesSeson;
};
