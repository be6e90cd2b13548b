/*
 * Adds the daily reward's list, manager and popup types to the registry in one call.
 */
#include "meta/daily/RegisterDaily.h"

#include "engine/assets/Registry.h"
#include "meta/daily/DailyRewardList.h"
#include "meta/daily/DailyRewardPopup.h"
#include "meta/daily/DailyRewardsManager.h"

void RegisterDaily(Registry& registry) {
    registry.Add<DailyRewardList, DailyRewardsManager, DailyRewardPopup>();
}
