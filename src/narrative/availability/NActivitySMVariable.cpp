/*
 * Evaluates conditions that compare a saved variable with a constant or with another saved
 * variable. `Validate` finds the variable, takes its type, parses both texts as that type and
 * hands the two values to `Compare`. The type thus decides everything: which texts can be read,
 * and which operators make sense. Conditions come from data either as separate fields or as one
 * short text, and `CheckContent` tests them ahead of play with the same parsing that `Validate`
 * uses.
 */
#include "narrative/availability/NActivitySMVariable.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Strings.h"
#include "narrative/Lists.h"
#include "save/SaveController.h"

namespace {

using Operator = VariableCompareOperator;

constexpr std::string_view kDatePattern = "dd/MM/yyyy";
constexpr std::string_view kDateAndTimePattern = "dd/MM/yyyy HH:mm:ss";
/// In the order of `AllCompareOperators`.
constexpr std::string_view kOperatorSigns[] = {"==", "!=", "<", ">", "<=", ">="};

// These types accept all the operators. Strings and bools can only be equal or different, and
// `Double` is in neither group.
bool IsOrdered(TypeData type) {
    return type == TypeData::Int || type == TypeData::Float || type == TypeData::DateTime;
}

bool HasValue(TypeData type) {
    return IsOrdered(type) || type == TypeData::String || type == TypeData::Bool;
}

// Less and greater are false for types without an order, so for a string `LessThanOrEquals` comes
// down to `Equals`.
bool Compare(Operator how, TypeData type, const UntypedValue& value, const UntypedValue& compared) {
    const bool equal = NActivitySMVariable::EqualsComparision(type, value, compared);
    const bool less = NActivitySMVariable::LessThanComparision(type, value, compared);
    const bool greater = NActivitySMVariable::GreaterThanComparision(type, value, compared);
    switch (how) {
        case Operator::Equals: return equal;
        case Operator::NotEquals: return !equal;
        case Operator::LessThan: return less;
        case Operator::GreaterThan: return greater;
        case Operator::LessThanOrEquals: return less || equal;
        case Operator::GreaterThanOrEquals: return greater || equal;
    }
    return false;
}

/// Nothing, after an error, when the other variable is missing or has another type.
std::optional<std::string> ComparedText(const NActivitySMVariable& condition, TypeData type) {
    if (condition.comparisonMode == NActivitySMVariableComparisonMode::Constant) return condition.comparedValue;
    TypeData otherType{};
    const VariableBase* other = NActivitySMVariable::GetSaveManagerVariable(condition.comparedVariableGUID, otherType);
    // The types must be identical, because both texts are parsed as the first variable's type; an
    // `Int` is not compared with a `Float`. For a missing variable the lookup has set `otherType`
    // to `Null`, which the error then shows.
    if (other && otherType == type) return other->Value();
    Log::Error("Cannot compare {} type with {} type.", EnumName(type), EnumName(otherType));
    return std::nullopt;
}

/// Reads "variable sign constant".
void ReadShortForm(NActivitySMVariable& condition, const Json& json, Reader& reader) {
    // "System:Level >= 3" splits into three words with the sign at index 1. The words before it
    // name the variable and those after it form the constant, so both may contain spaces. The
    // first word that is a sign wins.
    const std::vector<std::string> words = Strings::Split(json.AsString(), ' ');
    const auto sign = std::ranges::find_first_of(words, kOperatorSigns);
    if (sign == words.end()) return reader.Expected(json, "a condition such as \"System:Level >= 3\"");

    Json variable = Strings::Join({words.begin(), sign}, " ");
    // The joined name is a new JSON value, so it takes over the place of the whole text for
    // messages about it.
    variable.place = json.place;
    Codec<VariableRef>::Read(condition.variableGUID, variable, reader);
    // The sign's index becomes the enumerator: ">=" is at 5, which is `GreaterThanOrEquals`. Signs
    // and enumerators must therefore keep the same order.
    condition.compareOperator = static_cast<Operator>(std::ranges::find(kOperatorSigns, *sign) - kOperatorSigns);
    condition.comparedValue = Strings::Join({sign + 1, words.end()}, " ");
}

}  // namespace

void NActivitySMVariable::Describe(Schema<NActivitySMVariable>& s) {
    s.Field("variableGUID", &NActivitySMVariable::variableGUID).Required();
    s.Field("compareOperator", &NActivitySMVariable::compareOperator);
    s.Field("comparisonMode", &NActivitySMVariable::comparisonMode);
    s.Field("comparedVariableGUID", &NActivitySMVariable::comparedVariableGUID);
    s.Field("comparedValue", &NActivitySMVariable::comparedValue);
}

void Codec<NActivitySMVariable>::Read(NActivitySMVariable& value, const Json& json, Reader& reader) {
    // This is set before either form is read, since `definedAt` is not a field of the schema and
    // `CheckContent` needs it for its messages.
    value.definedAt = json.place;
    if (json.IsString()) return ReadShortForm(value, json, reader);
    reader.ReadFields(TypeOf<NActivitySMVariable>(), &value, json);
}

