/*
 * Browses the saved variables by collection, with a filter, and writes or drops the edits staged
 * for them. Edits live in the shared `StagedEdits`, not in the rows, so they survive each rebuild
 * of the list and can be shown again from there. `OnCollection` holds the level: -1 is the list of
 * collections, any other value an index into `Collections`. It also sets the reach of saving and
 * cancelling, which is the open collection or, at the top level, all staged edits. The foot with
 * those two buttons appears when there are staged edits to act on.
 */
#include "cheats/popup/GodModeVarsCheatsUISection.h"

#include "cheats/popup/StagedVariableEdits.h"
#include "cheats/popup/VariableUIElement.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "save/SaveController.h"
#include "save/SaveManager.h"
#include "save/VariableBase.h"

namespace {

constexpr std::string_view kReturn = "< Return";

// A text is set only if the object has a child at that index: index 1 needs at least two children.
void Label(GameObject& object, int child, const std::string& text) {
    if (object.ChildCount() <= child) return;
    if (const Ref<Text> label = object.Child(child)->GetComponentInChildren<Text>(Include::Inactive)) {
        label->SetText(text);
    }
}

/// Stores the staged text as it is, through its variable, so that whatever shows the variable hears of the change.
void Write(const Guid& id, const std::optional<std::string>& text) {
    // A staged edit may have no text, which `SetValueText` cannot be given. Such an edit, and one
    // whose id finds no variable, goes straight to the save file.
    VariableBase* variable = SaveManager::GetPersistentVariableBase(id);
    if (variable && text) return variable->SetValueText(*text);
    SaveManager::SaveScritableFile().SetVariableValue(id, text);
}

}  // namespace

void GodModeVarsCheatsUISection::Describe(Schema<GodModeVarsCheatsUISection>& s) {
    s.Extends<CheatsUISection>();
    s.Field("collectionsContent", &GodModeVarsCheatsUISection::collectionsContent);
    s.Field("collectionPrefab", &GodModeVarsCheatsUISection::collectionPrefab).Required();
    s.Field("filterText", &GodModeVarsCheatsUISection::filterText).Required();
    s.Field("filterClear", &GodModeVarsCheatsUISection::filterClear).Required();
    s.Field("variablesContent", &GodModeVarsCheatsUISection::variablesContent).Required();
    s.Field("variablePrefab", &GodModeVarsCheatsUISection::variablePrefab).Required();
    s.Field("FootButtons", &GodModeVarsCheatsUISection::FootButtons).Required();
    s.Field("cancel", &GodModeVarsCheatsUISection::cancel).Required();
    s.Field("save", &GodModeVarsCheatsUISection::save).Required();
    s.Field("returnFromCollection", &GodModeVarsCheatsUISection::returnFromCollection).Required();
    s.Action("OnClearFilter", &GodModeVarsCheatsUISection::OnClearFilter);
    s.Action("OnReturnButtonClick", &GodModeVarsCheatsUISection::OnReturnButtonClick);
    s.Action("OnSaveButtonClick", &GodModeVarsCheatsUISection::OnSaveButtonClick);
    s.Action("OnCancelButtonClick", &GodModeVarsCheatsUISection::OnCancelButtonClick);
}

void GodModeVarsCheatsUISection::OnCreate() {
    CheatsUISection::OnCreate();
    // The staged list is heard for as long as the section lives, whereas the save and cancel
    // buttons are heard only while it is shown.
    ListenWhileAlive(StagedEdits().OnChanged, &GodModeVarsCheatsUISection::OnCollectionChanged);
    ListenWhileAlive(returnFromCollection->onClick, &GodModeVarsCheatsUISection::OnReturnButtonClick);
    ListenWhileShown(save->onClick, &GodModeVarsCheatsUISection::OnSaveButtonClick);
    ListenWhileShown(cancel->onClick, &GodModeVarsCheatsUISection::OnCancelButtonClick);
    filterText->onValueChanged.Add(this, &GodModeVarsCheatsUISection::OnChangeFilter);
    filterClear->onClick.Add(this, &GodModeVarsCheatsUISection::OnClearFilter);
    Collections.clear();
    // The pointers lead into the save file's own list, so they hold only while that list keeps its
    // elements in place.
    for (const Collection& collection : SaveManager::SaveScritableFile().Collections.Collections) {
        Collections.push_back(&collection);
    }
}

void GodModeVarsCheatsUISection::OnCollectionChanged() {
    FootButtons->SetActive(!StagedEdits().Empty());
}

void GodModeVarsCheatsUISection::OnShown() {
    // Edits staged before stay reachable: the foot follows the staged list, as it does while the section shows.
    OnCollectionChanged();
    OnCollection = -1;
    returnFromCollection->SetInteractable(false);
    SetReturnLabel(std::string(kReturn));
    filterText->SetValueWithoutNotify("");
    filterClear->Owner().SetActive(false);
    AddAllCollections();
}

void GodModeVarsCheatsUISection::SetReturnLabel(const std::string& text) {
    Label(returnFromCollection->Owner(), 0, text);
}

// A collection must be open: with `OnCollection` at -1, `at` throws.
const std::string& GodModeVarsCheatsUISection::OpenName() const {
    return Collections.at(OnCollection)->nameCollection;
}

