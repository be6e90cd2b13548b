#include "tutorial/later/RegisterLaterTutorials.h"

#include "engine/assets/Registry.h"
#include "tutorial/later/FirstStarTutorial.h"
#include "tutorial/later/MainBarTutorialController.h"
#include "tutorial/later/TutorialRecipeCheck.h"

void RegisterLaterTutorials(Registry& registry) {
    registry.Add<TutorialRecipeCheck>();
    registry.Add<FirstStarTutorial, TasterTutorial>();
    registry.Add<MainBarTutorialController, FlowchartFunctions>();
}
