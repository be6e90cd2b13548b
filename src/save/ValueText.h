#pragma once

#include <stdexcept>
#include <variant>

#include "engine/base/Guid.h"
#include "engine/object/Schema.h"
#include "save/PersistentTypeData.h"

/// A text that does not read as the type asked for, or a number that does not fit it.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A simple value whose type is known only at run time; `std::monostate` is none.
using UntypedValue = std::variant<std::monostate, int, float, std::string, bool, DateTime, double>;

/// A value on its way into a variable.
struct TypedText {
    TypeData type;
    std::string text;
    /// A number or a boolean, before the text rounded it.
    double number = 0;
};

/// Saved values to and from their text. Whatever reads throws `ConversionError`.
namespace ValueText {

TypedText From(int value);
TypedText From(float value);
TypedText From(double value);
TypedText From(bool value);
TypedText From(DateTime value);

template <WritableValue T>
TypedText From(const T& value) {
    if constexpr (PersistentTypeData::GetEnumFromType<T>() == TypeData::String) {
        return {TypeData::String, std::string(std::string_view(value))};
    } else {
        return {TypeData::Null, ToJson(value).Dump()};
    }
}

void Parse(std::string_view text, int& value);
void Parse(std::string_view text, float& value);
void Parse(std::string_view text, double& value);
void Parse(std::string_view text, bool& value);
void Parse(std::string_view text, DateTime& value);
void Parse(std::string_view text, std::string& value);
Guid ParseGuid(std::string_view text);

[[noreturn]] void ThrowUnreadable(std::string_view text, TypeData wanted);

/// Reads the text of a variable whose code is `stored`.
template <SavedValue T>
T Read(std::string_view text, TypeData stored) {
    T value{};
    if (stored == TypeData::Null && text.empty()) return value;
    if constexpr (PersistentTypeData::GetEnumFromType<T>() != TypeData::Null) {
        Parse(text, value);
        return value;
    } else {
        if (stored != TypeData::Null) ThrowUnreadable(text, TypeData::Null);
        try {
            return FromJson<T>(Json::Parse(text));
        } catch (const JsonError& error) {
            throw ConversionError(error.what());
        }
    }
}

UntypedValue ReadUntyped(std::string_view text, TypeData stored, TypeData wanted);

bool CanRead(std::string_view text, TypeData type);

/// The text to keep in a variable of another type: the value's own when that type can read it, else that of the
/// converted value. Nothing when the two types have no conversion.
std::optional<std::string> Convert(const TypedText& value, TypeData target);

/// Whether a whole number is within the range of `int`. False for not-a-number.
bool FitsInt(double whole);

}  // namespace ValueText
