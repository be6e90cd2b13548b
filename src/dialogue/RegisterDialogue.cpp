#include "dialogue/RegisterDialogue.h"

#include "dialogue/SavedVariableCommands.h"
#include "dialogue/menu/MarrowMenu.h"
#include "dialogue/menu/MarrowMenuDialog.h"
#include "dialogue/menu/MarrowStoreMenu.h"
#include "dialogue/menu/MenuDialogButton.h"
#include "dialogue/menu/TryBuy.h"
#include "dialogue/registries/AssetRecords.h"
#include "dialogue/registries/FlowchartBlock.h"
#include "dialogue/registries/MarrowFlowchart.h"
#include "dialogue/registries/NarrativeAssets.h"
#include "dialogue/say/MarrowTypanim.h"
#include "engine/assets/Registry.h"

namespace {

bool FlowchartExists(std::string_view key) {
    const Ref<FlowchartAssetRecord> record = NarrativeAssets::Flowcharts();
    return record && record->GetAssetByKey(key);
}

/// "1006_Tutorial:InitIntro": the flowchart's key, then the block's name.
bool FlowchartBlockExists(std::string_view name) {
    const std::size_t separator = name.rfind(FlowchartBlock::kSeparator);
    const Ref<FlowchartAssetRecord> record = NarrativeAssets::Flowcharts();
    const Ref<Flowchart> flowchart =
        record && separator != name.npos ? record->GetAssetByKey(name.substr(0, separator)) : nullptr;
    return flowchart && flowchart->HasBlock(name.substr(separator + 1));
}

}  // namespace

void RegisterDialogue(Registry& registry) {
    registry.Add<CharactersAssetRecord, FlowchartAssetRecord, MarrowMenuAssetRecord, SayDialogAssetRecord>();
    registry.Add<MarrowFlowchart, SetSavedCommand, GetSavedCommand>();
    registry.Add<MarrowSayDialog, MarrowTypanimSayDialog, MarrowTypanimWriter, MarrowFlowtaleTypanimPlayer>();
    registry.Add<MarrowMenuDialog, MenuDialogButton, KNMarrowMenuButton>();
    registry.Add<MarrowMenu, KNMarrowMenu, MarrowStoreMenu, TryBuy>();
    registry.AddNameKind("flowchart", {FlowchartExists});
    registry.AddNameKind(std::string(FlowchartBlock::kNameKind), {FlowchartBlockExists});
}
