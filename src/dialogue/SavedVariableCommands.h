#pragma once

#include "engine/flowchart/Command.h"
#include "save/VariableRef.h"

/// Changes a saved variable.
class SetSavedCommand final : public Command {
public:
    static void Describe(Schema<SetSavedCommand>& s);

    void OnEnter() override;
    void CheckContent(ContentCheck& check) override;

private:
    std::string Operand() const;

    VariableRef variable;
    /// The operand, unless `from` names a variable of the flowchart.
    Json value;
    VariableLink<> from;
    VarOperations operation = VarOperations::Assign;
};

/// Copies a saved variable into one of the flowchart, where `If` can test it.
class GetSavedCommand final : public Command {
public:
    static void Describe(Schema<GetSavedCommand>& s);

    void OnEnter() override;

private:
    VariableRef variable;
    VariableLink<> into;
};
