#include "tutorial/RegisterTutorial.h"

#include "engine/assets/Registry.h"
#include "tutorial/KNTutorialManager.h"

void RegisterTutorial(Registry& registry) {
    registry.Add<KNTutorialManager>();
}
