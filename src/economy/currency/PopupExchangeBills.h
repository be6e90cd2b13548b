#pragma once

#include "ui/popups/ModalPopup.h"

class LocalizedText;

/// Changes bills into coins: "PopUp_BillExchanges", opened through the HUD, which stays locked while it shows. Each
/// showing starts at one bill; the add-bill button raises that up to the cash that the player holds.
class PopupExchangeBills : public ModalWithClosePopup {
public:
    static void Describe(Schema<PopupExchangeBills>& s);

    void OnShown() override;
    void OnStart() override;
    /// Also unlocks the HUD.
    void Close() override;

    void OnClickAddBill();
    void OnClickOk() { ExchangeBills(); }
    /// Does nothing unless the player holds `cashAcum` bills. Spending the last one closes the popup shortly after.
    void ExchangeBills();

    int CashAcum() const { return cashAcum; }

private:
    void ShowOffer();

    Ref<Text> textCash;
    Ref<Text> textCoins;
    Ref<Button> okButton;
    /// What the bills chosen make.
    Ref<LocalizedText> offerText;
    int cashAcum = 1;
    int coinsAcum = 0;
};
