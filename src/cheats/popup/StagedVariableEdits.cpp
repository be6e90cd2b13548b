/*
 * Keeps the edits in two pairs of parallel vectors, ids with texts and collection names with their
 * id lists, and finds entries by linear search. Each change updates both pairs before it raises
 * `OnChanged`, so a listener sees them in step. Erasing shifts later positions, so indexes are
 * looked up afresh and not kept between calls.
 */
#include "cheats/popup/StagedVariableEdits.h"

#include <algorithm>

#include "engine/object/AppState.h"

int StagedVariableEdits::IndexOf(const Guid& id) const {
    const auto found = std::ranges::find(variablesToSaveID, id);
    return found == variablesToSaveID.end() ? -1 : static_cast<int>(found - variablesToSaveID.begin());
}

int StagedVariableEdits::CollectionIndex(const std::string& collection) const {
    const auto found = std::ranges::find(collectionID, collection);
    return found == collectionID.end() ? -1 : static_cast<int>(found - collectionID.begin());
}

void StagedVariableEdits::Stage(const Guid& id, const std::string& collection, const std::string& text) {
    int group = CollectionIndex(collection);
    if (group < 0) {
        collectionID.push_back(collection);
        collectionVarsToSave.emplace_back();
        group = static_cast<int>(collectionID.size()) - 1;
    }
    // Staging a variable again swaps its text in place and raises nothing, since the ids stay the
    // same: "5" and then "7" for one id leave one entry with "7" and one event.
    if (const int index = IndexOf(id); index >= 0) {
        variablesToSaveValue[index] = text;
        return;
    }
    variablesToSaveID.push_back(id);
    variablesToSaveValue.push_back(text);
    collectionVarsToSave[group].push_back(id);
    OnChanged.Raise();
}

// Erases id and text together to keep them aligned. The index must be valid, and the caller
// updates the collection's list and raises the event.
void StagedVariableEdits::Remove(int index) {
    variablesToSaveID.erase(variablesToSaveID.begin() + index);
    variablesToSaveValue.erase(variablesToSaveValue.begin() + index);
}

void StagedVariableEdits::Unstage(const Guid& id, const std::string& collection) {
    const int index = IndexOf(id);
    if (index < 0) return;
    Remove(index);
    if (const int group = CollectionIndex(collection); group >= 0) {
        std::erase(collectionVarsToSave[group], id);
        if (collectionVarsToSave[group].empty()) {
            collectionID.erase(collectionID.begin() + group);
            collectionVarsToSave.erase(collectionVarsToSave.begin() + group);
        }
    }
    OnChanged.Raise();
}

void StagedVariableEdits::ClearCollection(const std::string& collection) {
    const int group = CollectionIndex(collection);
    if (group < 0) return;
    // Each id is searched for again because a removal moves the later ones down: of positions 0
    // and 2, the second is found at 1 once the first is gone.
    for (const Guid& id : collectionVarsToSave[group]) {
        if (const int index = IndexOf(id); index >= 0) Remove(index);
    }
    collectionID.erase(collectionID.begin() + group);
    collectionVarsToSave.erase(collectionVarsToSave.begin() + group);
    OnChanged.Raise();
}

void StagedVariableEdits::Clear() {
    variablesToSaveID.clear();
    variablesToSaveValue.clear();
    collectionID.clear();
    collectionVarsToSave.clear();
    OnChanged.Raise();
}

std::optional<std::string> StagedVariableEdits::TextOf(const Guid& id) const {
    const int index = IndexOf(id);
    if (index < 0) return std::nullopt;
    return variablesToSaveValue[index];
}

bool StagedVariableEdits::HoldsCollection(const std::string& collection) const {
    return CollectionIndex(collection) >= 0;
}

std::vector<Guid> StagedVariableEdits::VariablesOf(const std::string& collection) const {
    const int group = CollectionIndex(collection);
    return group < 0 ? std::vector<Guid>{} : collectionVarsToSave[group];
}

StagedVariableEdits& StagedEdits() {
    return Service<StagedVariableEdits>();
}
