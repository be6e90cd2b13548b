#pragma once

// Records that describe a variable to the tools that write definitions. The store creates no variable from them.

#include "engine/assets/Asset.h"
#include "save/ValueText.h"

class VariableDisk;

/// A definition as code declares it.
struct NewVariableGenericInfo {
    bool operator==(const NewVariableGenericInfo&) const = default;
    std::size_t GetHashCode() const;

    std::string collectionName;
    std::string variableName;
    std::string defValueString;
    std::string description;
    /// Empty for one that is derived from the names.
    Guid idVariable;
    TypeData typeData = TypeData::Int;
};

/// A declaration whose type and default text follow from a typed default.
template <SavedValue T>
struct NewVariableInfo : NewVariableGenericInfo {
    NewVariableInfo(std::string collectionName, std::string variableName, T defaultValue, std::string description = {},
                    const Guid& idVariable = {})
        : NewVariableGenericInfo{std::move(collectionName),
                                 std::move(variableName),
                                 ValueText::From(defaultValue).text,
                                 std::move(description),
                                 idVariable,
                                 PersistentTypeData::GetEnumFromType<T>()},
          defaultValue(std::move(defaultValue)) {}

    T defaultValue;
};

/// A declaration whose default is given as text.
struct VariableRev : NewVariableGenericInfo {
    VariableRev(std::string variableName, std::string defaultValue, TypeData typeData, std::string collectionName,
                std::string description = {}, const Guid& idVariable = {});

    void AssignValues(std::string collectionName, std::string variableName, std::string defaultValue, TypeData typeData,
                      std::string description, const Guid& idVariable);
    explicit operator VariableDisk() const;
};

/// A declaration kept as an asset of its own.
class VariableDisk : public Asset {
public:
    static void Describe(Schema<VariableDisk>& s);

    VariableDisk() = default;
    VariableDisk(std::string variableName, std::string defaultValue, TypeData typeData, std::string collectionName,
                 std::string description, const Guid& idVariable);

    void AssignValues(std::string collectionName, std::string variableName, std::string defaultValue, TypeData typeData,
                      std::string description, const Guid& idVariable);
    /// Throws `ConversionError` when `idVariable` is no GUID.
    explicit operator VariableRev() const;
    bool operator==(const VariableDisk& other) const;
    std::size_t GetHashCode() const;

    std::string idVariable;
    std::string variableName;
    std::string defaultValue;
    TypeData typeData = TypeData::Int;
    std::string collectionName;
    std::string description;
};

/// What a picker should offer for a text field that names a variable. It has no effect on the game.
struct VariableBaseProperty {
    VariableBaseProperty(bool autoacomplete, bool dropdown, bool multiple);
    VariableBaseProperty(std::string variableProperty, bool filterCollection, bool filterType, bool autoacomplete,
                         bool dropdown, bool multiple);
    VariableBaseProperty(std::vector<std::string> collections, std::vector<TypeData> types, bool autoacomplete,
                         bool dropdown, bool multiple);

    void VariableBasePropertyInitialice(bool autoacomplete, bool dropdown, bool multiple);

    bool multiple = false;
    bool autoacomplete = false;
    bool dropdown = false;
    std::string variableProperty;
    bool filterCollection = false;
    bool filterType = false;
    std::vector<std::string> collections;
    std::vector<TypeData> types;
};
