#pragma once

#include "economy/currency/CurrencyType.h"
#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class Image;
class SeasonCurrency;
class Text;

/// The HUD's currency bar. It adds money with flying icons, and keeps its counters in step with the saved balances.
/// Whoever sells something spends by writing the lowered balance.
class CurrencyController : public Component {
public:
    static void Describe(Schema<CurrencyController>& s);

    void OnShown() override;
    void OnHidden() override;

    int Coins() const { return coinsVar.Value(); }
    void SetCoins(int coins) { coinsVar.SetValue(coins); }
    int Cash() const { return cashVar.Value(); }
    void SetCash(int cash) { cashVar.SetValue(cash); }
    int CurrencySeason() const;
    void SetCurrencySeason(int balance);
    VariableBase* CoinsBase() const { return coinsVar.Body(); }
    VariableBase* CashBase() const { return cashVar.Body(); }
    Ref<SeasonCurrency> Season() const { return season; }

    /// `particlesToShow` icons fly from `initialPos`, in the world, on the sorting layer `layerName`.
    void AddCurrency(CurrencyType currencyType, int valueToAdd, int particlesToShow, Vec2 initialPos,
                     std::string_view layerName = "Foreground");
    /// Has the counters count towards the balances.
    void UpdateCurrencyUI();
    /// Writes the counters at once.
    void SetCurrencyText();
    /// A tap on the bar: raises `OnTapped`, on which the HUD opens the shop.
    void ClickOnCurrencyButton();

    Event<> OnTapped;

private:
    struct Counter {
        void Show(int value);

        Ref<Text> text;
        int shown = 0;
        int target = 0;
        RoutineHandle counting;
    };

    /// Null for a type that has no balance.
    const PersistentVariable<int>* BalanceOf(CurrencyType type) const;
    Counter& CounterOf(CurrencyType type) { return counters.at(static_cast<int>(type)); }
    void ShowFeedback(CurrencyType type, int icons, Vec2 from, std::string_view layerName) const;
    Routine CountToTarget(CurrencyType type);

    Ref<Text> coinsText;
    Ref<Text> cashText;
    Ref<Text> currencySeasonText;
    Ref<Image> currencySeasonImg;
    PersistentVariable<int> coinsVar;
    PersistentVariable<int> cashVar;
    Ref<SeasonCurrency> season;
    std::array<Counter, 3> counters;
};
