#include "cheats/RegisterCheats.h"

#include "cheats/framework/CheatSystemUtility.h"
#include "cheats/framework/TestCheatsDefinition.h"
#include "cheats/popup/CheatsController.h"
#include "cheats/popup/TimeCheatsUISection.h"
#include "cheats/popup/WarningLogic.h"
#include "cheats/server/CheatsManager.h"
#include "cheats/server/MarrowframeworkCheats.h"
#include "cheats/snapshots/SnapshotCheatsUISection.h"
#include "cheats/snapshots/SnapshotUIElement.h"
#include "engine/assets/Registry.h"

void RegisterCheats(Registry& registry) {
    registry.Add<TestCheatComponent, CheatsManager>();
    registry.Add<CheatsController, TimeCheatsUISection, WarningLogic, CheatResponse>();
    registry.Add<SnapshotCheatsUISection, SnapshotUIElement>();
    CheatSystemUtility::Register(MarrowframeworkCheats::Define());
    CheatSystemUtility::Register(TestCheatsDefinition::Define());
}
