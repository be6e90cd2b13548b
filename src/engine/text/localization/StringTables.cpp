/*
 * Builds the tables of all languages from their JSON files. `OnLoaded` reads the languages in the
 * order of their definitions, and each new key gets the next row, which the index, the texts of
 * every language and the commands share. `CheckContent` goes through the same files again, because
 * the tables no longer tell where an entry stood or whether it was repeated.
 */
#include "engine/text/localization/StringTables.h"

#include <set>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/text/localization/FontMaterialPack.h"

namespace {

constexpr std::string_view kPath = "Localization";
/// In an entry that also has commands, the member that holds the text.
constexpr std::string_view kTextMember = "text";

// The pointers lead into the documents of the asset store, and hold only as long as those stay
// loaded.
std::vector<const Json::Member*> EntriesOf(std::string_view languageCode) {
    std::vector<const Json::Member*> entries;
    for (const std::string& path : Assets().PathsUnder(languageCode)) {
        for (const Json::Member& entry : Assets().Document(path).Entries()) entries.push_back(&entry);
    }
    return entries;
}

const std::string& TextOf(const Json& entry) {
    return (entry.IsObject() ? entry[kTextMember] : entry).AsString();
}

/// Other braces may be the dialogue's tags, which a translation is free to move or drop.
std::set<int> NumberedParameters(std::string_view text) {
    constexpr int kMostParameters = 10;
    std::set<int> numbers;
    for (int number = 0; number < kMostParameters; ++number) {
        // Doubled braces are literal ones in `fmt`, so number 0 gives "{0}". Only "{0}" to "{9}"
        // are looked for.
        if (Strings::Contains(text, fmt::format("{{{}}}", number))) numbers.insert(number);
    }
    return numbers;
}

}  // namespace

void StringTables::Describe(Schema<StringTables>& s) {
    s.Field("languages", &StringTables::definitions).Required();
    s.Field("materialPacks", &StringTables::materialPacks);
}

Ref<StringTables> StringTables::Load() {
    if (const Ref<StringTables> listed = Assets().Load<StringTables>(kPath)) return listed;
    const Ref<StringTables> english = Assets().Keep(MakeObject<StringTables>());
    // No definitions are set here, so `OnLoaded` adds English by itself and reads its files.
    english->OnLoaded();
    return english;
}

void StringTables::OnLoaded() {
    if (definitions.empty()) definitions.push_back({.languageCode = "en", .languageEnName = "English"});
    index.Language = definitions;
    for (const IndexObject::LanguageDefinition& definition : definitions) ReadLanguage(definition);
}

std::optional<int> StringTables::LanguageIndexOf(std::string_view code) const {
    for (const LanguageObject& language : languages) {
        if (Strings::EqualsIgnoreCase(language.languageCode, code)) return language.index;
    }
    return std::nullopt;
}

void StringTables::ReadLanguage(const IndexObject::LanguageDefinition& definition) {
    // The reference points into the vector, so nothing may add a language before this method is
    // done with it.
    LanguageObject& language = languages.emplace_back(definition.languageEnName);
    language.index = static_cast<int>(languages.size()) - 1;
    language.languageCode = definition.languageCode;
    language.languageHeader = definition.languageHeader;
    language.languageOrig = definition.languageOrig;
    language.languageDirection = definition.languageDirection;
    language.fontTTF = definition.fontTTF;
    language.fontGLT = definition.fontGLT;

    for (const Json::Member* entry : EntriesOf(language.languageCode)) {
        // A new key and its empty command row are added together. Without that, row numbers in
        // `commands` would drift away from those in `index`.
        if (!index.KeyExist(entry->key)) {
            index.AddKey(entry->key);
            commands.AddParameters({});
        }
        const int row = *index.IndexOf(entry->key);
        // Earlier languages may have added keys that this one has not reached. If the index has
        // ten keys and this entry is in row 4, the list grows to ten, and rows without an entry
        // stay empty.
        language.Values.resize(index.Keys().size());
        // When a key is repeated within a language, the last entry read wins.
        language.Values[row] = TextOf(entry->value);
        ReadCommands(row, entry->value);
    }
}

void StringTables::ReadCommands(int row, const Json& entry) {
    for (const auto& [name, value] : entry.Entries()) {
        if (name == kTextMember) continue;
        if (!commands.ColumnOf(name)) commands.AddHeaderParameters({name});
        // All languages write to the same command table, so a later language replaces the value
        // that an earlier one gave. A value that is not a string is kept as its JSON text.
        commands.assignParameter(row, name, value.IsString() ? value.AsString() : value.Dump());
    }
}

void StringTables::CheckContent(ContentCheck& check) {
    check.NoteUse(kPath);
    for (const LanguageObject& language : languages) {
        std::map<std::string_view, Place> seen;
        for (const Json::Member* entry : EntriesOf(language.languageCode)) {
            const auto& [key, value] = *entry;
            // `emplace` leaves an existing entry alone, so each repeat is reported with the place
            // of the first.
            if (const auto [first, isNew] = seen.emplace(key, value.place); !isNew) {
                check.Problem(value.place, fmt::format("\"{}\" is also at {}", key, first->second.ToString()));
            }
            for (const LanguageObject& other : languages) {
                // Every language's keys are looked up in all languages, so a key that only the
                // fallback lacks is found too. `IndexOf` has an answer because `ReadLanguage`
                // added each of these keys.
                const std::optional<std::string> text = other.GetText(*index.IndexOf(key));
                if (!text) {
                    check.Problem(value.place, fmt::format("\"{}\" has no text in \"{}\"", key, other.languageCode));
                } else if (other.index == 0 && NumberedParameters(*text) != NumberedParameters(TextOf(value))) {
                    // Sets are compared, so order and repetition do not matter: "{0} of {1}"
                    // agrees with "{1}: {0}", but not with "{0}".
                    check.Problem(value.place, fmt::format("expected the same parameters as in \"{}\"", *text));
                }
            }
        }
    }
}
