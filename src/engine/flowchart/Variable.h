#pragma once

#include <string>

#include "engine/base/NumberText.h"
#include "engine/object/Schema.h"

enum class VariableScope { Private, Public };
enum class SetOperator { Assign, Negate, Add, Subtract, Multiply, Divide };
enum class CompareOperator { Equals, NotEquals, LessThan, GreaterThan, LessThanOrEquals, GreaterThanOrEquals };

/// A named value of one flowchart. It lasts as long as the flowchart, and is never saved.
class Variable : public Object {
public:
    static void Describe(Schema<Variable>& s);

    const std::string& Key() const { return key; }
    VariableScope Scope() const { return scope; }

    /// As a line of dialogue shows it.
    virtual std::string ToString() const = 0;

    // For commands that work on a variable of any kind. An operand that it does not accept throws `JsonError`.

    virtual Json AsJson() const = 0;
    virtual bool Accepts(const Json& operand) const = 0;
    virtual void ApplyJson(SetOperator op, const Json& operand) = 0;
    virtual bool EvaluateJson(CompareOperator op, const Json& operand) const = 0;

protected:
    void ReportUnsupported(std::string_view operatorName) const;

private:
    std::string key;
    VariableScope scope = VariableScope::Private;
};

/// A variable that can be assigned and tested for equality. A kind with more operators overrides `Apply` or `Evaluate`.
template <class T>
class VariableOf : public Variable {
public:
    static void Describe(Schema<VariableOf>& s) {
        s.template Extends<Variable>();
        s.Field("value", &VariableOf::value);
    }

    const T& Value() const { return value; }
    void SetValue(T newValue) { value = std::move(newValue); }

    virtual void Apply(SetOperator op, const T& operand) {
        if (op != SetOperator::Assign) return ReportUnsupported(EnumName(op));
        value = operand;
    }
    virtual bool Evaluate(CompareOperator op, const T& operand) const {
        if (op == CompareOperator::Equals) return value == operand;
        if (op == CompareOperator::NotEquals) return value != operand;
        ReportUnsupported(EnumName(op));
        return false;
    }

    std::string ToString() const override {
        const Json json = AsJson();
        if (json.IsBool()) return NumberText::FromBool(json.AsBool());
        return json.IsString() ? json.AsString() : json.Dump();
    }
    Json AsJson() const final { return ToJson(value); }
    bool Accepts(const Json& operand) const final {
        try {
            FromJson<T>(operand);
            return !operand.IsNull();
        } catch (const JsonError&) {
            return false;
        }
    }
    void ApplyJson(SetOperator op, const Json& operand) final { Apply(op, FromJson<T>(operand)); }
    bool EvaluateJson(CompareOperator op, const Json& operand) const final {
        return Evaluate(op, FromJson<T>(operand));
    }

private:
    T value{};
};

/// Has every operator. A division by zero is a fault, and changes nothing.
template <class T>
class NumberVariable : public VariableOf<T> {
public:
    void Apply(SetOperator op, const T& operand) override;
    bool Evaluate(CompareOperator op, const T& operand) const override;
};

extern template class NumberVariable<int>;
extern template class NumberVariable<float>;

class IntegerVariable final : public NumberVariable<int> {};

class FloatVariable final : public NumberVariable<float> {
public:
    std::string ToString() const override { return NumberText::FromFloat(Value()); }
};

class BooleanVariable final : public VariableOf<bool> {
public:
    void Apply(SetOperator op, const bool& operand) override;
};

class StringVariable final : public VariableOf<std::string> {};
