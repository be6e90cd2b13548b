#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "restaurant/ManagerFaces.h"

/// Opens the day's free reward by the game clock, and lights the shop's badge when it is open. Reach it as
/// `KNGameManager::DailyRewardsManager()`. The reward itself is claimed on the shop's daily panel.
///
/// The saved values, in "Rewards": the claims made in the life of the save, whether today's is claimed, and the
/// midnight of the day of the last claim.
class DailyRewardsManager : public Component, public DayReward {
public:
    static void Describe(Schema<DailyRewardsManager>& s);

    /// A reward is due on a day after that of the last claim, and always before the first claim.
    static bool IsRewardDue(DateTime now, DateTime lastClaimDay, int claims);

    /// Waits a while after the first-run tutorial, and out of the kitchen, before the first check.
    Routine LaunchAfterTutorial();
    void CheckDayReward() override;

private:
    float delayForFirstLaunch = 120;
};

/// The saved values of the daily rewards.
namespace DailyRewardSave {

int UserDailyClaim();
void SetUserDailyClaim(int claims);
bool TodayRewardClaimed();
void SetTodayRewardClaimed(bool claimed);
DateTime NextDayReward();
void SetNextDayReward(DateTime day);

}  // namespace DailyRewardSave
