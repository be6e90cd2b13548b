/*
 * Decides whether a list of comparisons on saved variables holds at this moment. Nothing is kept
 * between calls: each evaluation looks its variables up again and reads their current text. A
 * comparison finds its left side first, takes the right side from a constant or from a second
 * variable, and passes both to `Operation`, which picks text, number or date order. The editing
 * methods touch the list alone, not the save.
 */
#include "economy/modifiers/NVarModifier.h"

#include "engine/Time.h"
#include "engine/base/NumberText.h"
#include "save/SaveManager.h"

using Comparison::operation;

namespace {

// Text that parses as a GUID is looked up by GUID, and any other text goes to the lookup by name.
// Callers must handle null.
const VariableBase* FindVariable(std::string_view name) {
    const std::optional<Guid> id = Guid::Parse(name);
    return id ? SaveManager::GetPersistentVariableBase(*id) : SaveManager::GetPersistentVariableBase(name);
}

template <class T>
bool InOrder(operation wanted, const std::optional<T>& left, const std::optional<T>& right) {
    // A side that failed to parse settles the answer before any dereference, so `less` and
    // `greaterEqual` can both be false for the same pair.
    if (!left || !right) return false;
    switch (wanted) {
        case operation::greater: return *left > *right;
        case operation::less: return *left < *right;
        case operation::greaterEqual: return *left >= *right;
        case operation::lessEqual: return *left <= *right;
        default: return false;
    }
}

DateTime DeviceSecond() {
    const std::int64_t ticks = Time::DeviceNow().Ticks();
    // Drops the part of a second: 12.7 seconds past the minute becomes 12.
    return DateTime::FromTicks(ticks - ticks % TimeSpan::kTicksPerSecond);
}

}  // namespace

void NewGenericVarInfo::Describe(Schema<NewGenericVarInfo>& s) {
    s.Field("variable", &NewGenericVarInfo::variable).Required().Names("variable");
    s.Field("operation", &NewGenericVarInfo::operation);
    s.Field("value", &NewGenericVarInfo::value);
    s.Field("compareVar", &NewGenericVarInfo::compareVar);
    s.Field("variableToCompare", &NewGenericVarInfo::variableToCompare).Names("variable");
}

NewGenericVarInfo::NewGenericVarInfo(const Guid& variable, Comparison::operation operation, std::string value)
    : variable(variable.ToString()), operation(operation), value(std::move(value)) {}

NewGenericVarInfo::NewGenericVarInfo(const Guid& variable, Comparison::operation operation, const Guid& other)
    : variable(variable.ToString()), operation(operation), compareVar(true), variableToCompare(other.ToString()) {}

bool NewGenericVarInfo::Evaluate() const {
    const VariableBase* left = FindVariable(variable);
    // An undefined variable ends here, so even `different` is false for it.
    if (!left) return false;
    if (!compareVar) return Operation(*left, value);
    const VariableBase* right = FindVariable(variableToCompare);
    return right && Operation(*left, right->Value());
}

bool NewGenericVarInfo::Operation(const VariableBase& left, std::string_view right) const {
    // Text equality tells "1" from "1.0", while `greaterEqual` below parses both and holds for
    // them.
    if (operation == operation::equal) return left.Value() == right;
    if (operation == operation::different) return left.Value() != right;
    // The left variable's type alone chooses between numbers and dates; the right side is parsed
    // to suit it.
    if (left.IdType() != TypeData::DateTime) {
        return InOrder(operation, NumberText::ParseDouble(left.Value()), NumberText::ParseDouble(right));
    }
    // Just the exact text "0" with `greater` stands for now, whether it is a constant or a second
    // variable's value. With `less` it is parsed as a date like any other text.
    const bool meansNow = operation == operation::greater && right == "0";
    return InOrder(operation, DateTime::Parse(left.Value()), meansNow ? DeviceSecond() : DateTime::Parse(right));
}

void NVarModifier::Describe(Schema<NVarModifier>& s) {
    s.Field("variables", &NVarModifier::variables);
}

bool NVarModifier::Evaluate() const {
    // Stops at the first comparison that fails, and is true for an empty list.
    return std::ranges::all_of(variables, &NewGenericVarInfo::Evaluate);
}

void NVarModifier::AddVariable(const Guid& variable, operation operation, std::string value) {
    variables.emplace_back(variable, operation, std::move(value));
}

void NVarModifier::AddVariable(const Guid& variable, operation operation, const Guid& other) {
    variables.emplace_back(variable, operation, other);
}

bool NVarModifier::ChangeValues(int index, const Guid& variable, operation operation, std::string value) {
    return ChangeVariable(index, {variable, operation, std::move(value)});
}

bool NVarModifier::ChangeValues(int index, const Guid& variable, operation operation, const Guid& other) {
    return ChangeVariable(index, {variable, operation, other});
}

bool NVarModifier::ChangeVariable(int index, NewGenericVarInfo condition) {
    if (index < 0 || index >= std::ssize(variables)) return false;
    variables[index] = std::move(condition);
    return true;
}

bool NVarModifier::RemoveVariable(int index) {
    if (index < 0 || index >= std::ssize(variables)) return false;
    // Later comparisons move down by one: after removing index 1 of three, the former index 2 is
    // found at 1.
    variables.erase(variables.begin() + index);
    return true;
}
