#pragma once

#include "services/ads/ToolAdsManager.h"
#include "ui/popups/ModalPopup.h"

class Text;
class VariableBase;

/// "Reward_Popup": the cash that the offerwall has credited. It pays as it goes away.
class RewardPopUpModal : public ModalPopup {
public:
    using PaidCallback = ToolAdsManager::PaidCallback;
    /// At most this many icons fly to the counter.
    static constexpr int kMostIcons = 10;

    static void Describe(Schema<RewardPopUpModal>& s);

    void OnStart() override;
    void OnHidden() override;
    void OnDestroyed() override;

    void SetReward(PaidCallback paid, int value);
    void SetonClose(OpenCloseEvent onClose) { _onCloseButton = std::move(onClose); }
    void OnCloseButton();

private:
    /// Pays what it holds, once.
    void Pay();

    Ref<Button> _closeButton;
    Ref<Text> rewardText;
    OpenCloseEvent _onCloseButton;
    int amountToPay = 0;
    PaidCallback payCallback;
};

/// "OfferwallStartPopup": tells what the offerwall is. Its close button leads on to the offerwall; its accept button
/// only closes it.
class OfferwallStart : public ModalPopup {
public:
    static void Describe(Schema<OfferwallStart>& s);

    void OnStart() override;

    void SetonClose(OpenCloseEvent onClose) { _onCloseButton = std::move(onClose); }
    /// Closes the popup, and opens the offerwall.
    void OnCloseButton();

private:
    Ref<Button> _closeButton;
    OpenCloseEvent _onCloseButton;
};

/// Turns each offerwall credit into a "Reward_Popup". The service reports a credit only once, so one that comes during
/// the first run is held in the save ("Shop:OfferwallCashHeld") and offered at the first start or return to the game
/// after the tutorial, or with the next credit, whichever comes first.
class OfferwallChecker : public Component {
public:
    static void Describe(Schema<OfferwallChecker>& s);

    void OnStart() override;
    void OnAppFocus(bool focus) override;

    void OpenReward(const ToolAdsManager::PaidCallback& paid, int value);
    void OpenOfferwall() { PresentIntroduction(); }
    /// Presents the offerwall's introduction, "OfferwallStartPopup", over whatever is open.
    static void PresentIntroduction();
    static void Paid(VariableBase* currency, int amount);

private:
    /// Offers all that is held in one popup, once the tutorial is over.
    void OfferHeldCredit(const ToolAdsManager::PaidCallback& paid);
    void OfferHeldCreditThroughTheTool();
};
