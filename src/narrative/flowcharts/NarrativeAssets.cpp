/*
 * Hands out live copies of flowcharts, characters and dialogs by key, so that the templates
 * themselves are not the objects in use. A request looks for a live copy first, then copies the
 * record's template; say and menu dialogs fall back to a default, which is stored under the
 * requested key. The copies are shared by the whole app until the scene's narrative assets are
 * cleaned, which leaves characters in place.
 */
#include "narrative/flowcharts/NarrativeAssets.h"

#include "engine/assets/ContentName.h"
#include "engine/flowchart/dialogs/MenuDialog.h"
#include "engine/flowchart/dialogs/SayDialog.h"
#include "narrative/actors/MarrowCharacter.h"
#include "narrative/flowcharts/AssetRecords.h"
#include "narrative/flowcharts/MarrowFlowchart.h"

namespace {

const ContentName kSayDialogRecord{"asset", "SayDialogs/SayDialogRecord"};
const ContentName kMenuDialogRecord{"asset", "FlowtaleMenuDialog/MenuDialogRecord"};
const ContentName kDefaultSayDialog{"asset", "Prefabs/SayDialog"};

/// The live copies of one kind, by key.
template <class T>
class LiveCopies {
public:
    Ref<T> Find(std::string_view key) const {
        const auto found = copies.find(key);
        return found == copies.end() ? Ref<T>() : found->second;
    }
    // Assigns rather than inserts, so a new copy takes the place of an entry whose object is gone.
    Ref<T> Add(std::string_view key, Ref<T> copy) { return copies[std::string(key)] = copy; }
    /// The copy under `key`, made from the record's template if need be. Empty when neither has one.
    Ref<T> FindOrCopy(std::string_view key, const auto& record) {
        // An entry that is empty counts as missing, and a new copy is made.
        if (const Ref<T> live = Find(key)) return live;
        if (!record) return nullptr;
        const Ref<T> original = record->GetAssetByKey(key).template As<T>();
        // An empty `original` is returned as it is and nothing is stored, so a later call asks the
        // record again.
        return original ? Add(key, Instantiate(original)) : original;
    }
    std::vector<Ref<T>> All() const {
        std::vector<Ref<T>> alive;
        for (const auto& [key, copy] : copies) {
            if (copy) alive.push_back(copy);
        }
        return alive;
    }
    void DestroyAll() {
        // `All` returns a list of its own, so the map is not being walked while objects are
        // destroyed.
        for (const Ref<T>& copy : All()) copy->Owner().Destroy();
        copies.clear();
    }

private:
    std::map<std::string, Ref<T>, std::less<>> copies;
};

PerApp<LiveCopies<MarrowFlowchart>> activeFlowcharts;
PerApp<LiveCopies<MarrowCharacter>> activeCharacters;
PerApp<LiveCopies<SayDialog>> activeDialogs;
PerApp<LiveCopies<MenuDialog>> activeMenuDialogs;

/// Refreshes the record as it is first found.
template <class Record>
Ref<Record> RefreshedRecord(std::string_view path) {
    // There is one cache for each `Record` type, not for each path, so a type must always be asked
    // for with the same path.
    static PerApp<Ref<Record>> cached;
    if (*cached) return *cached;
    *cached = Assets().Load<Record>(path);
    // Records are loaded empty, and a lookup by key in a say or menu record does not fill them.
    // Without this no template would be found. A missing record is not cached, so the next call
    // tries to load it again.
    if (*cached) (*cached)->Refresh();
    return *cached;
}

}  // namespace

Ref<MarrowFlowchart> NarrativeAssets::GetActiveFlowchart(std::string_view key) {
    return activeFlowcharts->FindOrCopy(key, Flowcharts());
}

void NarrativeAssets::StopAllBlocksInLastFlowcharts() {
    // The reference is cleared before anything is stopped, so a second call does nothing until
    // another flowchart is set.
    const Ref<Flowchart> last = std::exchange(*lastFlowChart, nullptr);
    if (!last) return;
    last->StopAllBlocks();
    // Also reaches flowcharts placed below it in the object tree, whether or not they are listed
    // as its children.
    for (const Ref<Flowchart>& below : last->Owner().GetComponentsInChildren<Flowchart>()) below->StopAllBlocks();
}

void NarrativeAssets::ResetAllActiveSayDialogs() {
    for (const Ref<SayDialog>& dialog : activeDialogs->All()) dialog->ResetWriter();
}

Ref<SayDialog> NarrativeAssets::GetSayDialogue(std::string_view key) {
    const Ref<SayDialog> dialog = activeDialogs->FindOrCopy(key, Dialogs());
    // The default is stored under this key, so the next request for the key finds it as a live
    // copy.
    return dialog ? dialog : GetDefault(key);
}

Ref<SayDialog> NarrativeAssets::GetDefault(std::string_view key) {
    const Ref<SayDialog> original = Assets().Load<SayDialog>(kDefaultSayDialog);
    if (!original) return nullptr;
    const Ref<SayDialog> dialog = Instantiate(original);
    // The copy starts hidden, and stays so until something activates it.
    dialog->SetActive(false);
    dialog->Owner().SetName("SayDialog");
    return activeDialogs->Add(key, dialog);
}

Ref<MenuDialog> NarrativeAssets::GetMenuDialog(std::string_view key) {
    const Ref<MenuDialog> dialog = activeMenuDialogs->FindOrCopy(key, Menus());
    return dialog ? dialog : GetDefaultMenuDialog(key);
}

Ref<MenuDialog> NarrativeAssets::GetDefaultMenuDialog(std::string_view key) {
    return activeMenuDialogs->Add(key, MenuDialog::CreateDefault());
}

Ref<MarrowCharacter> NarrativeAssets::GetCharacter(std::string_view key) {
    // There is no default for characters: an unknown key gives an empty reference.
    return activeCharacters->FindOrCopy(key, Characters());
}

std::optional<std::vector<std::string>> NarrativeAssets::GetDialogNames() {
    // A missing record gives nothing, while a record without dialogs gives an empty list.
    if (!Dialogs()) return std::nullopt;
    std::vector<std::string> names;
    for (const Ref<SayDialog>& dialog : Dialogs()->GetAssets()) names.push_back(dialog->Owner().Name());
    return names;
}

void NarrativeAssets::CleanSceneNarrativeAssets() {
    // `activeCharacters` is not touched, so characters already copied are still found by their key
    // afterwards.
    activeFlowcharts->DestroyAll();
    activeDialogs->DestroyAll();
    activeMenuDialogs->DestroyAll();
}

Ref<FlowchartAssetRecord> NarrativeAssets::Flowcharts() {
    // Needs no refresh here, as this record refreshes itself at each lookup by key.
    return AssetManagementHelper::FlowchartRecord();
}

Ref<CharactersAssetRecord> NarrativeAssets::Characters() {
    return AssetManagementHelper::CharacterRecord();
}

Ref<SayDialogAssetRecord> NarrativeAssets::Dialogs() {
    return RefreshedRecord<SayDialogAssetRecord>(kSayDialogRecord);
}

Ref<MarrowMenuAssetRecord> NarrativeAssets::Menus() {
    return RefreshedRecord<MarrowMenuAssetRecord>(kMenuDialogRecord);
}
