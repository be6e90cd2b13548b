/*
 * Carries the values of an old save into the current save store. The JSON is parsed, its member
 * names are respelled, and it becomes nested tables of parallel name and value lists. Each saved
 * variable is then looked up by collection and name in a second OldSave, the definitions, which
 * supplies the GUID to store under. A JsonError while reading ends the work before any value is
 * set.
 */
#include "save/legacy/OldSave.h"

#include <algorithm>
#include <array>

#include "engine/assets/ContentCheck.h"
#include "engine/base/Strings.h"
#include "save/SaveController.h"
#include "save/SaveManager.h"

namespace {

// These must match the field names in the Describe functions below, because reading relies on that
// spelling.
constexpr std::array<std::string_view, 7> kMemberNames{"DataBase", "m_keys",      "m_values", "Collection",
                                                       "Type",     "defaultData", "idData"};

/// Old saves spell their members in any case.
void RespellMembers(Json& json) {
    // An array has no names of its own, but its items may be objects that do.
    if (json.IsArray()) std::ranges::for_each(json.EditItems(), RespellMembers);
    if (!json.IsObject()) return;
    for (auto& [key, value] : json.EditEntries()) {
        for (const std::string_view name : kMemberNames) {
            // For example, "database" becomes "DataBase", which ReadDatabase then asks for.
            if (Strings::EqualsIgnoreCase(key, name)) key = name;
        }
        RespellMembers(value);
    }
}

/// Throws `JsonError`.
OldSave::Database ReadDatabase(std::string_view text) {
    Json json = Json::Parse(text);
    if (!json.IsObject()) throw JsonError("it is no object");
    RespellMembers(json);
    auto database = FromJson<OldSave::Database>(json["DataBase"]);
    // OnParse indexes the values by the position of the name, so a table with fewer values than
    // names has to be refused here.
    if (!database.IsComplete()) throw JsonError("it has names without values");
    return database;
}

template <class Table>
auto* EntryNamed(const Table& table, const std::string& name) {
    const std::size_t index = std::ranges::find(table.m_keys, name) - table.m_keys.begin();
    // One test covers two cases. A missing name gives the number of keys as its index, and a name
    // without a value lies past the values: with 3 keys and 2 values, the third key has index 2
    // and yields null.
    return index < std::min(table.m_keys.size(), table.m_values.size()) ? &table.m_values[index] : nullptr;
}

// The value comes from the old save, and only the GUID comes from the definitions.
void Migrate(const std::string& collectionName, const std::string& variableName, const OldSave::MValue2& saved,
             const OldSave::Database& definitions) {
    const OldSave::MValue* collection = EntryNamed(definitions, collectionName);
    const OldSave::MValue2* variable = collection ? EntryNamed(collection->Collection, variableName) : nullptr;
    if (!variable) {
        return Log::Info("The {} \"{}:{}\" don't exist in NewCollection File (Or not parse Guid assigned)",
                         collection ? "Variable" : "Collection", collectionName, variableName);
    }
    const std::optional<Guid> id = Guid::Parse(variable->idData);
    // An id that cannot be parsed, or that no variable has now, is skipped without a message.
    if (id && SaveManager::ExistPersistentVariable(*id)) {
        SaveManager::SaveScritableFile().SetVariableValue(*id, saved.defaultData);
    }
}

}  // namespace

void OldSave::MValue2::Describe(Schema<MValue2>& s) {
    s.Field("Type", &MValue2::Type);
    s.Field("defaultData", &MValue2::defaultData);
    s.Field("idData", &MValue2::idData).Names("variable");
}

void OldSave::Collection::Describe(Schema<Collection>& s) {
    s.Field("m_keys", &Collection::m_keys);
    s.Field("m_values", &Collection::m_values);
}

void OldSave::MValue::Describe(Schema<MValue>& s) {
    s.Field("Collection", &MValue::Collection);
}

void OldSave::Database::Describe(Schema<Database>& s) {
    s.Field("m_keys", &Database::m_keys);
    s.Field("m_values", &Database::m_values);
}

bool OldSave::Database::IsComplete() const {
    // Spare values are allowed, since nothing reaches them by name.
    const auto hasEntries = [](const auto& table) { return table.m_keys.size() <= table.m_values.size(); };
    // Checks the outer table first, then the table inside each collection.
    return hasEntries(*this) && std::ranges::all_of(m_values, hasEntries, &MValue::Collection);
}

void OldSave::Describe(Schema<OldSave>& s) {
    s.Field("DataBase", &OldSave::DataBase);
}

void OldSave::CheckContent(ContentCheck& check) {
    if (!DataBase.IsComplete()) check.Problem(*this, "expected an entry of m_values for each of m_keys");
}

bool OldSaveParser::OnParse(std::string_view json, const OldSave& oldSaveCollection) {
    OldSave::Database save;
    try {
        save = ReadDatabase(json);
    } catch (const JsonError& error) {
        Log::Error("The old save cannot be read ({}), and is left as it is.", error.what());
        return false;
    }
    Log::Info("JSON:{}", json);
    Log::Info("Save: (OldSave)");
    for (std::size_t i = 0; i < save.m_keys.size(); ++i) {
        // Both index lookups rely on the completeness that ReadDatabase has checked.
        const OldSave::Collection& collection = save.m_values[i].Collection;
        for (std::size_t j = 0; j < collection.m_keys.size(); ++j) {
            Migrate(save.m_keys[i], collection.m_keys[j], collection.m_values[j], oldSaveCollection.DataBase);
        }
    }
    // Tells that the text was read, even if no variable in it found a match.
    return true;
}
