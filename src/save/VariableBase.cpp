/*
 * Gives a variable's definition its current value by way of SaveManager's store. The object holds
 * only the definition and its GUID; the player's text lives in the store under that GUID and is
 * fetched anew on each read, with the default as fallback. Typed reads pass that text through
 * ValueText, and typed writes go through Write, which converts where types differ and ends in
 * SetValueText.
 */
#include "save/VariableBase.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "save/SaveController.h"
#include "save/SaveManager.h"
#include "save/definitions/Declarations.h"

// The member fields must stay declared before guidVariable, which is parsed from it once
// definition has been moved away.
VariableBase::VariableBase(Fields definition)
    : fields(std::move(definition)), guidVariable(ValueText::ParseGuid(fields.idVariable)) {}

Guid VariableBase::DeriveId(std::string_view collectionName, std::string_view variableName) {
    constexpr std::uint64_t kFnvBasis = 0xcbf29ce484222325;
    constexpr std::uint64_t kFnvPrime = 0x100000001b3;
    std::uint64_t hash = kFnvBasis;
    for (const unsigned char byte : fmt::format("{}:{}", collectionName, variableName)) {
        // This is FNV-1a: xor first, then multiply, wrapping round at 64 bits. The unsigned byte
        // keeps characters beyond ASCII from being sign-extended.
        hash = (hash ^ byte) * kFnvPrime;
    }
    Random bits(hash);
    return Guid::Generate(bits);
}

TypeData VariableBase::DataType() const {
    return PersistentTypeData::GetTypeFromEnum(IdType()).value();
}

std::string VariableBase::FullPath() const {
    return NameCollection() + ':' + NameVariable();
}

Collection* VariableBase::Collection() const {
    return SaveManager::GetCollection(NameCollection());
}

const std::string& VariableBase::Value() const {
    const std::string* text = SaveManager::SaveScritableFile().GetVariableValue(guidVariable);
    // A saved empty text still counts as a value and hides the default.
    return text ? *text : DefaultValue();
}

void VariableBase::SetValueText(std::string text) {
    // Stored before the event is raised, so a listener that calls Value gets the new text.
    SaveManager::SaveScritableFile().SetVariableValue(guidVariable, std::move(text));
    ChangeVariableEvent.Raise();
}

bool VariableBase::Saved() const {
    return SaveManager::SaveScritableFile().GetVariableValue(guidVariable) != nullptr;
}

UntypedValue VariableBase::GetValue(TypeData type) const {
    return ValueText::ReadUntyped(Value(), IdType(), type);
}

UntypedValue VariableBase::GetDefaultValue(TypeData type) const {
    return ValueText::ReadUntyped(DefaultValue(), IdType(), type);
}

UntypedValue VariableBase::GetDefaulTypetValue(TypeData type) {
    // Empty text stored as Null makes Read return a fresh value before any parsing, such as 0 for
    // Int.
    return ValueText::ReadUntyped("", TypeData::Null, type);
}

void VariableBase::Write(TypedText data) {
    if (data.type == IdType()) return SetValueText(std::move(data.text));

    Log::Warning("The type dont match in {}", NameVariable());
    // Convert throws or gives nothing before the store is touched, so a failed conversion keeps
    // the old value.
    if (std::optional<std::string> converted = ValueText::Convert(data, IdType())) {
        SetValueText(std::move(*converted));
    } else {
        Log::Error("Invalid Cast in {}!!!", NameVariable());
    }
}

VariableRev VariableBase::GetVariableRev() const {
    return {NameVariable(), DefaultValue(), IdType(), NameCollection(), Description(), IdVariable()};
}

VariableBase::operator UserVariableBase() const {
    // Carries the default, not the player's current text.
    return {IdVariable(), DefaultValue()};
}

int VariableBase::CompareTo(const VariableBase& other) const {
    // Ids are kept as written, so letter case is levelled here, while operator== still tells it
    // apart.
    return Strings::ToLower(StringIdVariable()).compare(Strings::ToLower(other.StringIdVariable()));
}

std::size_t VariableBase::GetHashCode() const {
    return GetVariableRev().GetHashCode();
}
