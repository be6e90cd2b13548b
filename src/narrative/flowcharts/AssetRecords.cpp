/*
 * Fills the records that map keys to the narrative templates in the asset folders, and loads the
 * two records that are shared through the helper. The records differ in when they reread their
 * folder: characters once for the app, flowcharts at each lookup by key, menus while nothing is
 * registered, and say dialogs whenever they are listed or asked if they are empty.
 */
#include "narrative/flowcharts/AssetRecords.h"

#include "engine/assets/ContentName.h"
#include "engine/base/Strings.h"
#include "narrative/actors/MarrowCharacter.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/flowcharts/MarrowMenuDialog.h"
#include "narrative/flowcharts/MarrowSayDialog.h"

namespace {

constexpr std::string_view kCharactersFolder = "FlowtaleCharacters";
constexpr std::string_view kFlowchartsFolder = "FlowtaleFlowcharts";
constexpr std::string_view kMenusFolder = "FlowtaleMenuDialog";
constexpr std::string_view kSayDialogsFolder = "SayDialogs";
const ContentName kCharactersRecord{"asset", "FlowtaleCharacters/CharactersRecord"};
const ContentName kFlowchartRecord{"asset", "FlowtaleFlowcharts/FlowchartRecord"};

// One flag for the app, not one for each record object. A direct call of `Refresh` does not set
// it.
PerApp<bool> charactersRefreshed;

}  // namespace

std::optional<std::vector<Ref<MarrowCharacter>>> CharactersAssetRecord::GetMarrowAssets() {
    const Ref<CharactersAssetRecord> record = AssetManagementHelper::CharacterRecord();
    if (!record) return std::nullopt;
    std::vector<Ref<MarrowCharacter>> characters;
    for (const Ref<Character>& character : record->GetAssets()) characters.push_back(character.As<MarrowCharacter>());
    return characters;
}

std::optional<std::vector<std::string>> CharactersAssetRecord::GetAllKeys() {
    const Ref<CharactersAssetRecord> record = Assets().Load<CharactersAssetRecord>("CharactersRecord");
    if (!record) return std::nullopt;
    return record->GetKeys();
}

void CharactersAssetRecord::Refresh() {
    // Cleared first, so that templates no longer in the folder do not stay registered.
    assetRegistry.clear();
    for (const Ref<MarrowCharacter>& character : Assets().LoadAll<MarrowCharacter>(kCharactersFolder)) {
        // `emplace` leaves an existing key alone, so of two characters with one name text the
        // first loaded counts.
        if (!Strings::Contains(character->NameText(), "TEMP")) assetRegistry.emplace(character->NameText(), character);
    }
}

std::vector<Ref<Character>> CharactersAssetRecord::GetAssets() {
    // `exchange` sets the flag and returns its old value, so only the first call gets to
    // `Refresh`; later calls list the registry as it stands.
    if (!std::exchange(*charactersRefreshed, true)) Refresh();
    return BaseAssetRecord::GetAssets();
}

std::vector<std::string> CharactersAssetRecord::GetKeys() {
    std::vector<std::string> names;
    for (const Ref<Character>& character : GetAssets()) names.push_back(character->NameText());
    return names;
}

std::vector<Ref<MarrowFlowchart>> FlowchartAssetRecord::GetFlowcharts() {
    // Goes to the folder and not the registry, so flowcharts that share a name are all returned.
    return Assets().LoadAll<MarrowFlowchart>(kFlowchartsFolder);
}

void FlowchartAssetRecord::Refresh() {
    RefreshByName(kFlowchartsFolder);
}

Ref<Flowchart> FlowchartAssetRecord::GetAssetByKey(std::string_view key) {
    // The registry is rebuilt from the whole folder before the key is looked up, so a caller with
    // many keys pays for a reload with each.
    Refresh();
    return GetAsset(key);
}

std::vector<std::string> FlowchartAssetRecord::GetKeys() {
    Refresh();
    return Keys();
}

void MarrowMenuAssetRecord::Refresh() {
    RefreshByName(kMenusFolder);
}

std::vector<Ref<MenuDialog>> MarrowMenuAssetRecord::GetAssets() {
    // When the folder has no menus the registry stays empty, and the next call loads again.
    if (RecordIsEmpty()) Refresh();
    return BaseAssetRecord::GetAssets();
}

void SayDialogAssetRecord::Refresh() {
    RefreshByName(kSayDialogsFolder);
}

bool SayDialogAssetRecord::RecordIsEmpty() {
    // A record is loaded empty, so without this the answer would be about the registry before it
    // was filled, not about the folder.
    Refresh();
    return BaseAssetRecord::RecordIsEmpty();
}

std::vector<Ref<SayDialog>> SayDialogAssetRecord::GetAssets() {
    Refresh();
    return BaseAssetRecord::GetAssets();
}

Ref<CharactersAssetRecord> AssetManagementHelper::CharacterRecord() {
    return Assets().Load<CharactersAssetRecord>(kCharactersRecord);
}

Ref<FlowchartAssetRecord> AssetManagementHelper::FlowchartRecord() {
    return Assets().Load<FlowchartAssetRecord>(kFlowchartRecord);
}
