/*
 * Gives the registry the narrative's types, then three kinds of name that data can refer to, each
 * with a function that tells whether a name exists. Those functions consult the activity database
 * or the flowchart record when they are called, not when they are registered. Last comes the
 * startup hook that lets saved caches notice a replaced save.
 */
#include "narrative/RegisterNarrative.h"

#include "engine/assets/Registry.h"
#include "engine/base/NumberText.h"
#include "narrative/SavedCache.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/activities/NBackgroundActivityData.h"
#include "narrative/activities/NCharacterActivityData.h"
#include "narrative/activities/NInteractionController.h"
#include "narrative/actors/ActorDressData.h"
#include "narrative/actors/MarrowCharacter.h"
#include "narrative/actors/NStageController.h"
#include "narrative/authoring/NCharacter.h"
#include "narrative/flowcharts/AssetRecords.h"
#include "narrative/flowcharts/FlowchartBlock.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/flowcharts/MarrowMenuDialog.h"
#include "narrative/flowcharts/MarrowSayDialog.h"
#include "narrative/flowcharts/NarrativeAssets.h"
#include "narrative/inventory/NInventoryControllerBase.h"
#include "narrative/inventory/NInventoryManager.h"
#include "narrative/scenes/NGameManager.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneObject.h"
#include "narrative/scenes/WaitActivityWindow.h"

namespace {

// Text that is not a number is looked up as id 0, the value that `ActivityRef` treats as unset.
bool ActivityExists(std::string_view id) {
    return static_cast<bool>(NActivityDatabase::GetActivityById(NumberText::ParseInt(id).value_or(0)));
}

bool FlowchartExists(std::string_view key) {
    // The record can be null, and then no key exists.
    const Ref<FlowchartAssetRecord> record = NarrativeAssets::Flowcharts();
    return record && record->GetAssetByKey(key);
}

/// "1006_Tutorial:InitIntro": the flowchart's key, then the block's name.
bool FlowchartBlockExists(std::string_view name) {
    // The last separator divides the name, so a key may contain one but a block's name may not. In
    // the example it stands at index 13: the key is the first 13 characters and the block's name
    // starts at 14.
    const std::size_t separator = name.rfind(FlowchartBlock::kSeparator);
    const Ref<FlowchartAssetRecord> record = NarrativeAssets::Flowcharts();
    const Ref<Flowchart> flowchart =
        record && separator != name.npos ? record->GetAssetByKey(name.substr(0, separator)) : nullptr;
    // A name with no separator has left `flowchart` null, so this stops before `separator + 1`
    // wraps from `npos` to 0 and the whole text is taken for a block's name.
    return flowchart && flowchart->HasBlock(name.substr(separator + 1));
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
    registry.Add<CharactersAssetRecord, FlowchartAssetRecord, MarrowMenuAssetRecord, SayDialogAssetRecord>();
    registry.Add<MarrowFlowchart, MarrowSayDialog, MarrowMenuDialog>();
    registry.Add<MarrowCharacter, ActorDressData, ActorDressDataCollection>();
    registry.Add<NStageController, SetXPositionAspectRatioDependant>();
    // This has to be the constant under which the codec of `ActivityRef` notes its ids; under
    // another kind they would not reach this lookup.
    registry.AddNameKind(std::string(ActivityRef::kNameKind), {ActivityExists});
    registry.AddNameKind("flowchart", {FlowchartExists});
    registry.AddNameKind(std::string(FlowchartBlock::kNameKind), {FlowchartBlockExists});
    // `SavedCache` compares load counts. Without this hook the count would stay the same after a
    // restore, and the caches would go on giving values from the replaced save.
    registry.AtStartup(WatchSaveLoads);
}
