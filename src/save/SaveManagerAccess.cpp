// Finding, listing and writing variables.

#include "engine/base/Strings.h"
#include "save/SaveController.h"
#include "save/SaveManager.h"

namespace {

std::vector<VariableBase*> VariablesOfType(const Collection& collection, std::optional<TypeData> type) {
    std::vector<VariableBase*> variables = collection.GetListVariables();
    // DataType reports a record as String, so a String filter keeps records too. Only this copy of
    // the list shrinks; the collection keeps its own.
    std::erase_if(variables, [&](const VariableBase* variable) { return type && variable->DataType() != *type; });
    return variables;
}

}  // namespace

VariableBase* SaveManager::GetPersistentVariableBase(const Guid& index) {
    return SaveScritableFile().GetVariable(index);
}

VariableBase* SaveManager::GetPersistentVariableBase(std::string_view index) {
    return SaveScritableFile().Resolve(index);
}

// GetVariableID gives an empty GUID for an unknown pair, and that GUID then goes through the
// ordinary lookup.
VariableBase* SaveManager::GetPersistentVariableBase(std::string_view collection, std::string_view name) {
    return GetPersistentVariableBase(GetVariableID(collection, name));
}

bool SaveManager::ExistPersistentVariable(const Guid& index) {
    return SaveScritableFile().ExistVariable(index);
}

bool SaveManager::ExistPersistentVariable(std::string_view index) {
    return GetPersistentVariableBase(index) != nullptr;
}

bool SaveManager::ExistPersistentVariable(std::string_view collection, std::string_view name) {
    return !GetVariableID(collection, name).IsEmpty();
}

bool SaveManager::ExistCollection(std::string_view collection) {
    return SaveScritableFile().Collections.CollectionExist(collection);
}

Collection* SaveManager::GetCollection(std::string_view collection) {
    return SaveScritableFile().Collections.GetCollection(collection);
}

// An unknown collection is logged and then gives the same empty list as a collection without
// variables.
std::vector<VariableBase*> SaveManager::GetListVariables(std::string_view collection) {
    if (const Collection* found = GetCollection(collection)) return found->GetListVariables();
    Log::Fault("there is no collection of variables \"{}\"", collection);
    return {};
}

Guid SaveManager::GetVariableID(std::string_view collection, std::string_view name) {
    return SaveScritableFile().GetVariableID(collection, name);
}

void SaveManager::Write(const Guid& index, TypedText value) {
    VariableBase* variable = GetPersistentVariableBase(index);
    if (!variable) return Log::Error("ERROR: {} Dont exist", index.ToString());
    // An empty GUID writes nothing, even when the lookup gave a variable for it.
    if (!index.IsEmpty()) Write(variable, std::move(value));
}

void SaveManager::Write(VariableBase* variable, TypedText value) {
    // Records and plain values do not mix: an Int 5 meant for a record variable is dropped without
    // a log. VariableBase::Write would let it through, because ValueText::Convert accepts any
    // plain value's text for a record.
    if (!variable || (value.type == TypeData::Null) != (variable->IdType() == TypeData::Null)) return;
    variable->Write(std::move(value));
}

std::vector<std::pair<std::string, std::string>> SaveManager::GetAllVariablesKeys(std::optional<TypeData> type) {
    std::vector<std::pair<std::string, std::string>> keys;
    for (const Collection& collection : SaveScritableFile().Collections.Collections) {
        for (const VariableBase* variable : VariablesOfType(collection, type)) {
            keys.emplace_back(variable->FullPath(), variable->IdVariable().ToString());
        }
    }
    return keys;
}

// Ignores case. "Player:go" looks for "go" in the collection Player alone, while "go" is tried on
// the names of collections and variables alike. A key with several colons, or with nothing before
// its colon, is searched for whole, colons included.
std::vector<std::string> SaveManager::GetPersistentVariableMatchWith(std::string_view key, bool coincideOnlyAtStart,
                                                                     std::optional<TypeData> type) {
    const std::vector<std::string> pieces = Strings::Split(key, ':');
    const bool namesCollection = pieces.size() == 2 && !pieces[0].empty();
    const std::string search = Strings::ToLower(namesCollection ? pieces[1] : key);
    const auto matches = [&](std::string_view name) {
        const std::string lower = Strings::ToLower(name);
        return coincideOnlyAtStart ? lower.starts_with(search) : Strings::Contains(lower, search);
    };

    std::vector<std::string> paths;
    for (const Collection& collection : SaveScritableFile().Collections.Collections) {
        // A named collection must match in full, so "Play:go" finds nothing in Player.
        if (namesCollection && !Strings::EqualsIgnoreCase(collection.nameCollection, pieces[0])) continue;
        // A hit on the collection's name lists all its variables of the type. This is off for a
        // key that names its collection: in "Player:pl" the "pl" would match Player itself and let
        // every variable through.
        const bool takeAll = !namesCollection && matches(collection.nameCollection);
        for (const VariableBase* variable : VariablesOfType(collection, type)) {
            if (takeAll || matches(variable->NameVariable())) paths.push_back(variable->FullPath());
        }
    }
    return paths;
}
