/*
 * Opens a new daily reward once the calendar day of the last claim has passed, and keeps the state
 * in persistent variables. When a reward is due, the check clears the claimed flag and raises the
 * shop alert on the HUD. It writes neither the claim count nor the day, so repeating it on the
 * same day gives the same answer.
 */
#include "meta/daily/DailyRewardsManager.h"

#include "core/time/NTimeManager.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "save/PersistentVariable.h"

namespace {

constexpr float kAfterKitchenSeconds = 3;

const PersistentVariable<int> kUserDailyClaim{"Rewards:UserDailyClaim"};
const PersistentVariable<bool> kTodayRewardClaimed{"Rewards:TodayRewardClaimed"};
const PersistentVariable<DateTime> kNextDayReward{"Rewards:NextDayReward", DateTime::Min()};

}  // namespace

int DailyRewardSave::UserDailyClaim() {
    return kUserDailyClaim.Value();
}

void DailyRewardSave::SetUserDailyClaim(int claims) {
    kUserDailyClaim.SetValue(claims);
}

bool DailyRewardSave::TodayRewardClaimed() {
    return kTodayRewardClaimed.Value();
}

void DailyRewardSave::SetTodayRewardClaimed(bool claimed) {
    kTodayRewardClaimed.SetValue(claimed);
}

DateTime DailyRewardSave::NextDayReward() {
    return kNextDayReward.Value();
}

void DailyRewardSave::SetNextDayReward(DateTime day) {
    kNextDayReward.SetValue(day);
}

void DailyRewardsManager::Describe(Schema<DailyRewardsManager>& s) {
    s.Field("delayForFirstLaunch", &DailyRewardsManager::delayForFirstLaunch);
    s.Action("CheckDayReward", &DailyRewardsManager::CheckDayReward);
}

// Calendar days count, not hours: after a claim on the 3rd, 23:59 that day gives 0 and is not due,
// while 00:05 on the 4th gives 1 and is. A clock set back gives a negative number, so nothing is
// due.
bool DailyRewardsManager::IsRewardDue(DateTime now, DateTime lastClaimDay, int claims) {
    return claims == 0 || (now.Date() - lastClaimDay.Date()).Days() >= 1;
}

Routine DailyRewardsManager::LaunchAfterTutorial() {
    co_await Seconds{delayForFirstLaunch};
    const Ref<KNGameManager> game = KNGameManager::Instance();
    if (game && game->IsCookingStationOn()) {
        co_await Until{[game] { return !game || !game->IsCookingStationOn(); }};
        co_await Seconds{kAfterKitchenSeconds};
    }
    CheckDayReward();
}

void DailyRewardsManager::CheckDayReward() {
    using namespace DailyRewardSave;
    if (!IsRewardDue(NTimeManager::CurrentTime(), NextDayReward(), UserDailyClaim())) return;
    SetTodayRewardClaimed(false);
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->ShowShopAlert(true);
}
