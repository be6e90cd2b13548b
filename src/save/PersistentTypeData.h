#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/DateTime.h"

namespace PersistentTypeData {

/// The form in which a variable's value is kept as text. `Null` is JSON, for records.
enum class TypeData { Null = 99, Int = 0, Float = 1, String = 2, Bool = 3, DateTime = 4, Double = 5 };

template <class T>
constexpr TypeData GetEnumFromType() {
    if (std::same_as<T, int>) return TypeData::Int;
    if (std::same_as<T, float>) return TypeData::Float;
    if (std::convertible_to<const T&, std::string_view>) return TypeData::String;
    if (std::same_as<T, bool>) return TypeData::Bool;
    if (std::same_as<T, DateTime>) return TypeData::DateTime;
    if (std::same_as<T, double>) return TypeData::Double;
    return TypeData::Null;
}

/// The simple type that holds a value of this code: text for `Null`, and nothing for a number that is no code.
constexpr std::optional<TypeData> GetTypeFromEnum(TypeData enumData) {
    if (enumData == TypeData::Null) return TypeData::String;
    if (enumData < TypeData::Int || enumData > TypeData::Double) return std::nullopt;
    return enumData;
}

}  // namespace PersistentTypeData

using PersistentTypeData::TypeData;

/// What can be written to a variable: `int`, `float`, `double`, `bool`, `DateTime`, any text, or a record.
/// Enumerations and other numbers must be cast, since they would count as records and their writes would vanish.
template <class T>
concept WritableValue = std::is_class_v<T> || PersistentTypeData::GetEnumFromType<T>()
!= TypeData::Null;

/// What can be read from one: the same, with text as `std::string`.
template <class T>
concept SavedValue = WritableValue<T> &&
    (std::same_as<T, std::string> || PersistentTypeData::GetEnumFromType<T>() != TypeData::String);

/// Which tool made a definition.
enum class VarOwner { System, SaveManagerGUI, SaveManagerCode, InventoryManager, Tutorial, ActivitySystem };
