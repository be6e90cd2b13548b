#pragma once

#include <string>
#include <vector>

#include "cheats/popup/CheatsUISection.h"

class Button;
class Collection;
class TextField;
class VariableBase;

/// The saved variables, collection by collection, each with an editor for its type. Edits are staged, marked on
/// their collection's button, and written into the save store together on save; they outlast the popup until then.
///
/// The first collection of the definitions holds the store's own records and gets no button, though the filter finds
/// its variables.
class GodModeVarsCheatsUISection : public CheatsUISection {
public:
    /// At most this many matches of a filter are listed.
    static constexpr std::size_t kMaxFilterResults = 15;

    static void Describe(Schema<GodModeVarsCheatsUISection>& s);

    void OnCreate() override;
    void OnShown() override;

    void OnChangeFilter(const std::string& value);
    void OnClearFilter();
    void AddAllCollections();
    void OnOpenCollection(int index);
    void OnReturnButtonClick();
    void OnSaveButtonClick();
    void OnCancelButtonClick();
    void ClearVariablesInView();
    void OnCollectionChanged();

private:
    void AddVariable(const VariableBase& variable, bool collectionName);
    const std::string& OpenName() const;
    void SetReturnLabel(const std::string& text);

    Ref<GameObject> collectionsContent;
    Ref<GameObject> collectionPrefab;
    Ref<TextField> filterText;
    Ref<Button> filterClear;
    Ref<GameObject> variablesContent;
    Ref<GameObject> variablePrefab;
    Ref<GameObject> FootButtons;
    Ref<Button> cancel;
    Ref<Button> save;
    Ref<Button> returnFromCollection;

    int OnCollection = -1;
    std::vector<const Collection*> Collections;
};
