#include "narrative/RegisterNarrative.h"

#include "engine/assets/Registry.h"
#include "engine/base/NumberText.h"
#include "narrative/SavedCache.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/activities/NBackgroundActivityData.h"
#include "narrative/activities/NCharacterActivityData.h"
#include "narrative/activities/NInteractionController.h"
#include "narrative/authoring/NCharacter.h"
#include "narrative/inventory/NInventoryControllerBase.h"
#include "narrative/inventory/NInventoryManager.h"
#include "narrative/scenes/NGameManager.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneObject.h"
#include "narrative/scenes/WaitActivityWindow.h"

namespace {

bool ActivityExists(std::string_view id) {
    return static_cast<bool>(NActivityDatabase::GetActivityById(NumberText::ParseInt(id).value_or(0)));
}

}  // namespace

void RegisterNarrative(Registry& registry) {
    registry.Add<NActivityDatabase, NBasicSceneData, NBasicActivityData, NCharacterActivityData, NDateModifierPreset>();
    registry
        .Add<NGameManager, NSceneController, NSceneObject, NGenericSceneRootObject, NEditorSceneActivitiesController>();
    registry.Add<NActivityController, NInteractionControllerBase, NInteractionController, NCharacter>();
    registry.Add<WaitActivityWindow>();
    registry.Add<NBackgroundActivityData, NBackgroundActivityController, NBackgroundSpawnPoint>();
    registry.Add<NInventoryManager, NItemsInventory, NSystemInventory, NBaseItem, NInventoryItem, NEconomyModifer>();
    registry.AddNameKind(std::string(ActivityRef::kNameKind), {ActivityExists});
    registry.AtStartup(WatchSaveLoads);
}
