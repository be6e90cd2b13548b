#pragma once

#include "engine/assets/Asset.h"
#include "save/Collection.h"
#include "save/UserValues.h"
#include "save/VariableBase.h"

/// The definitions asset with its indexes, and the player's values while the game runs. Game code goes through
/// `SaveManager`; docs/saving.md has the file format.
class SaveController : public Asset {
public:
    static constexpr std::string_view kAssetPath = "SaveManager/CollectionsNew";
    /// Milliseconds of real time from the last write to the save.
    static constexpr int saveVarTimer = 3000;

    static void Describe(Schema<SaveController>& s);
    void OnLoaded() override { BuildIndexes(); }
    void BuildIndexes();

    VariableBase* GetVariable(const Guid& persistentVariableID);
    /// By the GUID's text exactly as its definition writes it.
    VariableBase* GetVariable(std::string_view persistentVariableID);
    /// By "Collection:Name", or else as above.
    VariableBase* Resolve(std::string_view index);
    bool ExistVariable(const Guid& index) const { return VariablesId.contains(index); }
    bool ExistVariable(std::string_view index) const { return VariablesStringId.contains(index); }
    /// The empty GUID when there is no such variable.
    Guid GetVariableID(std::string_view collectionName, std::string_view variableName);
    std::vector<VariableBase*> VariablesFromOwner(VarOwner owner);
    std::vector<Guid> VariablesIDFromOwner(VarOwner owner);

    /// Null when the player has no value.
    const std::string* GetVariableValue(const Guid& idVariable) const { return userValues.Find(idVariable); }
    /// Checks nothing and raises no event.
    void SetVariableValue(const Guid& idVariable, std::optional<std::string> value);

    /// From any write until the next save.
    bool Dirty() const { return saveDeadline.has_value(); }
    bool SaveIsDue() const;
    void StopSaveTimer() { saveDeadline.reset(); }

    /// Neither list changes once it is read, so pointers into them last as long as the app.
    std::vector<VariableBase> Variables;
    CollectionController Collections;
    UserValues userValues;

private:
    /// The collections as written, until they are read.
    Json source;
    std::unordered_map<Guid, std::size_t> VariablesId;
    std::map<std::string, std::size_t, std::less<>> VariablesStringId;
    std::optional<double> saveDeadline;
};
