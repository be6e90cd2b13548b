#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/object/Schema.h"
#include "save/SaveManager.h"

/// The tag of a class of cheats.
class CheatClassAttribute {
public:
    CheatClassAttribute(std::string guid, std::string description)
        : guid(std::move(guid)), description(std::move(description)) {}

    const std::string& GUID() const { return guid; }
    const std::string& Description() const { return description; }

private:
    std::string guid;
    std::string description;
};

/// The tag of one cheat.
class CheatMethodAttribute {
public:
    CheatMethodAttribute(std::string guid, std::string description, bool isInternal)
        : guid(std::move(guid)), description(std::move(description)), isInternal(isInternal) {}

    const std::string& GUID() const { return guid; }
    const std::string& Description() const { return description; }
    bool IsInternal() const { return isInternal; }

private:
    std::string guid;
    std::string description;
    bool isInternal;
};

/// One argument of a cheat. Empty stands for no value: a cheat receives its type's default in its place.
using CheatValue = std::variant<std::monostate, std::string, bool, float, std::int32_t, double, DateTime>;

/// The names by which a cheat's parameter types are written into call records.
template <class T>
struct CheatType;
template <>
struct CheatType<std::string> {
    static constexpr std::string_view fullName = "System.String", name = "String";
};
template <>
struct CheatType<bool> {
    static constexpr std::string_view fullName = "System.Boolean", name = "Boolean";
};
template <>
struct CheatType<float> {
    static constexpr std::string_view fullName = "System.Single", name = "Single";
};
template <>
struct CheatType<std::int32_t> {
    static constexpr std::string_view fullName = "System.Int32", name = "Int32";
};
template <>
struct CheatType<double> {
    static constexpr std::string_view fullName = "System.Double", name = "Double";
};
template <>
struct CheatType<DateTime> {
    static constexpr std::string_view fullName = "System.DateTime", name = "DateTime";
};
/// A list can be a parameter, but no cheat of it is listed, since the method editor cannot type one.
template <>
struct CheatType<std::vector<std::string>> {
    static constexpr std::string_view fullName = "System.Collections.Generic.List`1[System.String]", name = "List`1";
};

/// The type names of the six kinds of argument that a call record can carry.
bool IsSupportedCheatType(std::string_view fullName);
/// The text that a call record carries for a value: invariant numbers, "True" or "False", the saved form of dates.
std::string CheatValueText(const CheatValue& value);
/// The full type name of a value; empty for no value.
std::string_view CheatValueType(const CheatValue& value);

/// A parameter as the method editor shows it. A text converts, as a C string does.
struct CheatParameter {
    CheatParameter(const char* name) : name(name) {}
    CheatParameter(std::string name, std::string defaultValue)
        : name(std::move(name)), hasDefaultValue(true), defaultValue(std::move(defaultValue)) {}

    std::string name;
    bool hasDefaultValue = false;
    std::optional<std::string> defaultValue;
    std::string internalType;
    std::string type;
};

/// One cheat: its tag, its name, its parameters and the entry that calls it with a list of arguments. The entry throws
/// `std::invalid_argument` when the list does not fit the parameters.
struct CheatOperation {
    CheatMethodAttribute tag;
    std::string name;
    std::vector<CheatParameter> parameters;
    std::function<void(std::span<const CheatValue>)> call;
};

/// A class of cheats as the registration table holds it. An abstract one and its cheats are never listed or found.
struct CheatClass {
    std::string name;
    std::optional<CheatClassAttribute> tag;
    bool isAbstract = false;
    std::vector<CheatOperation> operations;
};

/// One call of a cheat as data, as the cheats server and the method editor write it. Its JSON form:
/// {"classGUID":"...","methodGUID":"...","parameters":[{"type":"System.Int32","value":"5"}]}
struct CheatMethodInvokeInfo {
    struct ParameterInfo {
        static void Describe(Schema<ParameterInfo>& s);
        const std::string& Type() const { return type; }
        const std::string& Value() const { return value; }
        /// The argument that the text stands for; no value, after the error "The value cannot be parsed.", when it
        /// does not read as its type or the type is none of the six.
        CheatValue GetValue() const;

        std::string type;
        std::string value;
    };

    static void Describe(Schema<CheatMethodInvokeInfo>& s);
    CheatMethodInvokeInfo() = default;
    CheatMethodInvokeInfo(std::string classGUID, std::string methodGUID, const std::vector<CheatValue>& values);

