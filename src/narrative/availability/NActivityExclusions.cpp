/*
 * Decides whether an activity may appear now, by passing one reading of the clock through a chain
 * of tests. A forced activity skips them all; otherwise the calendar, the appear date, the hours,
 * the items and the saved variables must all agree. Appear dates and forced activities are held in
 * registries outside this object and are looked up by the activity, so rules without an
 * `activityData` are never forced and have no window of their own.
 */
#include "narrative/availability/NActivityExclusions.h"

#include "core/time/NTimeManager.h"
#include "engine/assets/ContentCheck.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/availability/NActivitiesAppearDates.h"
#include "narrative/availability/NActivityExclusionsManager.h"

// `activityData` is not among these fields, so it has to be set by other means than the data.
void NActivityExclusions::Describe(Schema<NActivityExclusions>& s) {
    s.Field("prioritizeWhenDateModifierIsInRange", &NActivityExclusions::prioritizeWhenDateModifierIsInRange);
    s.Field("dateModifierMode", &NActivityExclusions::dateModifierMode);
    s.Field("dateModifierPreset", &NActivityExclusions::dateModifierPreset);
    s.Field("dateModifier", &NActivityExclusions::dateModifier);
    s.Field("timeInterval", &NActivityExclusions::timeInterval);
    s.Field("availabilityMode", &NActivityExclusions::availabilityMode);
    s.Field("requiredSMVariables", &NActivityExclusions::requiredSMVariables);
    s.Field("optionalSMVariables", &NActivityExclusions::optionalSMVariables);
    s.Field("consumableItems", &NActivityExclusions::consumableItems);
    s.Field("excludedItems", &NActivityExclusions::excludedItems);
    s.Field("requiredItems", &NActivityExclusions::requiredItems);
}

bool NActivityExclusions::IsUnlocked() const {
    if (IsUnlockedByForce()) return true;
    const DateTime now = NTimeManager::CurrentTime();
    if (!CalendarContains(now)) return false;
    // An unset date reads as the full window, which would pass the test below, so this mode has to
    // ask whether a date was set at all.
    if (availabilityMode == AvailabilityMode::WaitForAppearDateSet && !AppearDateSet()) return false;
    return TimeWindowsContain(now) && IsUnlockedBasedOnItems() && IsUnlockedBasedOnSaveManagerVariables();
}

bool NActivityExclusions::CalendarContains(DateTime now) const {
    if (dateModifierMode == DateModifierMode::Instance) return dateModifier.TimeInRange(now);
    if (dateModifierMode != DateModifierMode::Preset) return true;
    // In this mode the preset replaces `dateModifier`, which is then ignored.
    if (dateModifierPreset) return dateModifierPreset->TimeInRange(now);
    Log::Error(
        "The activity {} has Date Modifier Mode set to Preset but there's no preset assigned. Please asign one or "
        "change the mode to Instance.",
        activityData ? activityData->FullDataName() : "");
    // A missing preset keeps the activity locked instead of making it available at all times.
    return false;
}

bool NActivityExclusions::TimeWindowsContain(DateTime now) const {
    // Rules without an activity have no appear date to test, and here an empty list of intervals
    // counts as open.
    if (!activityData) return timeInterval.intervals.empty() || timeInterval.TimeInRange(now);
    return AppearDateRange().Contains(now) && timeInterval.TimeInRange(now);
}

bool NActivityExclusions::IsUnlockedByForce() const {
    return activityData && NActivityExclusionsManager::IsForced(*activityData);
}

bool NActivityExclusions::IsUnlockedBasedOnItems() const {
    // One missing requirement or one owned excluded item is enough to lock. Empty lists lock
    // nothing.
    return std::ranges::all_of(requiredItems, &NActivityRequiredInventoryItem::Holds) &&
           std::ranges::none_of(excludedItems, &NActivityInventoryItem::IsUnlocked);
}

bool NActivityExclusions::IsUnlockedBasedOnSaveManagerVariables() const {
    return NActivitySMVariable::AllHold(requiredSMVariables) && IsUnlockedByOptionalVariables();
}

bool NActivityExclusions::AppearDateSet() const {
    return NActivitiesAppearDates::IsDateSet(ActivityId());
}

NDateRange NActivityExclusions::AppearDateRange() const {
    return NActivitiesAppearDates::GetDate(ActivityId());
}

void NActivityExclusions::SetAppearDateRange(NDateRange range) const {
    // The range goes to the registry and not into this object, which is why the method can be
    // const. Without an activity there is no id to store it under, and the call does nothing.
    if (activityData) NActivitiesAppearDates::AddDate(ActivityId(), range, true);
}

int NActivityExclusions::ActivityId() const {
    return activityData ? activityData->id : 0;
}

void NActivityExclusions::CheckContent(ContentCheck& check, Place place) const {
    // The two sides differ both when the mode lacks its preset and when a preset is given in
    // another mode.
    if ((dateModifierMode == DateModifierMode::Preset) != static_cast<bool>(dateModifierPreset)) {
        check.Problem(place, "a \"dateModifierPreset\" and the \"dateModifierMode\" \"Preset\" need each other");
    }
    // Blocks count from 0, so a day of 4 blocks ends at 3: [0, 3] and [2, 2] pass, while [2, 1]
    // and [1, 4] are reported.
    const int lastBlock = NTimeManager::Config()->DayLenght() - 1;
    for (const auto& [hours] : timeInterval.intervals) {
        if (0 <= hours.start && hours.start <= hours.end && hours.end <= lastBlock) continue;
        check.Problem(place, fmt::format("expected hours that count up within 0 to {}, found [{}, {}]", lastBlock,
                                         hours.start, hours.end));
    }
    for (const auto& condition : requiredSMVariables) condition.CheckContent(check);
    for (const auto& condition : optionalSMVariables) condition.CheckContent(check);
    for (const auto& item : consumableItems) item.CheckContent(check, place);
    for (const auto& item : excludedItems) item.CheckContent(check, place);
    for (const auto& item : requiredItems) item.CheckContent(check, place);
}
