/*
 * Fills two separate tables: the engine's registry, passed in, gets the component types, and the
 * cheat table behind `CheatSystemUtility` gets the descriptions of the callable cheats. A cheat
 * class that is also a component would need an entry in both.
 */
#include "cheats/RegisterCheats.h"

#include "cheats/framework/CheatSystemUtility.h"
#include "cheats/framework/TestCheatsDefinition.h"
#include "cheats/game/KNCheats.h"
#include "cheats/game/KelpCheatsUISection.h"
#include "cheats/game/KelpnookCheats.h"
#include "cheats/popup/CheatsController.h"
#include "cheats/popup/GodModeMethodsCheatsUISection.h"
#include "cheats/popup/GodModeVarsCheatsUISection.h"
#include "cheats/popup/MethodUIElement.h"
#include "cheats/popup/TimeCheatsUISection.h"
#include "cheats/popup/VariableUIElement.h"
#include "cheats/popup/WarningLogic.h"
#include "cheats/server/CheatsManager.h"
#include "cheats/server/MarrowframeworkCheats.h"
#include "cheats/snapshots/SnapshotCheatsUISection.h"
#include "cheats/snapshots/SnapshotUIElement.h"
#include "engine/assets/Registry.h"

void RegisterCheats(Registry& registry) {
    registry.Add<TestCheatComponent, CheatsManager>();
    // `CheatResponse` here is a type at namespace scope, not the struct of the same name nested in
    // `CheatDefinition`, which would need qualifying.
    registry.Add<CheatsController, TimeCheatsUISection, WarningLogic, CheatResponse>();
    registry.Add<SnapshotCheatsUISection, SnapshotUIElement>();
    registry.Add<GodModeMethodsCheatsUISection, MethodUIElement, ParameterUIElement, MethodsUIElement>();
    registry.Add<GodModeVarsCheatsUISection, VariableUIElement>();
    registry.Add<KNCheats, KelpCheatsUISection, ExampleUISection>();
    // `Define` hands back a description by value, and `Register` is what enters it in the table,
    // so a new class of cheats needs a line of its own here.
    CheatSystemUtility::Register(MarrowframeworkCheats::Define());
    CheatSystemUtility::Register(TestCheatsDefinition::Define());
    CheatSystemUtility::Register(KelpnookCheats::Define());
}
