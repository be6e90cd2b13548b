/*
 * Gives number and boolean variables the operators that `VariableOf` lacks. Each override handles
 * its own cases and leaves the rest to the base, where an operator without a meaning for that kind
 * is logged as a fault and the value stays.
 */
#include "engine/flowchart/Variable.h"

#include "engine/base/Log.h"

void Variable::Describe(Schema<Variable>& s) {
    s.Field("key", &Variable::key);
    s.Field("scope", &Variable::scope);
}

void Variable::ReportUnsupported(std::string_view operatorName) const {
    Log::Fault("the variable \"{}\" has no operator {}", key, operatorName);
}

template <class T>
void NumberVariable<T>::Apply(SetOperator op, const T& operand) {
    switch (op) {
        case SetOperator::Assign: return this->SetValue(operand);
        // Negates the operand, not the stored value: with 5 stored, an operand of 3 gives -3.
        case SetOperator::Negate: return this->SetValue(-operand);
        case SetOperator::Add: return this->SetValue(this->Value() + operand);
        case SetOperator::Subtract: return this->SetValue(this->Value() - operand);
        case SetOperator::Multiply: return this->SetValue(this->Value() * operand);
        case SetOperator::Divide:
            // Returns before `SetValue`, so the old value stays.
            if (operand == 0) return Log::Fault("the variable \"{}\" cannot be divided by zero", this->Key());
            return this->SetValue(this->Value() / operand);
    }
}

template <class T>
bool NumberVariable<T>::Evaluate(CompareOperator op, const T& operand) const {
    switch (op) {
        case CompareOperator::LessThan: return this->Value() < operand;
        case CompareOperator::GreaterThan: return this->Value() > operand;
        case CompareOperator::LessThanOrEquals: return this->Value() <= operand;
        case CompareOperator::GreaterThanOrEquals: return this->Value() >= operand;
        // Only `Equals` and `NotEquals` come here.
        default: return VariableOf<T>::Evaluate(op, operand);
    }
}

// The template bodies are in this file, so each number type that the header declares `extern` must
// be instantiated here.
template class NumberVariable<int>;
template class NumberVariable<float>;

void BooleanVariable::Apply(SetOperator op, const bool& operand) {
    if (op == SetOperator::Negate) return SetValue(!operand);
    VariableOf::Apply(op, operand);
}
