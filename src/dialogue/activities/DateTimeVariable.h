#pragma once

#include "engine/base/DateTime.h"
#include "engine/flowchart/Command.h"
#include "engine/flowchart/Links.h"
#include "engine/flowchart/Variable.h"

/// A flowchart variable that holds a moment. As an operand of `Add` or `Subtract`, a date stands for its distance from
/// the first date. It compares only as earlier or later.
class DateTimeVariable final : public VariableOf<DateTime> {
public:
    void Apply(SetOperator op, const DateTime& operand) override;
    bool Evaluate(CompareOperator op, const DateTime& operand) const override;
};

/// Moves a date variable back to the start of its day, so that a dialogue can tell "later today" from "tomorrow".
class StartOfDay final : public Command {
public:
    static void Describe(Schema<StartOfDay>& s);

    void OnEnter() override;

private:
    VariableLink<DateTimeVariable> variable;
};
