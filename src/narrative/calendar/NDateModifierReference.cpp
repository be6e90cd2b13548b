/*
 * Directs each call to the reference's own date modifier or to a shared preset, depending on
 * `mode`. Questions about a moment go through `Chosen()`, while the start and end dates are
 * answered from the mode alone.
 */
#include "narrative/calendar/NDateModifierReference.h"

#include "engine/base/Log.h"

void NDateModifierReference::Describe(Schema<NDateModifierReference>& s) {
    s.Field("mode", &NDateModifierReference::mode);
    s.Field("modifierInstance", &NDateModifierReference::modifierInstance);
    s.Field("modifierPreset", &NDateModifierReference::modifierPreset);
    s.Field("extraConditions", &NDateModifierReference::extraConditions);
    s.Field("conditions", &NDateModifierReference::conditions);
}

void NDateModifierReference::SetModifierGroups(std::vector<NDateModifierGroup> groups) {
    // In Preset mode this changes the shared preset, and so every reference that uses it.
    NDateModifier* preset = PresetInUse();
    (preset ? *preset : modifierInstance).groups = std::move(groups);
}

DateTime NDateModifierReference::FindNearestEndDate() const {
    // The last moment cannot win a minimum, so a preset does not shorten the nearest end when
    // several are compared.
    return IsPreset() ? DateTime::Max() : modifierInstance.FindNearestEndDate();
}

DateTime NDateModifierReference::FindLatestEndDate() const {
    // Likewise, the first moment cannot win a maximum.
    return IsPreset() ? DateTime::Min() : modifierInstance.FindLatestEndDate();
}

DateTime NDateModifierReference::FindStartDate() const {
    return IsPreset() ? DateTime::Min() : modifierInstance.GetStartDate();
}

NDateModifier* NDateModifierReference::PresetInUse() const {
    if (!IsPreset()) return nullptr;
    if (!modifierPreset) Log::Fault("a date modifier in Preset mode has no preset");
    return modifierPreset ? &modifierPreset->dateModifier : nullptr;
}

// The result refers into this object or the preset, so it must not outlive them.
const NDateModifier& NDateModifierReference::Chosen() const {
    const NDateModifier* preset = PresetInUse();
    return preset ? *preset : modifierInstance;
}
