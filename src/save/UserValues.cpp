/*
 * Turns the player's values into a JSON list and back. FromText parses the text as a whole and
 * falls back to a search for single records only when that throws; both ways add through
 * AddRecord, which checks a record before Set stores it. The records stand in a vector in order of
 * first write, and a map holds each GUID's position there, so records must not be removed or
 * reordered without rebuilding the map.
 */
#include "save/UserValues.h"

#include "engine/base/Json.h"
#include "engine/base/Strings.h"

namespace {

constexpr std::size_t kTypicalRecordLength = 80;

const Json& MemberIgnoringCase(const Json& object, std::string_view name) {
    for (const Json::Member& member : object.Entries()) {
        if (Strings::EqualsIgnoreCase(member.key, name)) return member.value;
    }
    return object[name];
}

/// Gives what is wrong with the record, or the empty text once it has been added.
std::string AddRecord(UserValues& values, const Json& record) {
    const std::optional<Guid> id = Guid::Parse(MemberIgnoringCase(record, "IdVariable").AsString());
    const Json& value = MemberIgnoringCase(record, "value");
    if (!id) return "a record has no GUID";
    // The first record wins; without this check Set would replace its value with the later one.
    if (values.Contains(*id)) return "there are two records of " + id->ToString();
    if (value.IsArray() || value.IsObject()) return "the value of " + id->ToString() + " is no text";

    std::optional<std::string> text;
    // A null is kept as a record without text, so Find gives nothing although Contains is true.
    // Numbers and booleans keep their JSON form: 5 becomes "5".
    if (!value.IsNull()) text = value.IsString() ? value.AsString() : value.Dump();
    values.Set(*id, std::move(text));
    return {};
}

/// `text` starts with a brace; gives it up to the next brace outside a string, and with that one.
std::string_view UpToNextBrace(std::string_view text) {
    bool inString = false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        // Steps over the escaped character, so that an escaped quote does not end the string.
        if (c == '\\') ++i;
        if (c == '"') inString = !inString;
        // An opening brace stops the scan too: a record cut off before its end gives a piece that
        // does not parse, and the next try begins at that brace.
        if (!inString && (c == '{' || c == '}')) return text.substr(0, i + 1);
    }
    return text;
}

/// Tries each opening brace afresh, so that damage costs only the records that it touches.
void SalvageRecords(UserValues& values, std::string_view text) {
    for (std::size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
        // Quotes are escaped inside a string, so a brace followed by a backslash belongs to JSON
        // held as a value, not to a record.
        const bool isInsideValue = text.substr(at + 1).starts_with('\\');
        if (!isInsideValue) AddRecord(values, Json::ParseOrNull(UpToNextBrace(text.substr(at))));
    }
}

}  // namespace

UserValues::Loaded UserValues::FromText(std::string_view text) {
    Loaded loaded;
    if (Strings::IsBlank(text)) return loaded;
    try {
        const Json list = Json::Parse(text);
        // Goes to the handler below, so records wrapped in an object are still searched for.
        if (!list.IsArray() && !list.IsNull()) throw JsonError("it is no list");
        for (const Json& record : list.Items()) {
            std::string damage = AddRecord(loaded.values, record);
            if (loaded.damage.empty()) loaded.damage = std::move(damage);
        }
    } catch (const JsonError& error) {
        loaded.damage = error.what();
        SalvageRecords(loaded.values, text);
    }
    return loaded;
}

std::string UserValues::ToText() const {
    std::string text;
    text.reserve(UserValuesCollection.size() * kTypicalRecordLength);
    text += '[';
    for (const UserVariableBase& record : UserValuesCollection) {
        if (&record != UserValuesCollection.data()) text += ',';
        text += R"({"value":)";
        if (record.value) {
            Json::AppendQuoted(text, *record.value);
        } else {
            text += "null";
        }
        text += R"(,"IdVariable":")";
        text += record.StringIdVariable();
        text += R"("})";
    }
    text += ']';
    return text;
}

// The result points into the record list. A Set that adds a record can move the list's storage and
// leave the pointer dangling.
const std::string* UserValues::Find(const Guid& id) const {
    const auto found = UserValuesCollectionID.find(id);
    if (found == UserValuesCollectionID.end()) return nullptr;
    const std::optional<std::string>& value = UserValuesCollection[found->second].value;
    return value ? &*value : nullptr;
}

void UserValues::Set(const Guid& id, std::optional<std::string> value) {
    // The size before the append is the position that the new record will get: with three records
    // stored, the next gets 3. A known GUID keeps its position.
    const auto [entry, isNew] = UserValuesCollectionID.try_emplace(id, UserValuesCollection.size());
    if (isNew) {
        UserValuesCollection.emplace_back(id, std::move(value));
    } else {
        UserValuesCollection[entry->second].value = std::move(value);
    }
}
