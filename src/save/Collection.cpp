/*
 * Groups saved variables into named collections and finds them by name or GUID. A collection holds
 * GUIDs alone: a map from name to GUID for lookups, and a list that keeps the order of definition.
 * The variables themselves are asked of SaveManager at each call. The controller finds a
 * collection through a name index of positions, so Reindex must run again whenever its list is
 * reordered.
 */
#include "save/Collection.h"

#include <algorithm>

#include "save/SaveManager.h"

Collection::Collection(std::string name, const std::vector<VariableBase*>& allVars) : nameCollection(std::move(name)) {
    AddVarsID(allVars);
}

void Collection::AddVarsID(const std::vector<VariableBase*>& toAdd) {
    for (const VariableBase* variable : toAdd) {
        // Stops at the first name that is taken; the variables before it stay added.
        if (!VarsID.emplace(variable->NameVariable(), variable->IdVariable()).second) {
            throw std::invalid_argument(fmt::format("{} already has \"{}\"", nameCollection, variable->NameVariable()));
        }
        Vars.push_back(variable->IdVariable());
    }
}

// The two containers are guarded apart. A new GUID under a taken name joins the list, while the
// name still finds the first variable. A known GUID under a new name gains that name and is not
// listed twice.
void Collection::AddVarID(const VariableBase& toAdd) {
    VarsID.emplace(toAdd.NameVariable(), toAdd.IdVariable());
    if (!ContainVariable(toAdd)) Vars.push_back(toAdd.IdVariable());
}

Guid Collection::GetVariableID(std::string_view variableName) const {
    const auto found = VarsID.find(variableName);
    return variableName.empty() || found == VarsID.end() ? Guid() : found->second;
}

VariableBase* Collection::GetVariable(std::string_view variableName) const {
    const Guid id = GetVariableID(variableName);
    return id.IsEmpty() ? nullptr : SaveManager::GetPersistentVariableBase(id);
}

VariableBase* Collection::GetVariable(const Guid& variableId) const {
    return ContainVariable(variableId) ? SaveManager::GetPersistentVariableBase(variableId) : nullptr;
}

std::vector<VariableBase*> Collection::GetListVariables() const {
    std::vector<VariableBase*> variables;
    variables.reserve(Vars.size());
    for (const Guid& id : Vars) variables.push_back(SaveManager::GetPersistentVariableBase(id));
    return variables;
}

bool Collection::ContainVariable(const Guid& variableId) const {
    return std::ranges::find(Vars, variableId) != Vars.end();
}

bool Collection::ContainVariable(const VariableBase& variable) const {
    return ContainVariable(variable.IdVariable());
}

bool Collection::IsEditable() const {
    const auto isHandMade = [](const VariableBase* variable) { return variable->Owner() == VarOwner::SaveManagerGUI; };
    // An empty collection passes, since all_of holds for no elements.
    return nameCollection != "ToDelete" && std::ranges::all_of(GetListVariables(), isHandMade);
}

int CollectionController::GetCollectionListID(std::string_view collectionName) const {
    const auto found = CollectionsNames.find(collectionName);
    return found == CollectionsNames.end() ? -1 : found->second;
}

Collection* CollectionController::GetCollection(std::string_view collectionName) {
    // The linear search serves collections that are not indexed yet, as before the first Reindex.
    if (const int index = GetCollectionListID(collectionName); index >= 0) return &Collections[index];
    const auto found = std::ranges::find(Collections, collectionName, &Collection::nameCollection);
    return found == Collections.end() ? nullptr : &*found;
}

void CollectionController::ReindexColection(const Collection* collection, int index) {
    if (collection && !CollectionsNames.emplace(collection->nameCollection, index).second) {
        throw std::invalid_argument(fmt::format("there are two collections \"{}\"", collection->nameCollection));
    }
}

void CollectionController::Reindex() {
    // Cleared first, or a second run would meet its own names and throw.
    CollectionsNames.clear();
    for (int i = 0; i < std::ssize(Collections); ++i) ReindexColection(&Collections[i], i);
}
