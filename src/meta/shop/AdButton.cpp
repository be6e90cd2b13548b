/*
 * Shows the HUD's ad button when enough seats are free and turns a completed video into an extra
 * wave of guests. ShowIfPossible decides on visibility, a tap goes to RewardedOffer, and its
 * callback WatchAd fills the current session's wave and starts the spawning on the customer
 * manager. During the first run a tap goes to the tutorial instead and no video is offered.
 */
#include "meta/shop/AdButton.h"

#include "core/tutorial/TutorialManager.h"
#include "engine/assets/ContentName.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Button.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/RewardedOffer.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/seats/CustomersPathManager.h"
#include "restaurant/waves/SessionManager.h"
#include "services/analytics/KNAnalytics.h"
#include "tutorial/KNTutorialManager.h"

namespace {

const ContentName kCaptionKey{"string", "Button_Ad"};

Ref<CustomersPathManager> SeatsOfTheRoom() {
    const Ref<CustomerManager> customers = KNGameManager::CustomerManager();
    return customers ? customers->PathManager() : nullptr;
}

}  // namespace

void AdButton::Describe(Schema<AdButton>& s) {
    s.Field("adWatched", &AdButton::adWatched).Required();
    s.Action("TapAdButton", &AdButton::TapAdButton);
    s.Action("ShowIfPossible", &AdButton::ShowIfPossible);
}

void AdButton::OnCreate() {
    btn = GetComponentInChildren<Button>();
    btnText = GetComponentInChildren<LocalizedText>();
}

void AdButton::OnStart() {
    // ShowIfPossible can turn the button on but not off, so it has to start hidden.
    Hide();
    ShowIfPossible();
}

void AdButton::ShowIfPossible() {
    const Ref<CustomersPathManager> seats = SeatsOfTheRoom();
    if (!seats) return;
    const int registered = static_cast<int>(seats->Paths().size());
    // The division is whole-numbered: 11 registered paths give a threshold of 2, so two available
    // ones are enough.
    if (seats->GetAvailablePathsCount() >= registered / 4) Owner().SetActive(true);
}

void AdButton::TapAdButton() {
    if (!KNTutorialManager::isTutorialFinished() && !KNTutorialManager::IsIdleBlockActive()) {
        Hide();
        if (btnText) btnText->SetKey(kCaptionKey.ToString());
        // The first run's free play gives this wave away, and ends with it.
        const Ref<KNTutorialManager> tutorial = KNTutorialManager::Instance();
        if (tutorial && TutorialManager::CanFinish(TutorialKeys::FreePlay)) tutorial->FreePlayWatchAd();
        return;
    }
    RewardedOffer::Show({this, &AdButton::WatchAd}, kPlacement);
}

void AdButton::WatchAd(const PlacementReward&, bool completed) {
    if (!completed) return;
    // The video is counted before the room is checked, so it stays counted even if no wave can be
    // brought.
    RewardedOffer::MarkWatched();
    KNAnalytics::Send("IV Watched");
    const Ref<CustomersPathManager> seats = SeatsOfTheRoom();
    const Ref<SessionManager> sessions = KNGameManager::SessionManager();
    const Ref<CustomerManager> customers = KNGameManager::CustomerManager();
    if (!seats || !sessions || !sessions->CurrentSessionData() || !customers)
        return Log::Fault("{}: a wave was paid for, but there is no dining room to bring it to", Owner().Name());
    // The wave's size is set before the spawning starts. With 5 seats available, 5 guests remain
    // to come.
    sessions->CurrentSessionData()->SetWaveRemainingCustomers(seats->GetAvailablePathsCount());
    customers->StartRoutine(customers->SpawnCustomerWave());
    Hide();
    sessions->CurrentSessionData()->SetWaveComesFromAd(true);
    OnAdComplete.Raise();
}