void GodModeVarsCheatsUISection::AddAllCollections() {
    variablesContent->DestroyChildren();
    // Starts at 1, so the first collection gets no button: four collections give three buttons.
    // Each handler keeps the index in the full list, so `OnOpenCollection` needs no offset.
    for (int index = 1; index < static_cast<int>(Collections.size()); ++index) {
        const std::string& name = Collections[index]->nameCollection;
        const Ref<GameObject> button = Instantiate(collectionPrefab, variablesContent);
        Label(*button, 0, name);
        // The prefab's second child, where there is one, marks a collection that has staged edits.
        if (button->ChildCount() > 1) button->Child(1)->SetActive(StagedEdits().HoldsCollection(name));
        if (const Ref<Button> press = button->GetComponent<Button>()) {
            press->onClick.Add(this, [this, index] { OnOpenCollection(index); });
        }
    }
}

void GodModeVarsCheatsUISection::AddVariable(const VariableBase& variable, bool collectionName) {
    const Ref<GameObject> row = Instantiate(variablePrefab, variablesContent);
    if (const Ref<VariableUIElement> element = row->GetComponent<VariableUIElement>()) {
        // The staged text goes along with the variable, so an edit not yet saved is not lost to
        // the row when the list is rebuilt.
        element->Initialize(variable, collectionName, StagedEdits().TextOf(variable.IdVariable()));
    }
}

void GodModeVarsCheatsUISection::OnOpenCollection(int index) {
    if (index < 0 || index >= static_cast<int>(Collections.size())) return;
    OnCollection = index;
    SetReturnLabel(std::string(kReturn) + " from \"" + OpenName() + "\"");
    returnFromCollection->SetInteractable(true);
    variablesContent->DestroyChildren();
    for (const VariableBase* variable : Collections[index]->GetListVariables()) AddVariable(*variable, false);
    // Narrower than in `OnCollectionChanged`: with edits staged only in another collection,
    // opening this one hides the foot, since saving here would write none of them.
    FootButtons->SetActive(StagedEdits().HoldsCollection(OpenName()));
}

void GodModeVarsCheatsUISection::OnReturnButtonClick() {
    // Reset before the filter is cleared at the end, because the change of text can reach
    // `OnChangeFilter`, which would open the collection again if its index were still set.
    OnCollection = -1;
    SetReturnLabel(std::string(kReturn));
    returnFromCollection->SetInteractable(false);
    AddAllCollections();
    // Back at the top level the foot stands for the edits of all collections again.
    FootButtons->SetActive(!StagedEdits().Empty());
    OnClearFilter();
}

void GodModeVarsCheatsUISection::OnChangeFilter(const std::string& value) {
    if (value.empty()) {
        if (OnCollection < 0) {
            AddAllCollections();
            filterClear->Owner().SetActive(false);
        } else {
            OnOpenCollection(OnCollection);
        }
        return;
    }
    filterClear->Owner().SetActive(true);
    // Names are searched as "collection:variable". With a collection "Wallet" open, typing "gold"
    // searches for "Wallet:gold"; at the top level the typed text is used as it is.
    const std::string key = OnCollection < 0 ? value : OpenName() + ":" + value;
    const std::vector<std::string> found = SaveManager::GetPersistentVariableMatchWith(key, false);
    variablesContent->DestroyChildren();
    // The limit counts matches, not rows, so an entry skipped below still uses up a place.
    for (std::size_t index = 0; index < found.size() && index < kMaxFilterResults; ++index) {
        const std::vector<std::string> parts = Strings::Split(found[index], ':');
        if (parts.size() < 2) continue;
        const VariableBase* variable = SaveManager::GetPersistentVariableBase(parts[0], parts[1]);
        if (!variable) {
            Log::Error("The variable {} is not defined", found[index]);
            continue;
        }
        // The collection's name is asked for only in a search over all collections, where rows
        // from different ones can stand together.
        AddVariable(*variable, OnCollection < 0);
    }
}

void GodModeVarsCheatsUISection::OnSaveButtonClick() {
    const StagedVariableEdits& staged = StagedEdits();
    if (OnCollection >= 0) {
        for (const Guid& id : staged.VariablesOf(OpenName())) Write(id, staged.TextOf(id));
        // The clearing must come before the return. It reads `OnCollection` to drop only this
        // collection's edits; after the return that would be -1, and the unsaved edits of the
        // other collections would be cleared as well.
        ClearVariablesInView();
        OnReturnButtonClick();
        return;
    }
    // Ids and texts are parallel lists, paired by index. They are cleared only after the loop,
    // because `staged` refers to the shared list itself and is not a copy.
    for (std::size_t index = 0; index < staged.variablesToSaveID.size(); ++index) {
        Write(staged.variablesToSaveID[index], staged.variablesToSaveValue[index]);
    }
    ClearVariablesInView();
    AddAllCollections();
}

void GodModeVarsCheatsUISection::OnCancelButtonClick() {
    ClearVariablesInView();
    AddAllCollections();
}

// With "Wallet" open only its edits are dropped and those of other collections stay staged; with
// none open the whole list is emptied.
void GodModeVarsCheatsUISection::ClearVariablesInView() {
    if (OnCollection < 0) return StagedEdits().Clear();
    StagedEdits().ClearCollection(OpenName());
}

void GodModeVarsCheatsUISection::OnClearFilter() {
    filterText->SetValue("");
    // Hidden here explicitly, because `OnChangeFilter` hides the button only when no collection is
    // open.
    filterClear->Owner().SetActive(false);
}
