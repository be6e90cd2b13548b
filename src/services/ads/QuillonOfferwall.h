#pragma once

#include "engine/scene/Component.h"

/// The offerwall service as the game sees it: it connects once, opens the placement "offerwall_unit" and reports the
/// cash that the player has earned there. It survives scene loads. The ads tool opens it and relays its credits.
class QuillonOfferwall : public Component {
public:
    using OnOfferwallAddCredit = Event<int>;
    using OnOfferwallLoaded = Event<>;
    static constexpr std::string_view kPlacement = "offerwall_unit";
    /// The preference that keeps the balance the service reported last.
    static constexpr std::string_view kBalanceKey = "currentEarnedCurrencyBalance";

    static void Describe(Schema<QuillonOfferwall>& s);

    void OnCreate() override;
    void OnStart() override;
    void OnAppFocus(bool focus) override;

    void ShowOfferwall();
    /// Nothing: the offerwall has no popup of its own.
    void ShowOfferwallPopUp() {}

    /// Raised with what the player has earned since the balance was last asked for.
    OnOfferwallAddCredit onOfferwallCreditAvaible;
    /// Raised once the request for the offerwall has an answer, either way.
    OnOfferwallLoaded onOfferwallLoadedS;

private:
    /// The handlers go with this component, as the service drops those of destroyed owners.
    void Subscribe();
    void AskForBalance();
    void OnConnectSuccess();
    void OnRequestSuccess(const std::string& placement);
    void OnRequestFailure(const std::string& placement, const std::string& error);
    void OnContentDismissed(const std::string& placement);
    void OnBalance(const std::string& currency, int balance);
    void OnEarnedCurrency(const std::string& currency, int amount);

    /// When set, a dismissed offerwall asks for the balance at once.
    bool videoCompleted = false;
    bool hasPlacement = false;
    int oldLevel = 0;
};
