#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Guid.h"
#include "engine/object/Event.h"

/// The variable editor's edits that wait for a save, collection by collection, in the order they were made.
///
/// A variable is staged at most once and its text sits at the index of its id; each collection with staged variables
/// is named once in `collectionID`, and the list at the same index of `collectionVarsToSave` holds exactly its staged
/// variables. A collection leaves both lists with its last staged variable.
struct StagedVariableEdits {
    /// Stages the text, or replaces the staged text of that variable.
    void Stage(const Guid& id, const std::string& collection, const std::string& text);
    /// Nothing happens for a variable that is not staged.
    void Unstage(const Guid& id, const std::string& collection);
    /// Drops every edit of that collection.
    void ClearCollection(const std::string& collection);
    void Clear();

    std::optional<std::string> TextOf(const Guid& id) const;
    bool HoldsCollection(const std::string& collection) const;
    /// The staged variables of that collection, in staging order.
    std::vector<Guid> VariablesOf(const std::string& collection) const;
    bool Empty() const { return variablesToSaveID.empty(); }

    std::vector<Guid> variablesToSaveID;
    std::vector<std::string> variablesToSaveValue;
    std::vector<std::string> collectionID;
    std::vector<std::vector<Guid>> collectionVarsToSave;

    /// After every change of `variablesToSaveID`.
    Event<> OnChanged;

private:
    int IndexOf(const Guid& id) const;
    int CollectionIndex(const std::string& collection) const;
    void Remove(int index);
};

/// The variable editor's one list of edits. It outlives the section and the popup, until saved, cancelled or the app
/// ends.
StagedVariableEdits& StagedEdits();
