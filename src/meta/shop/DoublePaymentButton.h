#pragma once

#include "restaurant/speed/RewardedBoostButton.h"
#include "services/ads/PlacementReward.h"

/// The HUD's double-payment offer. It comes and goes with the speed-cooking button; after a rewarded video the
/// payments that guests draw by chance are doubled for twice the length of a speed-cooking boost.
class DoublePaymentButton : public RewardedBoostButton {
public:
    static constexpr std::string_view kPlacement = "doublePaymentAd";

    DoublePaymentButton();

    void OnCreate() override;
    void OnShown() override;

    /// With the speed-cooking button. A running bonus goes on.
    void ShowButton();
    /// When the restaurant has emptied: the bonus ends.
    void HideButton();
    void TapAdButton() override;
    void WatchAd(const PlacementReward& reward, bool completed);

private:
    void StartBonus();
    Routine EmptyBar(float duration);
    Routine EndWithShine(float duration);

    float elapsed = 0;
};
