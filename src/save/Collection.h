#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Guid.h"

class VariableBase;

/// A named group of saved variables.
class Collection {
public:
    Collection() = default;
    explicit Collection(std::string name, const std::vector<VariableBase*>& allVars = {});

    /// Throws `std::invalid_argument` on a name that is already here.
    void AddVarsID(const std::vector<VariableBase*>& toAdd);
    /// A name or a GUID that is already here keeps its first variable.
    void AddVarID(const VariableBase& toAdd);

    /// The empty GUID when there is no such variable.
    Guid GetVariableID(std::string_view variableName) const;
    VariableBase* GetVariable(std::string_view variableName) const;
    VariableBase* GetVariable(const Guid& variableId) const;
    /// In the order of their definitions.
    std::vector<VariableBase*> GetListVariables() const;
    std::vector<VariableBase*> GetVariables() const { return GetListVariables(); }
    bool ContainVariable(const Guid& variableId) const;
    bool ContainVariable(std::string_view variableName) const { return VarsID.contains(variableName); }
    bool ContainVariable(const VariableBase& variable) const;
    /// Whether all of it was written by hand.
    bool IsEditable() const;

    const std::string& Description() const { return description; }
    int CompareTo(const Collection& other) const { return nameCollection.compare(other.nameCollection); }
    bool operator==(const Collection& other) const { return nameCollection == other.nameCollection; }
    std::size_t GetHashCode() const { return std::hash<std::string>()(nameCollection); }

    std::string nameCollection;
    std::string description;

private:
    std::map<std::string, Guid, std::less<>> VarsID;
    std::vector<Guid> Vars;
};

/// The collections of the definitions asset, in its order.
class CollectionController {
public:
    /// The position in `Collections`, or -1.
    int GetCollectionListID(std::string_view collectionName) const;
    Collection* GetCollection(std::string_view collectionName);
    bool CollectionExist(std::string_view collectionName) { return GetCollection(collectionName) != nullptr; }
    /// Throws `std::invalid_argument` on a name that is already indexed.
    void ReindexColection(const Collection* collection, int index);
    void Reindex();

    std::vector<Collection> Collections;

private:
    std::map<std::string, int, std::less<>> CollectionsNames;
};
