#pragma once

#include "promo/codes/PasswordController.h"

/// The game's promo-code field, which pays bundles into the HUD's currencies: gems as cash, coins, and the season's
/// currency.
class KelpnookPasswordController : public PasswordController {
public:
    static void Describe(Schema<KelpnookPasswordController>& s);

    void CheckExistingRewardBundlesAndDo(const RewardResponse& reward) override;
    void CheckLocalCheats(const std::string& code, const std::optional<std::string>& parameter) override;
    // No code hands out everything in this game.
    void HandOverEverythingCheat() override {}
    void GiveGems(const RewardResponseData& bundle) override;
    void GiveCoins(const RewardResponseData& bundle) override;
    void GiveSeasonCoins(const RewardResponseData& bundle);
};