bool NActivitySMVariable::AllHold(const std::vector<NActivitySMVariable>& conditions) {
    return std::ranges::all_of(conditions, &NActivitySMVariable::Validate);
}

bool NActivitySMVariable::AnyHoldsOrNone(const std::vector<NActivitySMVariable>& conditions) {
    // `any_of` is false for an empty list, so without the first test an activity with no optional
    // conditions would stay locked.
    return conditions.empty() || std::ranges::any_of(conditions, &NActivitySMVariable::Validate);
}

bool NActivitySMVariable::Validate() const {
    TypeData type{};
    const VariableBase* variable = GetSaveManagerVariable(type);
    if (!variable) {
        Log::Fault("a condition names the undefined variable \"{}\"", variableGUID.Index());
        return false;
    }
    const std::optional<std::string> compared = ComparedText(*this, type);
    // `ComparedText` has already logged the reason.
    if (!compared) return false;
    try {
        // Both parses can throw, and so lie inside the `try`: an unreadable text fails this one
        // condition and does not stop the caller's whole check.
        return Compare(compareOperator, type, GetParsedValue(type, variable->Value()), GetParsedValue(type, *compared));
    } catch (const ConversionError& error) {
        Log::Fault("the condition on \"{}\": {}", variableGUID.Index(), error.what());
        return false;
    }
}

void NActivitySMVariable::CheckContent(ContentCheck& check) const {
    // Variables are resolved in the save file's definition here, so the check needs no value from
    // a running game.
    SaveController* definitions = SaveManager::GetSaveFileDefinition();
    const VariableBase* variable = definitions ? definitions->Resolve(variableGUID.Index()) : nullptr;
    // An unresolved variable has no type to check against, so nothing more is tested.
    if (!variable) return;

    const TypeData type = variable->DataType();
    if (!Lists::Has(GetOperatorsByType(type), compareOperator)) {
        check.Problem(definedAt,
                      fmt::format("a {} cannot be tested with {}", EnumName(type), EnumName(compareOperator)));
    } else if (comparisonMode == NActivitySMVariableComparisonMode::Constant) {
        // The parsed value is dropped; the call matters only for the error it throws on a constant
        // that does not fit the type. A compared variable is not examined here.
        RunGuarded(definedAt.ToString(), [&] { GetParsedValue(type, comparedValue); });
    }
}

VariableBase* NActivitySMVariable::GetSaveManagerVariable(const VariableRef& guid, TypeData& type) {
    // `Body` is asked only for a reference that is set; an unset one gives null and the type
    // `Null`, like an unknown variable.
    VariableBase* variable = guid.IsSet() ? guid.Body() : nullptr;
    type = variable ? variable->DataType() : TypeData::Null;
    return variable;
}

UntypedValue NActivitySMVariable::GetParsedValue(TypeData type, std::string_view text) {
    if (type == TypeData::DateTime) {
        // The day-first patterns are tried before the general reader, which gets the text only if
        // neither matches exactly.
        for (const std::string_view pattern : {kDateAndTimePattern, kDatePattern}) {
            if (const std::optional<DateTime> date = DateTime::ParseExact(text, pattern)) return *date;
        }
    }
    // A type without a value gives an empty result and does not throw.
    return HasValue(type) ? ValueText::ReadUntyped(text, type, type) : UntypedValue();
}

bool NActivitySMVariable::EqualsComparision(TypeData type, const UntypedValue& value, const UntypedValue& compared) {
    // The type is tested first, so two empty values of an unsupported type do not count as equal.
    return HasValue(type) && value == compared;
}

bool NActivitySMVariable::LessThanComparision(TypeData type, const UntypedValue& value, const UntypedValue& compared) {
    return IsOrdered(type) && value < compared;
}

bool NActivitySMVariable::GreaterThanComparision(TypeData type, const UntypedValue& value,
                                                 const UntypedValue& compared) {
    return IsOrdered(type) && value > compared;
}

std::vector<VariableCompareOperator> NActivitySMVariable::GetOperatorsByType(TypeData type) {
    // `CheckContent` relies on this list to reject operators that the type does not support.
    if (IsOrdered(type)) return {AllCompareOperators.begin(), AllCompareOperators.end()};
    if (HasValue(type)) return {Operator::Equals, Operator::NotEquals};
    return {};
}

std::string NActivitySMVariable::GetDefaultValueByType(TypeData type) {
    switch (type) {
        case TypeData::Int:
        case TypeData::Float:
        case TypeData::Double: return "0";
        case TypeData::Bool: return "False";
        // The pattern is one that `GetParsedValue` accepts, so the default can be read back.
        case TypeData::DateTime: return DateToString(DateTime::Min());
        default: return {};
    }
}

std::string NActivitySMVariable::DateToString(DateTime date) {
    // The time of day is dropped, so two moments on one day give the same text.
    return date.ToString(kDatePattern);
}
