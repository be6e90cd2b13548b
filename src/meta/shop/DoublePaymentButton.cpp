#include "meta/shop/DoublePaymentButton.h"

#include "engine/Time.h"
#include "engine/assets/ContentName.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/hud/MainHudController.h"
#include "meta/shop/RewardedOffer.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/speed/SpeedCookingButton.h"
#include "services/analytics/KNAnalytics.h"
#include "tutorial/KNTutorialManager.h"
#include "ui/audio/Sounds.h"
#include "ui/particles/KelpParticles.h"

namespace {

const ContentName kCaptionKey{"string", "DoublePayment_Caption"};
const ContentName kBonusSound{"sound", "SFX_DoublePayment"};
constexpr float kEmptiestBar = 0.999f;
/// The bonus lasts this many speed-cooking boosts.
constexpr float kBoostsLong = 2;

void SetDoublePayment(bool on) {
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->SetDoublePaymentOn(on);
}

}  // namespace

void DoublePaymentButton::Describe(Schema<DoublePaymentButton>& s) {
    using Self = DoublePaymentButton;
    s.Field("mainText", &Self::mainText).Required();
    s.Field("adText", &Self::adText).Required();
    s.Field("barFill", &Self::barFill).Required();
    s.Field("adButton", &Self::adButton).Required();
    s.Action("TapAdButton", &Self::TapAdButton);
}

void DoublePaymentButton::OnCreate() {
    idleManager = KNGameManager::IdleManager();
    btn = adButton->GetComponent<Button>();
    adButton->SetActive(false);
    mainText->SetText(Localized(kCaptionKey));
    ListenWhileAlive(Localization::Get().OnLanguageChanged, &DoublePaymentButton::ShowCaption);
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
    SetDoublePayment(false);
    adButton->SetActive(false);
}

void DoublePaymentButton::TapAdButton() {
    if (isInUse) return;
    RewardedOffer::Show({this, &DoublePaymentButton::WatchAd}, kPlacement);
}

void DoublePaymentButton::WatchAd(const PlacementReward&, bool completed) {
    if (!completed) return;
    RewardedOffer::MarkWatched();
    KNAnalytics::Send("DoublePaymentAdWatched");
    SetDoublePayment(true);
    StartBonus();
    isInUse = true;
    RewardedOffer::ShowRunning(*adText, btn.Get());
}

void DoublePaymentButton::StartBonus() {
    if (!idleManager) idleManager = KNGameManager::IdleManager();
    const float duration = kBoostsLong * (idleManager ? idleManager->SpeedCookingDuration() : 60);
    elapsed = 0;
    Sounds::Play(kBonusSound);
    StartRoutine(CountDown(duration));
    StartRoutine(EmptyBar(duration));
    if (const Ref<KelpParticles> particles = KNGameManager::Particles()) particles->PlayShine(true);
    StartRoutine(EndWithShine(duration));
}

Routine DoublePaymentButton::CountDown(float duration) {
    for (int left = static_cast<int>(duration); left > 0; --left) {
        mainText->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
        co_await Seconds{1};
    }
}

Routine DoublePaymentButton::EmptyBar(float duration) {
    while (elapsed < duration) {
        elapsed += Time::Delta();
        barFill->fillAmount = 1 - kEmptiestBar * std::min(elapsed, duration) / duration;
        co_await NextFrame{};
    }
}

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

void DoublePaymentButton::ResetButton() {
    StopAllRoutines();
    isInUse = false;
    RewardedOffer::ShowIdle(*mainText, Localized(kCaptionKey), *barFill, *adText, btn.Get());
}

void DoublePaymentButton::ShowCaption() {
    // A running boost shows its countdown, and takes the caption up again when it ends.
    if (!isInUse) mainText->SetText(Localized(kCaptionKey));
}
