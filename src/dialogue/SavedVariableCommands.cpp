/*
 * Carries values between the save and a flowchart. `SetSavedCommand` turns its operand into text
 * and lets `SaveManager` apply it to the saved variable; `GetSavedCommand` reads one back in a
 * form that suits the target. Both find the variable through `Defined`, and a failure throws
 * before `Continue` is reached.
 */
#include "dialogue/SavedVariableCommands.h"

#include "engine/assets/ContentCheck.h"
#include "save/SaveController.h"

namespace {

VariableBase& Defined(const VariableRef& variable) {
    if (!variable.Body()) throw std::runtime_error(fmt::format("there is no saved variable \"{}\"", variable.Index()));
    return *variable.Body();
}

/// The saved value in the form that `target` takes.
Json ReadFor(const Variable& target, const VariableBase& saved) {
    // The target's present value decides first: a text target takes the saved value as it stands.
    // Otherwise the saved type decides, and whatever is not a bool is read as a double.
    if (target.AsJson().IsString()) return saved.Value();
    if (saved.IdType() == TypeData::Bool) return saved.GetValue<bool>();
    return saved.GetValue<double>();
}

}  // namespace

void SetSavedCommand::Describe(Schema<SetSavedCommand>& s) {
    s.Field("variable", &SetSavedCommand::variable).Required();
    s.Field("value", &SetSavedCommand::value);
    s.Field("from", &SetSavedCommand::from);
    s.Field("operation", &SetSavedCommand::operation);
}

void SetSavedCommand::OnEnter() {
    VariableBase& saved = Defined(variable);
    if (!SaveManager::ApplyOperation(saved, {saved.StringIdVariable(), Operand(), operation}))
        throw std::runtime_error(fmt::format("\"{}\" cannot take \"{}\"", saved.FullPath(), Operand()));
    Continue();
}

void SetSavedCommand::CheckContent(ContentCheck& check) {
    SaveController* definitions = SaveManager::GetSaveFileDefinition();
    const VariableBase* saved = definitions ? definitions->Resolve(variable.Index()) : nullptr;
    // Only `Assign` is checked against the saved type. A variable that does not resolve is passed
    // over here, and throws when the command runs.
    if (saved && operation == VarOperations::Assign && !ValueText::CanRead(Operand(), saved->IdType()))
        check.Problem(*this, fmt::format("expected a value that \"{}\" can hold", saved->FullPath()));
}

std::string SetSavedCommand::Operand() const {
    // A linked variable wins over `value`. Without one, a number is written as its JSON text, so 5
    // becomes "5".
    if (from) return from->ToString();
    if (value.IsBool()) return NumberText::FromBool(value.AsBool());
    return value.IsNumber() ? value.Dump() : value.AsString();
}

void GetSavedCommand::Describe(Schema<GetSavedCommand>& s) {
    s.Field("variable", &GetSavedCommand::variable).Required();
    s.Field("into", &GetSavedCommand::into).Required();
}

void GetSavedCommand::OnEnter() {
    into->ApplyJson(SetOperator::Assign, ReadFor(*into.Get(), Defined(variable)));
    Continue();
}
