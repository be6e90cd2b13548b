/*
 * Tests a named configuration value against groups of conditions. The question passes from the
 * whole set to each group and on to the group's boolean condition, and one group that holds is
 * enough.
 */
#include "narrative/calendar/NDateConditions.h"

#include <algorithm>

#include "engine/base/NumberText.h"
#include "narrative/Lists.h"

void BoolCondition::Describe(Schema<BoolCondition>& s) {
    s.Field("conditionName", &BoolCondition::conditionName);
    s.Field("active", &BoolCondition::active);
}

void NBooleanCondition::Describe(Schema<NBooleanCondition>& s) {
    s.Field("condition", &NBooleanCondition::condition);
}

bool NBooleanCondition::CompareValue(std::string_view name, const Json& value) const {
    // Another name fails rather than being ignored. With one group for "a" and one for "b", a
    // value for "a" can thus pass through the first group alone.
    if (name != condition.conditionName) return false;
    if (value.IsString()) return NumberText::ParseBool(value.AsString()) == condition.active;
    // As a number, 0 is false and anything else true, so 2 meets a condition whose `active` is
    // true.
    return (value.IsNumber() ? value.AsDouble() != 0 : value.AsBool()) == condition.active;
}

void NDateConditionsGroup::Describe(Schema<NDateConditionsGroup>& s) {
    s.Field("conditionFlags", &NDateConditionsGroup::conditionFlags);
    s.Field("internalBoolean", &NDateConditionsGroup::internalBoolean);
}

bool NDateConditionsGroup::CompareValue(std::string_view name, const Json& value) const {
    // The flags are bits. With `conditionFlags` at 0 nothing is tested, and the group holds for
    // every name and value.
    const bool flagged = (static_cast<int>(conditionFlags) & static_cast<int>(internalBoolean.Type())) != 0;
    return !flagged || internalBoolean.CompareValue(name, value);
}

void NDateConditions::Describe(Schema<NDateConditions>& s) {
    s.Field("groups", &NDateConditions::groups);
}

bool NDateConditions::CompareValue(std::string_view name, const Json& value) const {
    const auto holds = [&](const NDateConditionsGroup& group) { return group.CompareValue(name, value); };
    return groups.empty() || std::ranges::any_of(groups, holds);
}

std::vector<ObjectCondition> NDateConditions::GetConditions() const {
    std::vector<ObjectCondition> conditions;
    for (const NDateConditionsGroup& group : groups) Lists::Append(conditions, group.GetConditions());
    return conditions;
}
