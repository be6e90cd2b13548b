#include "tutorial/later/RegisterLaterTutorials.h"

#include "engine/assets/Registry.h"
#include "tutorial/later/ExtraRecipesTutorial.h"
#include "tutorial/later/FirstStarTutorial.h"
#include "tutorial/later/KitchenTutorial.h"
#include "tutorial/later/MainBarTutorialController.h"
#include "tutorial/later/TutorialR2MainBar.h"
#include "tutorial/later/TutorialRecipeCheck.h"

void RegisterLaterTutorials(Registry& registry) {
    registry.Add<TutorialRecipeCheck, KitchenTutorial, ExtraRecipesTutorial>();
    registry.Add<FirstStarTutorial, TasterTutorial>();
    registry.Add<TutorialR2MainBar, MainBarTutorialController, FlowchartFunctions>();
}
