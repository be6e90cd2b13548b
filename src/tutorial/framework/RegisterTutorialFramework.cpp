/*
 * Makes the tutorial framework known to the registry: its manager types and basic block, the two
 * flowchart commands that drive blocks, and the "Tutorial" variables, whose values
 * TutorialManager::DeriveVariables supplies.
 */
#include "tutorial/framework/RegisterTutorialFramework.h"

#include "engine/assets/Registry.h"
#include "save/definitions/DerivedVariables.h"
#include "tutorial/framework/TutorialBlockBase.h"
#include "tutorial/framework/TutorialCommands.h"
#include "tutorial/framework/TutorialManager.h"

void RegisterTutorialFramework(Registry& registry) {
    registry.Add<TutorialManager, TutorialManagerController, BasicTutorialBlock>();
    registry.Add<CallTutorialBlockFunction, SetTutorialBlockState>();
    DerivedVariables::Register(registry, "Tutorial", VarOwner::Tutorial, &TutorialManager::DeriveVariables);
}
