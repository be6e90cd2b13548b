/*
 * Turns a JSON list of collections into collections and variables, which it adds to the caller's
 * two containers. One DefinitionReader goes through the whole list, so its tables of paths and
 * GUIDs find clashes between entries as well as inside one. For each variable it settles the id,
 * then the type, then the default text, and checks the result after adding it. Mistakes are
 * reported with their place in the JSON.
 */
#include "save/definitions/DefinitionReader.h"

#include <set>
#include <unordered_map>

#include "engine/assets/AssetStore.h"
#include "engine/base/NumberText.h"
#include "save/Collection.h"
#include "save/VariableBase.h"

namespace {

struct CollectionEntry {
    static void Describe(Schema<CollectionEntry>& s) {
        s.Field("collection", &CollectionEntry::name).Required();
        s.Field("description", &CollectionEntry::description);
        s.Field("owner", &CollectionEntry::owner);
        s.Field("variables", &CollectionEntry::variables);
    }

    std::string name;
    std::string description;
    VarOwner owner = VarOwner::SaveManagerGUI;
    Json variables = Json::Object();
};

struct VariableEntry {
    static void Describe(Schema<VariableEntry>& s) {
        s.Field("id", &VariableEntry::id);
        s.Field("type", &VariableEntry::type);
        s.Field("default", &VariableEntry::defaultValue);
        s.Field("description", &VariableEntry::description);
    }

    std::string id;
    std::optional<TypeData> type;
    Json defaultValue;
    std::string description;
};

// Guesses the type when an entry names none: 5 gives Int, 5.5 gives Double, and an array or object
// gives Null. Float and DateTime are not guessed, so they need an explicit type.
std::optional<TypeData> TypeOfDefault(const Json& value) {
    if (value.IsNull()) return std::nullopt;
    if (value.IsBool()) return TypeData::Bool;
    // Must come before the number test, which integers pass too.
    if (value.IsInteger()) return TypeData::Int;
    if (value.IsNumber()) return TypeData::Double;
    return value.IsString() ? TypeData::String : TypeData::Null;
}

// The default text for an entry that has a type but no default.
std::string ZeroText(TypeData type) {
    if (type == TypeData::Bool) return NumberText::FromBool(false);
    if (type == TypeData::DateTime) return DateTime::Min().ToString();
    return type == TypeData::String || type == TypeData::Null ? "" : "0";
}

// The type matters only for a missing default. Otherwise the text follows the JSON value, so 3
// stays "3" for a Float variable, and CheckVariable finds out whether the type can read it.
std::string DefaultText(const Json& value, TypeData type) {
    if (value.IsNull()) return ZeroText(type);
    if (value.IsBool()) return NumberText::FromBool(value.AsBool());
    if (value.IsNumber() && !value.IsInteger()) return NumberText::FromDouble(value.AsDouble());
    return value.IsString() ? value.AsString() : value.Dump();
}

class DefinitionReader {
public:
    DefinitionReader(CollectionController& collections, std::vector<VariableBase>& variables)
        : collections(collections), variables(variables) {}

    void ReadCollection(const Json& json) {
        CollectionEntry entry;
        Codec<CollectionEntry>::Read(entry, json, reader);
        if (!CheckName(entry.name, json)) return;
        if (!entry.variables.IsObject()) reader.Expected(entry.variables, "an object of names and defaults");

        Collection* collection = collections.GetCollection(entry.name);
        if (!collection) collection = &collections.Collections.emplace_back(entry.name);
        // The first description that is not empty wins when several entries name one collection.
        // The owner is not merged: each variable takes that of its own entry.
        if (collection->description.empty()) collection->description = entry.description;
        for (const auto& [name, variable] : entry.variables.Entries()) {
            if (CheckName(name, variable)) ReadVariable(entry, name, variable);
        }
    }

private:
    bool CheckName(std::string_view name, const Json& where) const {
        // The colon parts collection from name in a path. With colons allowed, "A:B" with "C" and
        // "A" with "B:C" would both be "A:B:C".
        const bool isSound = !name.empty() && name.find(':') == name.npos;
        if (!isSound) reader.Problem(where, fmt::format("expected a name without a colon, found \"{}\"", name));
        return isSound;
    }

    void ReadVariable(const CollectionEntry& collection, const std::string& name, const Json& json) {
        VariableEntry entry;
        if (json.IsObject()) {
            Codec<VariableEntry>::Read(entry, json, reader);
        } else {
            // The short form, where the value itself is the default. An object is read as a full
            // entry instead, so a default that is an object has to stand under "default".
            entry.defaultValue = json;
        }
        // The derived id follows from both names, so renaming the variable or its collection
        // changes it unless the entry gives an id.
        if (entry.id.empty()) entry.id = VariableBase::DeriveId(collection.name, name).ToString();
        if (!Guid::Parse(entry.id)) return reader.Expected(json["id"], "a GUID");
        // A written type wins over the guess: type Float with a default of 2 stays Float.
        const std::optional<TypeData> type = entry.type ? entry.type : TypeOfDefault(entry.defaultValue);
        if (!type || !PersistentTypeData::GetTypeFromEnum(*type)) {
            return reader.Problem(json, fmt::format("{}:{} needs a type or a default", collection.name, name));
        }
        const std::string defaultText = DefaultText(entry.defaultValue, *type);
        variables.emplace_back(VariableBase::Fields{entry.id, name, entry.description, collection.name,
                                                    collection.owner, *type, defaultText});
        // The variable is already in the list, so one that fails these checks is reported but not
        // removed.
        CheckVariable(variables.back(), json);
    }

    void CheckVariable(const VariableBase& variable, const Json& where) {
        const std::string path = variable.FullPath();
        if (!ValueText::CanRead(variable.DefaultValue(), variable.IdType())) {
            reader.Problem(where, fmt::format("the default of {}, \"{}\", cannot be read as {}", path,
                                              variable.DefaultValue(), EnumName(variable.IdType())));
        }
        // A GUID seen before keeps its first path, which the message below names as the earlier
        // holder.
        const auto [first, isNewId] = pathsById.emplace(variable.IdVariable(), path);
        // Tested before the GUID because a variable defined twice with a derived id repeats both,
        // and one message is enough.
        if (!paths.insert(path).second) {
            reader.Problem(where, fmt::format("{} is defined twice", path));
        } else if (!isNewId) {
            reader.Problem(where, fmt::format("{} has the GUID of {}", path, first->second));
        }
    }

    CollectionController& collections;
    std::vector<VariableBase>& variables;
    Reader reader{Assets()};
    std::set<std::string> paths;
    std::unordered_map<Guid, std::string> pathsById;
};

}  // namespace

void ReadDefinitions(const Json& list, CollectionController& collections, std::vector<VariableBase>& variables) {
    DefinitionReader reader(collections, variables);
    for (const Json& collection : list.Items()) reader.ReadCollection(collection);
}
