#pragma once

// Conditions on named configuration values, which ride along with a reference to a date modifier.

#include "engine/object/Schema.h"

enum class NDateConditionsFlags { Boolean = 1 };

/// A condition in the form in which it is exported.
struct ObjectCondition {
    std::string conditionName;
    Json value;

    bool operator==(const ObjectCondition&) const = default;
};

struct BoolCondition {
    static void Describe(Schema<BoolCondition>& s);

    std::string conditionName;
    bool active = false;
};

class NModifierConditions {
public:
    virtual ~NModifierConditions() = default;
    virtual NDateConditionsFlags Type() const = 0;
    virtual bool CompareValue(std::string_view name, const Json& value) const = 0;
    virtual ObjectCondition GetCondition() const = 0;
};

class NBooleanCondition final : public NModifierConditions {
public:
    static void Describe(Schema<NBooleanCondition>& s);

    NDateConditionsFlags Type() const override { return NDateConditionsFlags::Boolean; }
    /// The value may also be a number or the text of a boolean.
    bool CompareValue(std::string_view name, const Json& value) const override;
    ObjectCondition GetCondition() const override { return {condition.conditionName, condition.active}; }

    BoolCondition condition;
};

/// Holds when all of its flagged conditions do.
struct NDateConditionsGroup {
    static void Describe(Schema<NDateConditionsGroup>& s);

    bool CompareValue(std::string_view name, const Json& value) const;
    std::vector<ObjectCondition> GetConditions() const { return {internalBoolean.GetCondition()}; }

    NDateConditionsFlags conditionFlags{};
    NBooleanCondition internalBoolean;
};

/// Holds when any group does, or there is none.
struct NDateConditions {
    static void Describe(Schema<NDateConditions>& s);

    bool CompareValue(std::string_view name, const Json& value) const;
    std::vector<ObjectCondition> GetConditions() const;

    std::vector<NDateConditionsGroup> groups;
};
