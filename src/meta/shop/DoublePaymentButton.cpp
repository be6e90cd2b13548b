/*
 * Offers doubled payments for a rewarded video and runs the bonus until its time is up. Speed
 * cooking's start and finish events show and hide the offer. A completed video switches doubling
 * on in the HUD and starts three routines side by side: the countdown, the emptying bar and the
 * fading shine. The bar's routine advances the shared elapsed time, and the shine's routine reads
 * it to know when to clean up.
 */
#include "meta/shop/DoublePaymentButton.h"

#include "engine/Time.h"
#include "engine/assets/ContentName.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/RewardedOffer.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/speed/SpeedCookingButton.h"
#include "services/analytics/KNAnalytics.h"
#include "tutorial/KNTutorialManager.h"
#include "ui/audio/Sounds.h"
#include "ui/particles/KelpParticles.h"

namespace {

const ContentName kCaptionKey{"string", "DoublePayment_Caption"};
const ContentName kBonusSound{"sound", "SFX_DoublePayment"};
// The fill runs from 1 down to 0.001 and so never reaches zero.
constexpr float kEmptiestBar = 0.999f;
/// The bonus lasts this many speed-cooking boosts.
constexpr float kBoostsLong = 2;

void SetDoublePayment(bool on) {
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->SetDoublePaymentOn(on);
}

/// Minutes and seconds: "02:00", then "01:59" down to "00:01".
std::string TimeLeft(int seconds) {
    // Minutes do not roll over into hours: 90 gives "01:30" and 3600 gives "60:00".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

DoublePaymentButton::DoublePaymentButton() : RewardedBoostButton(kCaptionKey, &TimeLeft) {}

void DoublePaymentButton::OnCreate() {
    RewardedBoostButton::OnCreate();
    ListenWhileAlive(*SpeedCookingButton::OnStart, &DoublePaymentButton::ShowButton);
    ListenWhileAlive(*SpeedCookingButton::OnFinish, &DoublePaymentButton::HideButton);
}

void DoublePaymentButton::OnShown() {
    SetDoublePayment(false);
}

void DoublePaymentButton::ShowButton() {
    if (!KNTutorialManager::isTutorialFinished()) return;
    // Every guest who arrives raises this; a bonus that runs is the player's until its time is up.
    if (!isInUse) SetDoublePayment(false);
    adButton->SetActive(true);
}

void DoublePaymentButton::HideButton() {
    // Unlike ShowButton, this does not ask whether a bonus is running: doubling stops either way.
    SetDoublePayment(false);
    adButton->SetActive(false);
}

void DoublePaymentButton::TapAdButton() {
    // A second start during a bonus would reset the elapsed time and add another EmptyBar, and the
    // two together would advance it twice a frame.
    if (isInUse) return;
    RewardedOffer::Show({this, &DoublePaymentButton::WatchAd}, kPlacement);
}

void DoublePaymentButton::WatchAd(const PlacementReward&, bool completed) {
    if (!completed) return;
    RewardedOffer::MarkWatched();
    KNAnalytics::Send("DoublePaymentAdWatched");
    SetDoublePayment(true);
    StartBonus();
    ShowRunning();
}

void DoublePaymentButton::StartBonus() {
    if (!idleManager) idleManager = KNGameManager::IdleManager();
    // Without an idle manager a boost counts as 60 seconds, so the bonus lasts 2 * 60 = 120.
    const float duration = kBoostsLong * (idleManager ? idleManager->SpeedCookingDuration() : 60);
    elapsed = 0;
    Sounds::Play(kBonusSound);
    StartRoutine(CountDown(duration));
    StartRoutine(EmptyBar(duration));
    if (const Ref<KelpParticles> particles = KNGameManager::Particles()) particles->PlayShine(true);
    StartRoutine(EndWithShine(duration));
}

Routine DoublePaymentButton::EmptyBar(float duration) {
    while (elapsed < duration) {
        elapsed += Time::Delta();
        // Halfway through 120 seconds the fill is 1 - 0.999 * 60 / 120 = 0.5005.
        barFill->fillAmount = 1 - kEmptiestBar * std::min(elapsed, duration) / duration;
        co_await NextFrame{};
    }
}

// Fades the shine in step with the bar: 30 seconds into 120, the rate is 0.75. It never advances
// the elapsed time itself, so it depends on EmptyBar running beside it.
Routine DoublePaymentButton::EndWithShine(float duration) {
    while (elapsed <= duration) {
        if (const Ref<KelpParticles> particles = KNGameManager::Particles())
            particles->SetRateShine(1 - std::min(1.0f, elapsed / duration));
        co_await NextFrame{};
    }
    SetDoublePayment(false);
    if (const Ref<KelpParticles> particles = KNGameManager::Particles()) particles->PlayShine(false);
    ResetButton();
    adButton->SetActive(false);
}
