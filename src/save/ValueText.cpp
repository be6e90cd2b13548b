/*
 * Converts saved values to and from text and decides which types may stand in for each other. From
 * pairs a value's text with its type and, for numbers and booleans, the unrounded number. Read
 * goes back through the Parse overloads, which throw on text they cannot use. Convert fits a value
 * to a variable of another type, trying its text with CanRead before it falls back on the number.
 * Null stands for a record kept as JSON, and empty text under it means no value.
 */
#include "save/ValueText.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/base/NumberText.h"
#include "engine/base/Strings.h"

namespace ValueText {
namespace {

// A refused text can be a whole record, so messages quote only its start.
constexpr std::size_t kLongestQuote = 60;

template <class T>
T OrThrow(const std::optional<T>& parsed, std::string_view text) {
    if (!parsed) ThrowUnreadable(text, PersistentTypeData::GetEnumFromType<T>());
    return *parsed;
}

bool IsJson(std::string_view text) {
    // ParseOrNull gives null for broken text and for a real null alike, so the literal is tested
    // by itself.
    return Strings::Trim(text) == "null" || !Json::ParseOrNull(text).IsNull();
}

std::string NumberAs(const TypedText& value, TypeData target) {
    if (target == TypeData::Bool) return From(value.number != 0).text;
    if (target == TypeData::Float) return From(static_cast<float>(value.number)).text;
    if (target == TypeData::Double) return From(value.number).text;
    // Halves go to the even neighbour in the default rounding mode, so 2.5 becomes 2 and 3.5
    // becomes 4. Arithmetic edits in SaveManager truncate instead.
    const double whole = std::nearbyint(value.number);
    if (!FitsInt(whole)) ThrowUnreadable(value.text, target);
    return From(static_cast<int>(whole)).text;
}

}  // namespace

TypedText From(int value) {
    return {TypeData::Int, std::to_string(value), static_cast<double>(value)};
}
TypedText From(float value) {
    return {TypeData::Float, NumberText::FromFloat(value), value};
}
TypedText From(double value) {
    return {TypeData::Double, NumberText::FromDouble(value), value};
}
TypedText From(bool value) {
    return {TypeData::Bool, NumberText::FromBool(value), value ? 1.0 : 0.0};
}
// Leaves number at zero, so Convert must turn dates away before it reaches NumberAs.
TypedText From(DateTime value) {
    return {TypeData::DateTime, value.ToString()};
}

// As in the overloads below, the value is assigned only after the parse succeeds, so a throw
// leaves it as it was.
void Parse(std::string_view text, int& value) {
    value = OrThrow(NumberText::ParseInt(text), text);
}
void Parse(std::string_view text, float& value) {
    value = OrThrow(NumberText::ParseFloat(text), text);
}
void Parse(std::string_view text, double& value) {
    value = OrThrow(NumberText::ParseDouble(text), text);
}
void Parse(std::string_view text, bool& value) {
    value = OrThrow(NumberText::ParseBool(text), text);
}
void Parse(std::string_view text, DateTime& value) {
    value = OrThrow(DateTime::Parse(text), text);
}
void Parse(std::string_view text, std::string& value) {
    value = text;
}

Guid ParseGuid(std::string_view text) {
    if (const std::optional<Guid> guid = Guid::Parse(text)) return *guid;
    throw ConversionError(fmt::format("\"{}\" is no GUID", Strings::Left(text, kLongestQuote)));
}

void ThrowUnreadable(std::string_view text, TypeData wanted) {
    const std::string type = wanted == TypeData::Null ? "a record" : EnumName(wanted);
    throw ConversionError(fmt::format("\"{}\" cannot be read as {}", Strings::Left(text, kLongestQuote), type));
}

UntypedValue ReadUntyped(std::string_view text, TypeData stored, TypeData wanted) {
    switch (wanted) {
        case TypeData::Int: return Read<int>(text, stored);
        case TypeData::Float: return Read<float>(text, stored);
        case TypeData::Bool: return Read<bool>(text, stored);
        case TypeData::DateTime: return Read<DateTime>(text, stored);
        case TypeData::Double: return Read<double>(text, stored);
        case TypeData::String:
        case TypeData::Null: break;
    }
    // Reached when String or Null is wanted. An empty record gives no value; other text is handed
    // over as stored, without a check.
    if (stored == TypeData::Null && text.empty()) return {};
    return std::string(text);
}

// Asks the same parsers as the Parse overloads, so text accepted here for a plain type can be read
// later. For a record it shows only that the text is JSON; Read may still fail to build the type
// from it.
bool CanRead(std::string_view text, TypeData type) {
    switch (type) {
        case TypeData::Int: return NumberText::ParseInt(text).has_value();
        case TypeData::Float: return NumberText::ParseFloat(text).has_value();
        case TypeData::Bool: return NumberText::ParseBool(text).has_value();
        case TypeData::DateTime: return DateTime::Parse(text).has_value();
        case TypeData::Double: return NumberText::ParseDouble(text).has_value();
        case TypeData::String: return true;
        case TypeData::Null: return text.empty() || IsJson(text);
    }
    return false;
}

std::optional<std::string> Convert(const TypedText& value, TypeData target) {
    // A record converts to no other type, not even to String.
    if (value.type == TypeData::Null) return std::nullopt;
    if (target == TypeData::String || target == TypeData::Null) return value.text;
    if (value.type == TypeData::String) {
        if (!CanRead(value.text, target)) ThrowUnreadable(value.text, target);
        return value.text;
    }
    if (value.type == TypeData::DateTime || target == TypeData::DateTime) return std::nullopt;
    // The value's own text comes first: an Int 5 stays "5" in a Double. Where the target cannot
    // read it, the number decides, and one beyond the range of int throws.
    return CanRead(value.text, target) ? value.text : NumberAs(value, target);
}

bool FitsInt(double whole) {
    return whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
}

}  // namespace ValueText
