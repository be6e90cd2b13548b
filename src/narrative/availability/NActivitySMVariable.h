#pragma once

#include <array>

#include "save/VariableRef.h"

enum class VariableCompareOperator { Equals, NotEquals, LessThan, GreaterThan, LessThanOrEquals, GreaterThanOrEquals };
enum class NActivitySMVariableComparisonMode { Constant, Variable };

/// A condition on a saved variable. Data writes its fields or, for a constant, one text: "System:Level >= 3".
struct NActivitySMVariable {
    static constexpr std::array AllCompareOperators{
        VariableCompareOperator::Equals,           VariableCompareOperator::NotEquals,
        VariableCompareOperator::LessThan,         VariableCompareOperator::GreaterThan,
        VariableCompareOperator::LessThanOrEquals, VariableCompareOperator::GreaterThanOrEquals};

    static void Describe(Schema<NActivitySMVariable>& s);

    static bool AllHold(const std::vector<NActivitySMVariable>& conditions);
    /// True for an empty list too.
    static bool AnyHoldsOrNone(const std::vector<NActivitySMVariable>& conditions);

    /// A missing variable or an unreadable text is a fault, and the condition fails.
    bool Validate() const;
    /// Reports a comparison that can never be made.
    void CheckContent(ContentCheck& check) const;

    VariableBase* GetSaveManagerVariable() const { return variableGUID.Body(); }
    /// `type` is `Null` when there is no such variable.
    VariableBase* GetSaveManagerVariable(TypeData& type) const { return GetSaveManagerVariable(variableGUID, type); }
    static VariableBase* GetSaveManagerVariable(const VariableRef& guid, TypeData& type);

    /// Doubles and records give no value. Dates may also be written day first. Throws `ConversionError`.
    static UntypedValue GetParsedValue(TypeData type, std::string_view text);
    static bool EqualsComparision(TypeData type, const UntypedValue& value, const UntypedValue& compared);
    static bool LessThanComparision(TypeData type, const UntypedValue& value, const UntypedValue& compared);
    static bool GreaterThanComparision(TypeData type, const UntypedValue& value, const UntypedValue& compared);

    static std::vector<VariableCompareOperator> GetOperatorsByType(TypeData type);
    static std::string GetDefaultValueByType(TypeData type);
    static std::string DateToString(DateTime date);

    VariableRef variableGUID;
    VariableCompareOperator compareOperator = VariableCompareOperator::Equals;
    NActivitySMVariableComparisonMode comparisonMode = NActivitySMVariableComparisonMode::Constant;
    VariableRef comparedVariableGUID;
    std::string comparedValue;
    Place definedAt;
};

template <>
struct Codec<NActivitySMVariable> : CopiedByValue<NActivitySMVariable> {
    static void Read(NActivitySMVariable& value, const Json& json, Reader& reader);
    static Json Write(const NActivitySMVariable& value) { return TypeOf<NActivitySMVariable>().Write(&value); }
};
