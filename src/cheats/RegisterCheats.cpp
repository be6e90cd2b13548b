#include "cheats/RegisterCheats.h"

#include "cheats/framework/CheatSystemUtility.h"
#include "cheats/framework/TestCheatsDefinition.h"
#include "engine/assets/Registry.h"

void RegisterCheats(Registry& registry) {
    registry.Add<TestCheatComponent>();
    CheatSystemUtility::Register(TestCheatsDefinition::Define());
}
