/*
 * Counts watched videos against a limit and shows how many are left. When the count runs out, the
 * button is locked and a routine shows the time left until the saved reload date, then clears the
 * count and unlocks it. The count and date are saved variables, so `OnShown` picks up a wait
 * already under way.
 */
#include "staff/decoration/AdCounterInPopups.h"

#include "core/time/NTimeManager.h"
#include "engine/assets/ContentName.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "restaurant/RewardedOffer.h"

namespace {

const ContentName kAdsLeftKey{"string", "Button_AdsLeft"};

}  // namespace

void AdCounterInPopups::Describe(Schema<AdCounterInPopups>& s) {
    using Self = AdCounterInPopups;
    s.Field("minutesToWait", &Self::minutesToWait);
    s.Field("button", &Self::button).Required();
    s.Field("priceText", &Self::priceText).Required();
    s.Field("counterGuid", &Self::adCounter).Required();
    s.Field("adsLimitForPopups", &Self::adsLimit).Required();
    s.Field("AdsReloadTimeGuid", &Self::adsReloadTime).Required();
}

void AdCounterInPopups::OnShown() {
    Log::Info("{} - AdCounterInPopups", Owner().Name());
    UpdateLabel(0);
}

int AdCounterInPopups::Limit() const {
    const int limit = adsLimit.Value();
    if (limit < 1) Log::Warning("{}: the videos' limit is {}; it counts as 1", Owner().Name(), limit);
    return std::max(1, limit);
}

// With a limit of 3 and 2 watched, a value of 1 saves 3, leaves 0, locks the button and sets the
// reload time.
void AdCounterInPopups::UpdateLabel(int value) {
    if (value != 0) adCounter.SetValue(adCounter.Value() + value);
    const int limit = Limit();
    const int left = limit - adCounter.Value();
    priceText->SetText(Localized(kAdsLeftKey, std::max(0, left), limit));
    if (left > 0) return;
    SetActiveStatus(false);
    const DateTime now = NTimeManager::CurrentTime();
    // Only a newly watched video may set the date, and only if the old one has passed; showing the
    // popup again during a wait does not prolong it.
    if (value == 1 && adsReloadTime.Value() < now) adsReloadTime.SetValue(now.AddMinutes(minutesToWait));
    reloading.Stop();
    reloading = StartRoutine(WaitToReloadAds());
}

Routine AdCounterInPopups::WaitToReloadAds() {
    Log::Info("{} - WaitToReloadAds", Owner().Name());
    while (true) {
        const TimeSpan left = adsReloadTime.Value() - NTimeManager::CurrentTime();
        if (left <= TimeSpan{}) {
            // The count must be cleared before `UpdateLabel`. The limit is at least 1, so some
            // videos are then left and the call returns before it would stop this very routine and
            // start another.
            ResetData();
            UpdateLabel(0);
            co_return;
        }
        priceText->SetText(RewardedOffer::Countdown(left));
        co_await RealSeconds{1};
    }
}

void AdCounterInPopups::ResetData() {
    Log::Info("{} - ResetData", Owner().Name());
    adCounter.SetValue(0);
    SetActiveStatus(true);
}

void AdCounterInPopups::SetActiveStatus(bool value) {
    Log::Info("{} - SetActiveStatus {}", Owner().Name(), value);
    button->SetEnabled(value);
}
