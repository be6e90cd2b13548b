#pragma once

#include "engine/base/DateTime.h"
#include "engine/flowchart/Variable.h"

/// A flowchart variable that holds a moment. As an operand of `Add` or `Subtract`, a date stands for its distance from
/// the first date. It compares only as earlier or later.
class DateTimeVariable final : public VariableOf<DateTime> {
public:
    void Apply(SetOperator op, const DateTime& operand) override;
    bool Evaluate(CompareOperator op, const DateTime& operand) const override;
};
