/*
 * Lets the player pick a number of bills and trades them for coins at the converter's rate.
 * `cashAcum` carries the choice from the add-bill button through the offer text to
 * `ExchangeBills`, which writes both balances. Showing the popup locks the HUD and `Close` unlocks
 * it, so the two have to stay paired.
 */
#include "economy/currency/PopupExchangeBills.h"

#include "core/hub/SceneManagers.h"
#include "economy/currency/CurrencyController.h"
#include "economy/currency/CurrencyConverterController.h"
#include "economy/currency/Wallet.h"
#include "engine/assets/ContentName.h"
#include "engine/base/NumberText.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/hud/HudRequests.h"

namespace {

const ContentName kOffer{"string", "Exchange_Offer"};

/// Long enough for the last coins to set off before the popup springs away.
constexpr double kCloseWhenSpentSeconds = 0.25;

// Needs the game scene's currency bar to exist, which holds for a popup opened through the HUD.
CurrencyController& Balances() {
    return *Wallet::Current();
}

std::string RateText(float value) {
    return NumberText::FromFloat(value);
}

}  // namespace

void PopupExchangeBills::Describe(Schema<PopupExchangeBills>& s) {
    s.Extends<ModalWithClosePopup>();
    s.Field("textCash", &PopupExchangeBills::textCash).Required();
    s.Field("textCoins", &PopupExchangeBills::textCoins).Required();
    s.Field("okButton", &PopupExchangeBills::okButton).Required();
    s.Field("offerText", &PopupExchangeBills::offerText);
    s.Action("OnClickAddBill", &PopupExchangeBills::OnClickAddBill);
    s.Action("OnClickOk", &PopupExchangeBills::OnClickOk);
}

void PopupExchangeBills::OnShown() {
    ModalWithClosePopup::OnShown();
    HudRequests::EnableInteraction(false);
    // Has to come before `ShowOffer`, which prints the offer for this number.
    cashAcum = 1;
    const Vec2 rate = SceneManagers::Get<CurrencyConverterController>()->CashToCoins;
    textCash->text = RateText(rate.x);
    textCoins->text = RateText(rate.y);
    ShowOffer();
}

void PopupExchangeBills::OnStart() {
    okButton->onClick.Add(this, &PopupExchangeBills::OnClickOk);
    ModalWithClosePopup::OnStart();
}

void PopupExchangeBills::Close() {
    HudRequests::EnableInteraction(true);
    ModalWithClosePopup::Close();
}

void PopupExchangeBills::OnClickAddBill() {
    // Stops at the cash held. With no cash the choice stays at 1, which `ExchangeBills` then
    // refuses.
    if (cashAcum < Balances().Cash()) ++cashAcum;
    ShowOffer();
}

void PopupExchangeBills::ExchangeBills() {
    CurrencyController& balances = Balances();
    if (balances.Cash() < cashAcum || cashAcum <= 0) return;
    // The bills are taken before the coins are paid, and the check at the end sees the cash that
    // is left.
    balances.SetCash(balances.Cash() - cashAcum);
    coinsAcum = SceneManagers::Get<CurrencyConverterController>()->CoinsFor(cashAcum);
    // One icon flies for every two coins, rounded down: 7 coins send 3.
    balances.AddCurrency(CurrencyType::Coins, coinsAcum, coinsAcum / 2, Owner().Position(), "Foreground");
    // Without bills there is nothing more to exchange, so the popup closes itself by the same path
    // as its close button.
    if (balances.Cash() == 0) CallAfter(kCloseWhenSpentSeconds, &PopupExchangeBills::OnCloseButton);
}

void PopupExchangeBills::ShowOffer() {
    if (offerText)
        offerText->Show(kOffer, cashAcum, SceneManagers::Get<CurrencyConverterController>()->CoinsFor(cashAcum));
}
