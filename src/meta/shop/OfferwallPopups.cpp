/*
 * Turns offerwall credits into cash for the player and introduces the offerwall. OpenReward adds a
 * credit to the saved held amount, and OfferHeldCredit moves the whole amount into a reward popup
 * once the first run is over. The popup pays when it leaves for good or is destroyed. The
 * introduction is a separate popup whose close button opens the offerwall.
 */
#include "meta/shop/OfferwallPopups.h"

#include "core/hub/Marrow.h"
#include "core/hub/SceneManagers.h"
#include "core/tutorial/FirstRun.h"
#include "economy/currency/CurrencyController.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "meta/hud/MainHudController.h"
#include "save/PersistentVariable.h"
#include "save/VariableBase.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr std::string_view kRewardPopup = "Reward_Popup";
constexpr std::string_view kStartPopup = "OfferwallStartPopup";

// Cash waits in the save under this key, so changing the key would leave behind what players
// already have held.
const PersistentVariable<int> kHeldCash{"Shop:OfferwallCashHeld"};

}  // namespace

void RewardPopUpModal::Describe(Schema<RewardPopUpModal>& s) {
    s.Extends<ModalPopup>();
    s.Field("_closeButton", &RewardPopUpModal::_closeButton);
    s.Field("rewardText", &RewardPopUpModal::rewardText).Required();
    s.Action("OnCloseButton", &RewardPopUpModal::OnCloseButton);
}

void RewardPopUpModal::OnStart() {
    if (_closeButton) _closeButton->onClick.Add(this, &RewardPopUpModal::OnCloseButton);
    ModalPopup::OnStart();
}

// Sets what Pay will hand out, so it must come before the popup is shown. A value of 0 leaves the
// text blank.
void RewardPopUpModal::SetReward(PaidCallback paid, int value) {
    amountToPay = value;
    rewardText->SetText(value == 0 ? std::string() : NumberText::Grouped(value));
    payCallback = std::move(paid);
}

void RewardPopUpModal::OnCloseButton() {
    // The callback is taken out before it is called, so a second tap cannot run the same pop again
    // and take another popup off the stack.
    std::exchange(_onCloseButton, {})();
}

void RewardPopUpModal::OnHidden() {
    ModalPopup::OnHidden();
    // A popup pushed over it hides it until it comes back; it pays as it goes for good.
    if (!itemSaved) Pay();
}

void RewardPopUpModal::OnDestroyed() {
    // Taken down while covered, when the stack was emptied: what it holds is the player's all the same.
    Pay();
}

void RewardPopUpModal::Pay() {
    // Both OnHidden and OnDestroyed can lead here. The amount is set to zero before anything is
    // paid, so the second call finds nothing.
    const int amount = std::exchange(amountToPay, 0);
    if (amount <= 0) return;
    // No variable is handed over; the cash itself goes in through the currency counter below.
    payCallback(nullptr, amount);
    const Ref<MainHudController> hud = SceneManagers::Get<MainHudController>();
    if (!hud || !hud->Currency()) {
        Log::Fault("{}: {} cash earned on the offerwall, but no counter to add it to", Owner().Name(), amount);
        return;
    }
    // The number of icons follows small amounts and then stops: 3 cash sends 3 icons, 250 cash
    // sends 10.
    hud->Currency()->AddCurrency(CurrencyType::Cash, amount, std::max(1, std::min(amount, kMostIcons)),
                                 Owner().Position(), "Foreground");
}

void OfferwallStart::Describe(Schema<OfferwallStart>& s) {
    s.Extends<ModalPopup>();
    s.Field("_closeButton", &OfferwallStart::_closeButton);
    s.Action("OnCloseButton", &OfferwallStart::OnCloseButton);
}

void OfferwallStart::OnStart() {
    if (_closeButton) _closeButton->onClick.Add(this, &OfferwallStart::OnCloseButton);
    ModalPopup::OnStart();
}

void OfferwallStart::OnCloseButton() {
    // The popup is closed before the offerwall opens. Without an ads manager, closing is all that
    // happens.
    std::exchange(_onCloseButton, {})();
    if (const Ref<ToolAdsManager> ads = Marrow::Ads()) ads->ShowOfferwall();
}

void OfferwallChecker::Describe(Schema<OfferwallChecker>& s) {
    s.Action("OpenOfferwall", &OfferwallChecker::OpenOfferwall);
}

void OfferwallChecker::OnStart() {
    if (const Ref<ToolAdsManager> ads = Marrow::Ads())
        ads->onOfferwallCreditAvaible.Add(this, &OfferwallChecker::OpenReward);
    // A frame later, once the hub has started the popup stack.
    CallAfter(0, &OfferwallChecker::OfferHeldCreditThroughTheTool);
}

void OfferwallChecker::OnAppFocus(bool focus) {
    // Coming back to the game is another chance to offer cash that was held during the tutorial.
    if (focus) OfferHeldCreditThroughTheTool();
}

void OfferwallChecker::OpenReward(const ToolAdsManager::PaidCallback& paid, int value) {
    // The credit is saved before anything is shown, so it outlasts a popup that cannot be offered
    // yet. With 100 held, a credit of 50 leads to one popup for 150.
    kHeldCash.SetValue(kHeldCash.Value() + value);
    OfferHeldCredit(paid);
}

void OfferwallChecker::OfferHeldCreditThroughTheTool() {
    // No credit has just arrived to bring a callback, so the ads manager's own is used.
    if (const Ref<ToolAdsManager> ads = Marrow::Ads()) OfferHeldCredit({ads, &ToolAdsManager::Paid});
}

void OfferwallChecker::OfferHeldCredit(const ToolAdsManager::PaidCallback& paid) {
    const int held = kHeldCash.Value();
    if (held <= 0) return;
    if (!FirstRun::IsFinished()) return Log::Info("Offerwall: {} cash held until the tutorial ends", held);
    PopupNavigationController& stack = *Marrow::PopUp();
    const Ref<RewardPopUpModal> popup = stack.GetPopup<RewardPopUpModal>(kRewardPopup);
    if (!popup)
        return Log::Fault("{}: no popup \"{}\" for {} cash from the offerwall", Owner().Name(), kRewardPopup, held);
    // Cleared only once the popup has been found, so a missing popup leaves the cash in the save.
    // From here the popup holds the amount, and a later call cannot offer it again.
    kHeldCash.SetValue(0);
    popup->SetOnAccept(stack.PopCallback());
    popup->SetonClose(stack.PopCallback());
    // The amount and text are in place before the push puts the popup on the stack.
    popup->SetReward(paid, held);
    stack.PushNavigationItem(popup);
}

void OfferwallChecker::PresentIntroduction() {
    PopupNavigationController& stack = *Marrow::PopUp();
    const Ref<OfferwallStart> popup = stack.GetPopup<OfferwallStart>(kStartPopup);
    if (!popup) return Log::Fault("There is no popup \"{}\"", kStartPopup);
    // This popup is presented rather than pushed, so its buttons use the matching pop for
    // presented items.
    const Callback<> pop{&stack, &PopupNavigationController::PopPresentedNavigationItem};
    popup->SetOnAccept(pop);
    popup->SetonClose(pop);
    stack.PresentNavigationItem(popup);
}

void OfferwallChecker::Paid(VariableBase* currency, int amount) {
    // The variable must hold an int. With null nothing is added.
    if (currency) currency->SetValue(currency->GetValue<int>() + amount);
}
