#pragma once

#include "engine/flowchart/commands/Condition.h"

/// A variable, an operator and an operand, written as one text: "index >= 2", "name = $other".
/// A boolean variable may also stand alone, or after "!".
template <class Operator>
struct Expression {
    Json OperandValue() const { return other ? other->AsJson() : literal; }

    VariableLink<> variable;
    Operator op{};
    Json literal;
    VariableLink<> other;
};

template <class Operator>
struct Codec<Expression<Operator>> {
    static void Read(Expression<Operator>& expression, const Json& json, Reader& reader);
    static Json Write(const Expression<Operator>&) { return {}; }
    static void Copy(const Expression<Operator>& from, Expression<Operator>& to, const Remap& remap) {
        to = from;
        to.variable.CopyFrom(from.variable, remap);
        to.other.CopyFrom(from.other, remap);
    }
};

class IfCommand final : public ConditionCommand {
public:
    static void Describe(Schema<IfCommand>& s);

    bool EvaluateCondition() override { return test.variable->EvaluateJson(test.op, test.OperandValue()); }

private:
    Expression<CompareOperator> test;
};

/// Changes a variable of the flowchart.
class SetCommand final : public Command {
public:
    static void Describe(Schema<SetCommand>& s);

    void OnEnter() override;

private:
    Expression<SetOperator> change;
};
