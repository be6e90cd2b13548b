/*
 * Turns the definitions asset into lookups by GUID, by GUID text and by collection and name, and
 * takes in the player's writes. The lookups hold positions in Variables, and the pointers given
 * out lead into that list. A write sets a deadline that the owner of the controller polls with
 * SaveIsDue; the saving itself happens elsewhere.
 */
#include "save/SaveController.h"

#include "engine/Time.h"
#include "save/definitions/DefinitionReader.h"

void SaveController::Describe(Schema<SaveController>& s) {
    s.Field("collections", &SaveController::source).Required();
}

void SaveController::BuildIndexes() {
    // The exchange leaves the source empty, so the JSON is handed over only once though this
    // method may run again.
    ReadDefinitions(std::exchange(source, {}), Collections, Variables);
    Collections.Reindex();
    VariablesId.clear();
    VariablesStringId.clear();
    for (std::size_t i = 0; i < Variables.size(); ++i) {
        const VariableBase& variable = Variables[i];
        VariablesId.emplace(variable.IdVariable(), i);
        VariablesStringId.emplace(variable.StringIdVariable(), i);
        // A variable may name a collection that does not list it, and is then added at its end.
        // One whose collection does not exist can still be found by GUID.
        Collection* collection = Collections.GetCollection(variable.NameCollection());
        if (collection && !collection->ContainVariable(variable)) collection->AddVarID(variable);
    }
}

VariableBase* SaveController::GetVariable(const Guid& persistentVariableID) {
    const auto found = VariablesId.find(persistentVariableID);
    return found == VariablesId.end() ? nullptr : &Variables[found->second];
}

VariableBase* SaveController::GetVariable(std::string_view persistentVariableID) {
    const auto found = VariablesStringId.find(persistentVariableID);
    return found == VariablesStringId.end() ? nullptr : &Variables[found->second];
}

VariableBase* SaveController::Resolve(std::string_view index) {
    const std::size_t colon = index.find(':');
    if (colon == index.npos) return GetVariable(index);
    const std::string_view rest = index.substr(colon + 1);
    // Text after a second colon is ignored: "System:Level:x" looks for "Level" in "System".
    const Guid id = GetVariableID(index.substr(0, colon), rest.substr(0, rest.find(':')));
    return id.IsEmpty() ? nullptr : GetVariable(id);
}

Guid SaveController::GetVariableID(std::string_view collectionName, std::string_view variableName) {
    const Collection* collection = Collections.GetCollection(collectionName);
    return collection ? collection->GetVariableID(variableName) : Guid();
}

std::vector<VariableBase*> SaveController::VariablesFromOwner(VarOwner owner) {
    std::vector<VariableBase*> owned;
    for (VariableBase& variable : Variables) {
        if (variable.Owner() == owner) owned.push_back(&variable);
    }
    return owned;
}

std::vector<Guid> SaveController::VariablesIDFromOwner(VarOwner owner) {
    std::vector<Guid> ids;
    for (const VariableBase* variable : VariablesFromOwner(owner)) ids.push_back(variable->IdVariable());
    return ids;
}

void SaveController::SetVariableValue(const Guid& idVariable, std::optional<std::string> value) {
    userValues.Set(idVariable, std::move(value));
    // Each write moves the deadline: writes at 10 s and 12 s give one save, due at 15 s.
    saveDeadline = Time::Real() + saveVarTimer / 1000.0;
}

bool SaveController::SaveIsDue() const {
    return saveDeadline && Time::Real() >= *saveDeadline;
}
