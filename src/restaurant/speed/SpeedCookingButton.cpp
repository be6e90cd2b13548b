/*
 * Offers a rewarded video and, once it is completed, runs the boost. Control passes from
 * TapAdButton through WatchAd to SpeedUpCooking, which sets the order wait to 0, serves the guests
 * already waiting and starts three routines of one duration: the countdown, the bar and the end.
 * Outside a boost, a watcher routine hides the button when the restaurant has emptied. EndBoost
 * gives the old wait back and hides the button itself.
 */
#include "restaurant/speed/SpeedCookingButton.h"

#include "core/hub/SceneManagers.h"
#include "core/hub/Singleton.h"
#include "core/tutorial/FirstRun.h"
#include "engine/Time.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentName.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/RewardedOffer.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/seats/CustomersPathManager.h"
#include "services/analytics/KNAnalytics.h"
#include "staff/decoration/DecorationMenu.h"
#include "ui/audio/Sounds.h"

namespace {

const ContentName kCaptionKey{"string", "SpeedCooking_Caption"};
const ContentName kBoostSound{"sound", "SFX_SpeedCooking"};
constexpr float kEmptiestBar = 0.999f;

/// A boost is a minute long, or little more: "00:60", then "00:59" down to "00:01".
std::string SecondsLeft(int seconds) {
    return fmt::format("00:{:02}", seconds);
}

}  // namespace

SpeedCookingButton::SpeedCookingButton() : RewardedBoostButton(kCaptionKey, &SecondsLeft) {}

Ref<SpeedCookingButton> SpeedCookingButton::Current() {
    return FindCached<SpeedCookingButton, Include::Inactive>();
}

void SpeedCookingButton::OnCreate() {
    RewardedBoostButton::OnCreate();
    ListenWhileAlive(*NSceneManager::OnSceneIsReady, &SpeedCookingButton::HideButton);
}

void SpeedCookingButton::ShowIfPossible() {
    if (!FirstRun::IsFinished() || SceneManagers::KitchenIsOpen()) return;
    if (DecorationMenu::IsModeOn()) return;
    OnStart->Raise();
    adButton->SetActive(true);
}

void SpeedCookingButton::WatchForEmptyRestaurant() {
    // A watcher from an earlier call would otherwise run on beside the new one and could raise
    // OnFinish a second time.
    hideButtonRoutine.Stop();
    hideButtonRoutine = StartRoutine(HideIfRestaurantIsEmpty());
}

Routine SpeedCookingButton::HideIfRestaurantIsEmpty() {
    const auto isEmpty = [] {
        const Ref<CustomerManager> customers = SceneManagers::Get<CustomerManager>();
        return !customers || !customers->PathManager() || customers->PathManager()->CheckIfRestaurantEmpty();
    };
    // An idle button that starts out with an empty restaurant is hidden without OnFinish; the
    // event comes only after a wait.
    if (isEmpty() && !isInUse) {
        adButton->SetActive(false);
        co_return;
    }
    while (!isEmpty() || isInUse) co_await NextFrame{};
    OnFinish->Raise();
    adButton->SetActive(false);
}

void SpeedCookingButton::TapAdButton() {
    // A second boost started during the first would keep 0 as the wait to restore.
    if (isInUse) return;
    RewardedOffer::Show({this, &SpeedCookingButton::WatchAd}, kPlacement);
}

void SpeedCookingButton::WatchAd(const PlacementReward&, bool completed) {
    if (!completed) return;
    RewardedOffer::MarkWatched();
    KNAnalytics::Send("SpeedCookingAdWatched");
    hideButtonRoutine.Stop();
    SpeedUpCooking();
    ShowRunning();
}

void SpeedCookingButton::SpeedUpCooking() {
    if (!idleManager) idleManager = SceneManagers::Get<IdleManager>();
    if (!idleManager) return Log::Fault("{}: no dining room to speed up", Owner().Name());
    // The wait is read before it is zeroed, and zeroed before the guests are served, since the
    // orders taken below must find no countdown.
    const float keptOrderWait = idleManager->OrderWaitSeconds();
    idleManager->SetOrderWaitSeconds(0);
    Sounds::Play(kBoostSound);

    // Taking an order with no countdown serves it at once, which leaves this list.
    for (const Ref<IdleCustomerBehaviour>& customer : std::vector(idleManager->customersReadyToOrder)) {
        if (customer) customer->SetAsIdle();
    }
    // The manager's list is emptied first and the loop runs over the detached one, so serving a
    // guest can change the manager's list without upsetting the loop.
    for (const Ref<IdleCustomerBehaviour>& customer : std::exchange(idleManager->customersOrdering, {})) {
        if (customer) customer->SetFood(true);
    }

    const float duration = idleManager->SpeedCookingDuration();
    StartRoutine(CountDown(duration));
    StartRoutine(EmptyBar(duration));
    StartRoutine(EndBoost(duration, keptOrderWait));
}

Routine SpeedCookingButton::EmptyBar(float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // The bar ends near 0.001 and not at 0. Halfway through 60 seconds it stands at 1 - 0.999
        // * 30 / 60 = 0.5005.
        barFill->fillAmount = 1 - kEmptiestBar * elapsed / duration;
        co_await NextFrame{};
    }
}

Routine SpeedCookingButton::EndBoost(float duration, float keptOrderWait) {
    co_await Seconds{duration};
    if (idleManager) idleManager->SetOrderWaitSeconds(keptOrderWait);
    ResetButton();
    adButton->SetActive(false);
}

void SpeedCookingButton::HideButton() {
    // Only the button goes: a running boost keeps its routines and still restores the wait.
    adButton->SetActive(false);
}

void SpeedCookingButton::CheckContent(ContentCheck& check) {
    // The base class skips its tap switch when the Button is missing, so the gap is reported here.
    if (adButton && !adButton->GetComponent<Button>()) check.Problem(*this, "its adButton has no Button");
}
