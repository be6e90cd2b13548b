/*
 * Connects the game to the offerwall service and turns the service's events into two of its own:
 * the request was answered, and currency was earned. `OnStart` subscribes and then connects; a
 * successful connection asks for the balance, as does each return of focus. `ShowOfferwall` only
 * requests content, and the offerwall opens later, from `OnRequestSuccess`. The balance and the
 * earned amount arrive separately: the first is stored, the second is passed on to listeners.
 */
#include "services/ads/QuillonOfferwall.h"

#include "device/Preferences.h"
#include "device/Settings.h"
#include "device/ads/OfferwallSdk.h"
#include "narrative/scenes/NSceneManager.h"

namespace {

constexpr std::string_view kKeySetting = "offerwallKey";

OfferwallSdk& Sdk() {
    return Service<OfferwallSdk>();
}

}  // namespace

void QuillonOfferwall::Describe(Schema<QuillonOfferwall>& s) {
    s.Field("videoCompleted", &QuillonOfferwall::videoCompleted);
    s.Action("ShowOfferwall", &QuillonOfferwall::ShowOfferwall);
}

void QuillonOfferwall::OnCreate() {
    Owner().SurviveSceneLoads();
}

void QuillonOfferwall::OnStart() {
    // Comes before `Connect`, so that no handler is missing when the answer arrives.
    Subscribe();
    oldLevel = NSceneManager::LastLoadedSceneId();
    // With a connection already made, `OnConnectSuccess` is not waited for, and the balance is
    // next asked for when the app gains focus.
    if (Sdk().IsConnected()) return;
    // The key is a secret: it is read from the settings and never written to the log.
    const std::string key = Service<Settings>().IsSet(kKeySetting) ? Service<Settings>().Text(kKeySetting) : "";
    Sdk().Connect(key);
}

void QuillonOfferwall::Subscribe() {
    OfferwallSdk& sdk = Sdk();
    sdk.onConnectSuccess.Add(this, &QuillonOfferwall::OnConnectSuccess);
    sdk.onConnectFailure.Add(this, [] { Log::Warning("Offerwall: connect failure"); });
    sdk.onRequestSuccess.Add(this, &QuillonOfferwall::OnRequestSuccess);
    sdk.onRequestFailure.Add(this, &QuillonOfferwall::OnRequestFailure);
    sdk.onContentReady.Add(this, [](const std::string& placement) { Log::Info("Offerwall: {} is ready", placement); });
    sdk.onContentShown.Add(this, [](const std::string& placement) { Log::Info("Offerwall: {} is shown", placement); });
    sdk.onContentDismissed.Add(this, &QuillonOfferwall::OnContentDismissed);
    // Purchase and reward requests share this handler. The game does nothing for them but log the
    // item and call `done` at once.
    const auto acknowledge = [](const std::string& item, const Callback<>& done) {
        Log::Info("Offerwall: request for {}", item);
        done();
    };
    sdk.onPurchaseRequest.Add(this, acknowledge);
    sdk.onRewardRequest.Add(this, acknowledge);
    sdk.onBalance.Add(this, &QuillonOfferwall::OnBalance);
    sdk.onBalanceFailure.Add(this,
                             [](const std::string& error) { Log::Warning("Offerwall: balance failed: {}", error); });
    sdk.onEarnedCurrency.Add(this, &QuillonOfferwall::OnEarnedCurrency);
    const auto logAmount = [](const std::string& currency, int amount) {
        Log::Info("Offerwall: {} {} awarded or spent", amount, currency);
    };
    const auto logFailure = [](const std::string& error) { Log::Warning("Offerwall: currency failure: {}", error); };
    sdk.onAwardCurrency.Add(this, logAmount);
    sdk.onAwardCurrencyFailure.Add(this, logFailure);
    sdk.onSpendCurrency.Add(this, logAmount);
    sdk.onSpendCurrencyFailure.Add(this, logFailure);
}

void QuillonOfferwall::OnAppFocus(bool focus) {
    // Picks up what the player earned while away from the game.
    if (focus) AskForBalance();
}

void QuillonOfferwall::AskForBalance() {
    Sdk().GetCurrencyBalance();
}

void QuillonOfferwall::OnConnectSuccess() {
    Log::Info("Connect Success");
    AskForBalance();
}

void QuillonOfferwall::ShowOfferwall() {
    Log::Info("Show offerwall");
    if (hasPlacement) {
        Sdk().RequestContent(std::string(kPlacement));
        Log::Info("OPEN OFFERWALL 1");
        return;
    }
    if (!Sdk().CreatePlacement(std::string(kPlacement))) return Log::Warning("CANT CONNECT TO OFFERWALL");
    // Set only after a successful creation, so a failed one is tried again at the next call, while
    // later calls reuse the placement.
    hasPlacement = true;
    Sdk().RequestContent(std::string(kPlacement));
    Log::Info("OPEN OFFERWALL 2");
}

void QuillonOfferwall::OnRequestSuccess(const std::string& placement) {
    // A successful request can still come back without content, so that is checked before anything
    // is shown.
    if (!Sdk().IsContentAvailable(placement)) return Log::Info("Offerwall: {} has no content", placement);
    Log::Info("Offerwall: {} has content", placement);
    // Content for other placements is logged but not opened.
    if (placement != kPlacement) return;
    onOfferwallLoadedS.Raise();
    Sdk().ShowContent(placement);
}

void QuillonOfferwall::OnRequestFailure(const std::string& placement, const std::string& error) {
    Log::Warning("Offerwall: the request for {} failed: {}", placement, error);
    if (placement == kPlacement) onOfferwallLoadedS.Raise();
}

void QuillonOfferwall::OnContentDismissed(const std::string& placement) {
    Log::Info("Offerwall: {} is dismissed", placement);
    // `videoCompleted` is set through `Describe` and not changed here. Without it the balance
    // waits for the next return of focus.
    if (videoCompleted) AskForBalance();
}

void QuillonOfferwall::OnBalance(const std::string& currency, int balance) {
    Log::Info("Offerwall: balance {} {}", balance, currency);
    // Replaces the stored balance and pays nothing out. If it goes from 100 to 120, the 20 reach
    // the game through `OnEarnedCurrency`, not from here.
    Prefs().SetInt(kBalanceKey, balance);
}

void QuillonOfferwall::OnEarnedCurrency(const std::string& currency, int amount) {
    Log::Info("Offerwall: earned {} {}", amount, currency);
    // The amount is passed on unchecked, so listeners must deal with zero themselves. The
    // currency's name goes no further than the log.
    onOfferwallCreditAvaible.Raise(amount);
}
