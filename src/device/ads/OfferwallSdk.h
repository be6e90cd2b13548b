#pragma once

#include <string>
#include <vector>

#include "engine/object/Event.h"

/// The service whose offers pay the player in cash: `Service<OfferwallSdk>()`. Its events come on the main thread.
/// Those of a placement carry its name, those of a currency its name and an amount, and failures a message last.
class OfferwallSdk {
public:
    using Text = const std::string&;

    virtual ~OfferwallSdk() = default;

    /// The key is a secret: the setting "offerwallKey".
    virtual void Connect(Text sdkKey) = 0;
    virtual bool IsConnected() const = 0;

    /// False when there is no connection.
    virtual bool CreatePlacement(Text placement) = 0;
    virtual void RequestContent(Text placement) = 0;
    virtual bool IsContentAvailable(Text placement) const = 0;
    virtual void ShowContent(Text placement) = 0;

    /// Also raises `onEarnedCurrency` when the balance has grown since it was last asked for.
    virtual void GetCurrencyBalance() = 0;

    /// Tags sort players into groups, such as "Minor" and "Adult". They need no connection.
    virtual std::vector<std::string> UserTags() const = 0;
    virtual void AddUserTag(Text tag) = 0;
    virtual void RemoveUserTag(Text tag) = 0;

    Event<> onConnectSuccess;
    Event<> onConnectFailure;

    Event<Text> onRequestSuccess;
    Event<Text, Text> onRequestFailure;
    Event<Text> onContentReady;
    Event<Text> onContentShown;
    Event<Text> onContentDismissed;
    /// The content asks the game to sell or to give the named item, and waits until the callback is called.
    Event<Text, const Callback<>&> onPurchaseRequest;
    Event<Text, const Callback<>&> onRewardRequest;

    Event<Text, int> onBalance;
    Event<Text> onBalanceFailure;
    Event<Text, int> onEarnedCurrency;
    Event<Text, int> onAwardCurrency;
    Event<Text> onAwardCurrencyFailure;
    Event<Text, int> onSpendCurrency;
    Event<Text> onSpendCurrencyFailure;
};
