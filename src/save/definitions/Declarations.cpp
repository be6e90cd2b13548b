/*
 * Converts variable declarations between VariableRev, which holds a real GUID, and the asset
 * VariableDisk, which holds it as text. Each can be filled by its constructor or by AssignValues,
 * and these take their arguments in different orders. The asset is compared and hashed through its
 * JSON form. The picker settings at the end stand apart from both.
 */
#include "save/definitions/Declarations.h"

#include <fmt/format.h>

std::size_t NewVariableGenericInfo::GetHashCode() const {
    // Only the GUID and the names count here. Declarations that differ just in default,
    // description or type share a hash and are told apart by the comparison, while equal ones
    // still hash alike.
    return idVariable.Hash() ^ std::hash<std::string>()(fmt::format("{}:{}", collectionName, variableName));
}

// The name comes first here, but the base struct begins with the collection. Both are strings, so
// the compiler would not notice a swap.
VariableRev::VariableRev(std::string variableName, std::string defaultValue, TypeData typeData,
                         std::string collectionName, std::string description, const Guid& idVariable)
    : NewVariableGenericInfo{std::move(collectionName),
                             std::move(variableName),
                             std::move(defaultValue),
                             std::move(description),
                             idVariable,
                             typeData} {}

// Takes the collection first, then reorders the arguments for the constructor and replaces the
// whole object with the new one.
void VariableRev::AssignValues(std::string collection, std::string name, std::string defaultText, TypeData type,
                               std::string about, const Guid& id) {
    *this = {std::move(name), std::move(defaultText), type, std::move(collection), std::move(about), id};
}

VariableRev::operator VariableDisk() const {
    return {variableName, defValueString, typeData, collectionName, description, idVariable};
}

// These fields also decide equality and the hash, since both work on the JSON. A member not listed
// here would count in neither.
void VariableDisk::Describe(Schema<VariableDisk>& s) {
    s.Field("idVariable", &VariableDisk::idVariable);
    s.Field("variableName", &VariableDisk::variableName);
    s.Field("defaultValue", &VariableDisk::defaultValue);
    s.Field("typeData", &VariableDisk::typeData);
    s.Field("collectionName", &VariableDisk::collectionName);
    s.Field("description", &VariableDisk::description);
}

VariableDisk::VariableDisk(std::string name, std::string defaultText, TypeData type, std::string collection,
                           std::string about, const Guid& id) {
    AssignValues(std::move(collection), std::move(name), std::move(defaultText), type, std::move(about), id);
}

// The constructor passes through here too, so this is the one place where the GUID becomes text.
// The conversion back to VariableRev parses it again.
void VariableDisk::AssignValues(std::string collection, std::string name, std::string defaultText, TypeData type,
                                std::string about, const Guid& id) {
    idVariable = id.ToString();
    variableName = std::move(name);
    defaultValue = std::move(defaultText);
    typeData = type;
    collectionName = std::move(collection);
    description = std::move(about);
}

VariableDisk::operator VariableRev() const {
    return {variableName, defaultValue, typeData, collectionName, description, ValueText::ParseGuid(idVariable)};
}

bool VariableDisk::operator==(const VariableDisk& other) const {
    return ToJson(*this) == ToJson(other);
}

std::size_t VariableDisk::GetHashCode() const {
    // Built from the same JSON that the comparison uses, so that equal assets get equal hashes.
    return std::hash<std::string>()(ToJson(*this).Dump());
}

VariableBaseProperty::VariableBaseProperty(bool completes, bool dropsDown, bool takesMany) {
    VariableBasePropertyInitialice(completes, dropsDown, takesMany);
}

VariableBaseProperty::VariableBaseProperty(std::string variableProperty, bool filterCollection, bool filterType,
                                           bool completes, bool dropsDown, bool takesMany)
    : variableProperty(std::move(variableProperty)), filterCollection(filterCollection), filterType(filterType) {
    VariableBasePropertyInitialice(completes, dropsDown, takesMany);
}

VariableBaseProperty::VariableBaseProperty(std::vector<std::string> collections, std::vector<TypeData> types,
                                           bool completes, bool dropsDown, bool takesMany)
    : collections(std::move(collections)), types(std::move(types)) {
    VariableBasePropertyInitialice(completes, dropsDown, takesMany);
}

// Shared by the three constructors, which differ only in how they narrow the choice: not at all,
// by another property, or by fixed lists.
void VariableBaseProperty::VariableBasePropertyInitialice(bool completes, bool dropsDown, bool takesMany) {
    autoacomplete = completes;
    dropdown = dropsDown;
    multiple = takesMany;
}
