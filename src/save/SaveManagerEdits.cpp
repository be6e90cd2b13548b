// The edits that come from outside the game.

#include <cmath>

#include "engine/base/NumberText.h"
#include "save/SaveManager.h"

namespace {

using Edit = SaveManager::OperationOnVariable;

bool IsNumeric(TypeData type) {
    return type == TypeData::Int || type == TypeData::Float || type == TypeData::Double;
}

// Relies on the order of VarOperations: Negation and whatever ranks above it count as arithmetic.
// An operation added there passes for numbers, and Calculate gives the value back unchanged until
// it has a case of its own.
bool Fits(VarOperations operation, TypeData type) {
    if (operation == VarOperations::Reset || operation == VarOperations::Assign) return true;
    if (operation == VarOperations::Negation && type == TypeData::Bool) return true;
    return operation >= VarOperations::Negation && IsNumeric(type);
}

double Calculate(double current, const Edit& edit) {
    // Read only when a case needs it, so Negation works with any text in value. Naming Double as
    // the stored type sends empty text to the parser; as Null it would count as zero.
    const auto operand = [&] { return ValueText::Read<double>(edit.value, TypeData::Double); };
    switch (edit.operation) {
        case VarOperations::Negation: return -current;
        case VarOperations::Addition: return current + operand();
        case VarOperations::Subtraction: return current - operand();
        case VarOperations::Multiplication: return current * operand();
        case VarOperations::Division: return current / operand();
        case VarOperations::Modulus: return std::fmod(current, operand());
        case VarOperations::Exponentiation: return std::pow(current, operand());
        // Takes a root and rounds nothing: 8 with operand 3 gives 2.
        case VarOperations::Floor: return std::pow(current, 1 / operand());
        default: return current;
    }
}

/// Throws `ConversionError` rather than give a text that the variable cannot read.
std::string EditedText(const VariableBase& variable, const Edit& edit) {
    const TypeData type = variable.IdType();
    if (edit.operation == VarOperations::Reset) return variable.DefaultValue();
    if (edit.operation == VarOperations::Assign) {
        if (!ValueText::CanRead(edit.value, type)) ValueText::ThrowUnreadable(edit.value, type);
        return edit.value;
    }
    if (type == TypeData::Bool) return NumberText::FromBool(!variable.GetValue<bool>());

    const double result = Calculate(variable.GetValue<double>(), edit);
    if (type == TypeData::Int) {
        // Truncating first judges the number that the cast will keep: 7 divided by 2 is 3.5 and is
        // stored as 3. Infinity and not-a-number, as from a division by zero, are refused here,
        // before a cast that would be undefined.
        if (!ValueText::FitsInt(std::trunc(result))) ValueText::ThrowUnreadable(NumberText::FromDouble(result), type);
        return std::to_string(static_cast<int>(result));
    }
    // Negation only flips the sign, so the digits that double read from a Float's text are kept.
    // Other results are first rounded to what a float holds.
    const bool narrows = type == TypeData::Float && edit.operation != VarOperations::Negation;
    return narrows ? NumberText::FromFloat(static_cast<float>(result)) : NumberText::FromDouble(result);
}

}  // namespace

void SaveManager::OperationOnVariable::Describe(Schema<OperationOnVariable>& s) {
    s.Field("idVariable", &OperationOnVariable::idVariable);
    s.Field("value", &OperationOnVariable::value);
    s.Field("operation", &OperationOnVariable::operation);
}

void SaveManager::OperationsOnVariables::Describe(Schema<OperationsOnVariables>& s) {
    s.Field("Variables", &OperationsOnVariables::Variables);
}

bool SaveManager::ApplyOperation(VariableBase& variable, const OperationOnVariable& newVariable) {
    Log::Info("{} {} {}", EnumName(newVariable.operation), EnumName(variable.IdType()), variable.Value());
    if (!Fits(newVariable.operation, variable.IdType())) {
        Log::Info("Invalid operation for variable type");
        return false;
    }
    try {
        // The new text is complete before the store is touched, so an edit that EditedText refuses
        // keeps the old value and raises no event.
        variable.SetValueText(EditedText(variable, newVariable));
        return true;
    } catch (const ConversionError& error) {
        Log::Error("The edit of {} was refused: {}", variable.FullPath(), error.what());
        return false;
    }
}

// Applies the edits in order, each seeing the results before it: 10 with Addition 5, then
// Multiplication 2, ends as 30. A refusal neither stops the later edits nor undoes the earlier
// ones.
bool SaveManager::VariablesAssimilation(const std::vector<OperationOnVariable>& variables) {
    bool refusedNone = true;
    for (const OperationOnVariable& edit : variables) {
        try {
            VariableBase* variable = GetPersistentVariableBase(edit.GuidVariable());
            // An edit whose variable is not found is skipped and does not count as refused.
            if (variable && !ApplyOperation(*variable, edit)) refusedNone = false;
        } catch (const ConversionError& error) {
            Log::Error("An edit was refused: {}", error.what());
            refusedNone = false;
        }
    }
    return refusedNone;
}

bool SaveManager::JSONAssimilation(std::string_view json) {
    try {
        // The whole text is parsed and converted before the first edit runs, so malformed JSON
        // changes nothing.
        return VariablesAssimilation(FromJson<OperationsOnVariables>(Json::Parse(json)).Variables);
    } catch (const JsonError& error) {
        Log::Error("A list of edits was refused: {}", error.what());
        return false;
    }
}
