/*
 * Turns a text into a handle on a saved variable and looks the variable up on first use. The
 * constructor and Read both normalise the text with IndexFrom, and Resolve chooses its lookup by
 * whether that text is a GUID. The result is kept together with the object id of the definitions
 * it came from, so it is looked up again once they are gone. A failed lookup is kept the same way.
 */
#include "save/VariableRef.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Strings.h"
#include "save/SaveController.h"

namespace {

std::string IndexFrom(std::string_view token) {
    return Strings::Contains(token, ":") ? std::string(token) : ValueText::ParseGuid(token).ToString();
}

/// A handle that is a member or a local is made many times from one literal.
void DeclareOnce(const VariableRef::Token& token, std::string_view kind) {
    const auto isSame = [&](const ContentName::Entry& entry) {
        // Compares addresses, not characters, so the scan finds the very literal that made the
        // earlier entry. One literal used with two kinds gets an entry for each.
        return entry.name.data() == token.literal && entry.kind == kind;
    };
    if (std::ranges::none_of(ContentName::All(), isSame)) ContentName(kind, token.literal, token.where);
}

}  // namespace

VariableRef::VariableRef(const Token& token, std::optional<TypeData> type) : index(IndexFrom(token.text)) {
    // Tokens made from a string or a GUID have no literal and are not declared. A malformed
    // literal has already thrown in IndexFrom.
    if (token.literal) DeclareOnce(token, NameKind(type));
}

std::string_view VariableRef::NameKind(std::optional<TypeData> type) {
    if (!type) return "variable";
    switch (*type) {
        case TypeData::Int: return "Int variable";
        case TypeData::Float: return "Float variable";
        case TypeData::String: return "String variable";
        case TypeData::Bool: return "Bool variable";
        case TypeData::DateTime: return "DateTime variable";
        case TypeData::Double: return "Double variable";
        case TypeData::Null: break;
    }
    return "record variable";
}

Guid VariableRef::IdVariable() const {
    const VariableBase* variable = Body();
    // A GUID handle still answers with its own GUID when nothing defines it; only a
    // "Collection:Name" text ends up with the empty one.
    return variable ? variable->IdVariable() : Guid::Parse(index).value_or(Guid());
}

std::string VariableRef::ToString() const {
    const VariableBase* variable = Body();
    return variable ? variable->Value() : std::string();
}

std::string VariableRef::Path() const {
    const VariableBase* variable = Body();
    return variable ? variable->FullPath() : index;
}

void VariableRef::Read(const Json& json, Reader& reader, std::optional<TypeData> type) {
    *this = {};
    if (json == Json("")) return;
    try {
        // If this throws, index keeps the empty text set above, so the field counts as not set.
        index = IndexFrom(json.AsString());
    } catch (const ConversionError&) {
        return reader.Expected(json, "a variable's GUID or \"Collection:Name\"");
    }
    if (ContentCheck* check = Assets().Check()) check->NoteName(NameKind(type), json.AsString(), json.place);
}

VariableBase* VariableRef::Resolve() const {
    SaveController& definitions = SaveManager::SaveScritableFile();
    const std::optional<Guid> id = Guid::Parse(index);
    body = id ? definitions.GetVariable(*id) : definitions.Resolve(index);
    resolvedIn = definitions.GetObjectId();
    return body;
}
