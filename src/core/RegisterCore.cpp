#include "core/RegisterCore.h"

#include "core/hub/Marrow.h"
#include "core/hub/MarrowManager.h"
#include "core/startup/BasicSetupData.h"
#include "core/time/NTimeManager.h"
#include "core/time/TimeConfiguration.h"
#include "engine/assets/Registry.h"

void RegisterCore(Registry& registry) {
    registry.Add<Marrow, MarrowManager, ToolDailyRewardsManager>();
    registry.Add<NTimeManager, TimeConfiguration>();
    registry.Add<BasicSetupData>();
    registry.AtStartup(NTimeManager::ClearQueue);
}
