/*
 * Gives date variables their own arithmetic and comparison, and a command that cuts a date back to
 * its day.
 */
#include "dialogue/activities/DateTimeVariable.h"

#include "engine/base/Log.h"

void DateTimeVariable::Apply(SetOperator op, const DateTime& operand) {
    // An operand one day after `DateTime::Min()` is a span of one day, so `Add` moves the value
    // one day on.
    const TimeSpan span = operand - DateTime::Min();
    if (op == SetOperator::Add) return SetValue(Value() + span);
    if (op == SetOperator::Subtract) return SetValue(Value() - span);
    VariableOf::Apply(op, operand);
}

bool DateTimeVariable::Evaluate(CompareOperator op, const DateTime& operand) const {
    if (op == CompareOperator::LessThan) return Value() < operand;
    if (op == CompareOperator::GreaterThan) return Value() > operand;
    // Every other operator, equality included, is logged and counts as false.
    Log::Error("The {} comparison operator is not valid.", EnumName(op));
    return false;
}

void StartOfDay::Describe(Schema<StartOfDay>& s) {
    s.Field("variable", &StartOfDay::variable).Required();
}

void StartOfDay::OnEnter() {
    variable->SetValue(variable->Value().Date());
    Continue();
}
