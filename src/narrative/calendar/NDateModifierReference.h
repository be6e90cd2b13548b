#pragma once

#include "narrative/calendar/NDateConditions.h"
#include "narrative/calendar/NDateModifier.h"

enum class NDateModifierReferenceMode { Instance, Preset };

/// Chooses between a date modifier of its own and a shared one. A missing preset is a fault, and its own stands in.
class NDateModifierReference {
public:
    static void Describe(Schema<NDateModifierReference>& s);

    bool TimeInRange(DateTime time) const { return Chosen().TimeInRange(time); }
    int GetModifierGroupIndexInRange(DateTime time) const { return Chosen().GetModifierGroupIndexInRange(time); }
    DateTime TimeRemaining(DateTime time) const { return Chosen().TimeRemaining(time); }
    void SetModifierGroups(std::vector<NDateModifierGroup> groups);

    /// A preset has no dates: these then give the last, the first and the first moment of the calendar.
    DateTime FindNearestEndDate() const;
    DateTime FindLatestEndDate() const;
    DateTime FindStartDate() const;

    bool CompareCondition(std::string_view name, const Json& value) const {
        return conditions.CompareValue(name, value);
    }
    std::vector<ObjectCondition> GetConditions() const { return conditions.GetConditions(); }

    NDateModifierReferenceMode mode = NDateModifierReferenceMode::Instance;
    NDateModifier modifierInstance;
    Ref<NDateModifierPreset> modifierPreset;
    bool extraConditions = false;
    NDateConditions conditions;

private:
    bool IsPreset() const { return mode == NDateModifierReferenceMode::Preset; }
    NDateModifier* PresetInUse() const;
    const NDateModifier& Chosen() const;
};
