/*
 * Adds four tutorial types to the registry it is handed, two to a call, and keeps nothing itself.
 */
#include "tutorial/later/RegisterLaterTutorials.h"

#include "engine/assets/Registry.h"
#include "tutorial/later/FirstStarTutorial.h"
#include "tutorial/later/MainBarTutorialController.h"

void RegisterLaterTutorials(Registry& registry) {
    registry.Add<FirstStarTutorial, TasterTutorial>();
    registry.Add<MainBarTutorialController, FlowchartFunctions>();
}