    static std::vector<ParameterInfo> GetArguments(const std::vector<CheatValue>& values);
    const std::string& ClassGUID() const { return classGUID; }
    const std::string& MethodGUID() const { return methodGUID; }
    const std::vector<ParameterInfo>& Parameters() const { return parameters; }
    /// Null when no class has that GUID.
    const CheatClass* GetClassType() const;
    std::vector<CheatValue> GetArgumentObjects() const;

    std::string classGUID;
    std::string methodGUID;
    std::vector<ParameterInfo> parameters;
};

namespace CheatArguments {

template <class T>
T Take(std::span<const CheatValue> values, std::size_t index) {
    const CheatValue& value = values[index];
    if (std::holds_alternative<std::monostate>(value)) return T{};
    if constexpr (std::is_constructible_v<CheatValue, T>) {
        if (const T* held = std::get_if<T>(&value)) return *held;
    }
    throw std::invalid_argument("Argument " + std::to_string(index) + " is a " + std::string(CheatValueType(value)) +
                                ", not a " + std::string(CheatType<T>::fullName));
}

}  // namespace CheatArguments

/// The base of every class of cheats. Such a class describes itself in a static `Define`, which names its tag and its
/// cheats, and is registered once at start-up (`CheatSystemUtility::Register`), in place of being found by reflection:
///
///     static CheatClass Define() {
///         return CheatClassBuilder("TestCheatsDefinition", {"F95D...", "Test Cheats Class Description"})
///             .Method({"224A...", "Do Something With Parameters A Description", false},
///                     "DoSomethingWithParametersA", &DoSomethingWithParametersA, {"integer", "text"});
///     }
class CheatDefinition {
public:
    /// Variable edits and cheat calls, as the cheats server sends them inside `bundle.json`.
    struct cheat {
        static void Describe(Schema<cheat>& s);

        std::vector<SaveManager::OperationOnVariable> Variables;
        std::vector<CheatMethodInvokeInfo> Methods;
    };

    struct jsonMSG {
        static void Describe(Schema<jsonMSG>& s);

        std::string json;
    };

    /// The fields of `CheatsManager::Response`, and the server cheat.
    struct CheatResponse {
        static void Describe(Schema<CheatResponse>& s);

        int success = 0;
        int code = 0;
        std::string message;
        int insertId = 0;
        jsonMSG bundle;
    };

    struct CheatResponseParser {
        /// Throws `JsonError` on a text that is no JSON object.
        static CheatResponse ParseData(std::string_view text);
    };

protected:
    CheatDefinition() = default;
};

/// Fills a `CheatClass` from typed static functions.
class CheatClassBuilder {
public:
    CheatClassBuilder(std::string name, CheatClassAttribute tag) {
        definition.name = std::move(name), definition.tag = std::move(tag);
    }
    /// A class that only others derive from: neither it nor its cheats are listed or found.
    CheatClassBuilder& Abstract() {
        definition.isAbstract = true;
        return *this;
    }

    template <class... Args>
    CheatClassBuilder& Method(CheatMethodAttribute tag, std::string name, void (*function)(Args...),
                              std::array<CheatParameter, sizeof...(Args)> parameters = {}) {
        std::vector<CheatParameter> described(parameters.begin(), parameters.end());
        DescribeTypes<std::decay_t<Args>...>(described);
        auto call = [function, methodName = name](std::span<const CheatValue> values) {
            if (values.size() != sizeof...(Args)) {
                throw std::invalid_argument(methodName + " takes " + std::to_string(sizeof...(Args)) +
                                            " arguments, not " + std::to_string(values.size()));
            }
            Call(function, values, std::index_sequence_for<Args...>{});
        };
        definition.operations.push_back({std::move(tag), std::move(name), std::move(described), std::move(call)});
        return *this;
    }

    /// Hands the class over; the builder is spent.
    operator CheatClass() { return std::move(definition); }

private:
    template <class... Types>
    static void DescribeTypes(std::vector<CheatParameter>& parameters) {
        std::size_t index = 0;
        ((parameters[index].internalType = CheatType<Types>::fullName, parameters[index].type = CheatType<Types>::name,
          ++index),
         ...);
    }

    template <class... Args, std::size_t... Index>
    static void Call(void (*function)(Args...), [[maybe_unused]] std::span<const CheatValue> values,
                     std::index_sequence<Index...>) {
        function(CheatArguments::Take<std::decay_t<Args>>(values, Index)...);
    }

    CheatClass definition;
};
