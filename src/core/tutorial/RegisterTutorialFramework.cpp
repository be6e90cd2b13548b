/*
 * Adds the tutorial's components and flowchart commands to the given registry, then registers
 * TutorialManager::DeriveVariables for "Tutorial", the collection that TutorialBlock names its
 * saved flags in.
 */
#include "core/tutorial/RegisterTutorialFramework.h"

#include "core/tutorial/TutorialBlockBase.h"
#include "core/tutorial/TutorialCommands.h"
#include "core/tutorial/TutorialManager.h"
#include "engine/assets/Registry.h"
#include "save/definitions/DerivedVariables.h"

void RegisterTutorialFramework(Registry& registry) {
    registry.Add<TutorialManager, TutorialManagerController, BasicTutorialBlock>();
    registry.Add<CallTutorialBlockFunction, SetTutorialBlockState>();
    DerivedVariables::Register(registry, "Tutorial", VarOwner::Tutorial, &TutorialManager::DeriveVariables);
}
