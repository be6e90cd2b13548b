#pragma once

#include <optional>

#include "device/ads/OfferwallSdk.h"

/// The stand-in: one offer, which can be completed once at each visit. It keeps the balance and the tags in the
/// preferences. A test steers "Offerwall.Connect", "Offerwall.GetBalance" and "Offerwall.RequestContent", where
/// `Cancel` stands for a placement with nothing to show.
class LocalOfferwallSdk final : public OfferwallSdk {
public:
    void Connect(Text sdkKey) override;
    bool IsConnected() const override { return connected; }
    bool CreatePlacement(Text placement) override;
    void RequestContent(Text placement) override;
    bool IsContentAvailable(Text placement) const override { return placementWithContent == placement; }
    void ShowContent(Text placement) override;
    void GetCurrencyBalance() override;
    std::vector<std::string> UserTags() const override;
    void AddUserTag(Text tag) override;
    void RemoveUserTag(Text tag) override;

    /// Adds to the balance, as completing an offer does, in the game or outside it.
    static void Credit(int amount);

private:
    bool connected = false;
    std::optional<std::string> placementWithContent;
};
