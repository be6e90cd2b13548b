/*
 * Pays the bundles of a claimed reply into the currency bar of the main HUD.
 * `CheckExistingRewardBundlesAndDo` lets the base class handle the reply first and then pays the
 * season bundles itself. The methods for gems, coins and season coins all end in `Pay` and differ
 * only in the currency they name.
 */
#include "promo/codes/KelpnookPasswordController.h"

#include "economy/currency/CurrencyController.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "ui/audio/Sounds.h"

namespace {

constexpr int kParticles = 15;

void Pay(CurrencyType currency, const RewardResponseData& bundle) {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    const Ref<CurrencyController> bar = hud ? hud->Currency() : Ref<CurrencyController>();
    // Without a HUD or a bar the bundle is not paid, and no coin sound is played.
    if (!bar) return Log::Fault("There is no currency bar to pay {} {} into", bundle.quantity, bundle.reward_type);
    bar->AddCurrency(currency, bundle.quantity, kParticles, {0, 0}, "Foreground");
    Sounds::Play(Sounds::kCoin);
}

}  // namespace

void KelpnookPasswordController::Describe(Schema<KelpnookPasswordController>& s) {
    s.Extends<PasswordController>();
}

void KelpnookPasswordController::CheckExistingRewardBundlesAndDo(const RewardResponse& reward) {
    PasswordController::CheckExistingRewardBundlesAndDo(reward);
    for (const RewardResponseData& bundle : reward.bundles) {
        // Upper-cased first, so "season" and "Season" count too. Bundles are paid one by one: 5
        // and 10 make two payments.
        if (Strings::ToUpper(bundle.reward_type) == "SEASON") GiveSeasonCoins(bundle);
    }
}

void KelpnookPasswordController::CheckLocalCheats(const std::string& code,
                                                  const std::optional<std::string>& parameter) {
    PasswordController::CheckLocalCheats(code, parameter);
}

void KelpnookPasswordController::GiveGems(const RewardResponseData& bundle) {
    Pay(CurrencyType::Cash, bundle);
}

void KelpnookPasswordController::GiveCoins(const RewardResponseData& bundle) {
    Pay(CurrencyType::Coins, bundle);
}

void KelpnookPasswordController::GiveSeasonCoins(const RewardResponseData& bundle) {
    Pay(CurrencyType::Season, bundle);
}
