#pragma once

#include "narrative/availability/NActivityInventoryItem.h"
#include "narrative/availability/NActivitySMVariable.h"
#include "narrative/calendar/NDateModifier.h"
#include "narrative/calendar/NDateRange.h"
#include "narrative/calendar/NTimeInterval.h"

class NActivityData;

/// `WaitForAppearDateSet` keeps an activity away until the story has given it an appear date.
enum class AvailabilityMode { Always, WaitForAppearDateSet };

/// The rules that say whether an activity may appear now.
class NActivityExclusions {
public:
    enum class DateModifierMode { Instance, Preset };

    static void Describe(Schema<NActivityExclusions>& s);

    virtual ~NActivityExclusions() = default;

    virtual bool IsUnlocked() const;
    bool IsUnlockedByForce() const;
    bool IsUnlockedBasedOnItems() const;
    bool IsUnlockedBasedOnSaveManagerVariables() const;
    bool IsUnlockedByOptionalVariables() const { return NActivitySMVariable::AnyHoldsOrNone(optionalSMVariables); }

    bool AppearDateSet() const;
    /// The full window until one is set. Setting one saves it, and marks it as recently changed.
    NDateRange AppearDateRange() const;
    void SetAppearDateRange(NDateRange range) const;

    bool HasConsumableItems() const { return !consumableItems.empty(); }
    bool HasItemsExclusions() const { return HasConsumableItems() || !excludedItems.empty() || !requiredItems.empty(); }

    void CheckContent(ContentCheck& check, Place place) const;

    Ref<NActivityData> activityData;
    bool prioritizeWhenDateModifierIsInRange = false;
    DateModifierMode dateModifierMode = DateModifierMode::Instance;
    Ref<NDateModifierPreset> dateModifierPreset;
    /// Empty means always.
    NDateModifier dateModifier;
    /// Empty means never.
    NTimeInterval timeInterval;
    AvailabilityMode availabilityMode = AvailabilityMode::Always;
    std::vector<NActivitySMVariable> requiredSMVariables;
    std::vector<NActivitySMVariable> optionalSMVariables;
    std::vector<NActivityConsumableInventoryItem> consumableItems;
    std::vector<NActivityInventoryItem> excludedItems;
    std::vector<NActivityRequiredInventoryItem> requiredItems;

protected:
    /// 0, which no activity has, for rules that belong to none.
    int ActivityId() const;

private:
    bool CalendarContains(DateTime now) const;
    bool TimeWindowsContain(DateTime now) const;
};
