/*
 * Combines the answers of several calendar windows into one. Each question goes to every group, or
 * to the first that fits, and the results are merged by minimum, maximum or union. A modifier
 * without groups has no dates to merge, so each method has its own answer for that case.
 */
#include "narrative/calendar/NDateModifier.h"

#include "core/time/NTimeManager.h"
#include "narrative/Lists.h"

namespace {

// One date for each group, in the same order. The callers check `HasGroups()` first, because the
// minimum or maximum of an empty list is undefined.
std::vector<DateTime> DatesOf(const std::vector<NDateModifierGroup>& groups,
                              DateTime (NDateModifierGroup::*find)() const) {
    std::vector<DateTime> dates;
    dates.reserve(groups.size());
    for (const NDateModifierGroup& group : groups) dates.push_back((group.*find)());
    return dates;
}

}  // namespace

int NDateModifier::GetModifierGroupIndexInRange(DateTime time) const {
    // Where windows overlap, the lowest index wins.
    const auto found = std::ranges::find_if(groups, [&](const auto& group) { return group.TimeInRange(time); });
    return found == groups.end() ? -1 : static_cast<int>(found - groups.begin());
}

DateTime NDateModifier::TimeRemaining(DateTime time) const {
    std::vector<DateTime> found;
    for (const NDateModifierGroup& group : groups) {
        const std::optional<DateTime> nearest = group.FindMostNearestDateTo(time);
        Log::Info(" NearestDate {}", nearest.value_or(DateTime::Min()).ToString("yyyy-MM-dd"));
        // A group without a coming date is left out. Its `DateTime::Min()` is for the log, and
        // would win the minimum below.
        if (nearest) found.push_back(*nearest);
    }
    return found.empty() ? time : std::ranges::min(found);
}

DateTime NDateModifier::FindNearestEndDate() const {
    if (!HasGroups()) return NTimeManager::CurrentTime();
    return std::ranges::min(DatesOf(groups, &NDateModifierGroup::FindLastUpcomingDate));
}

DateTime NDateModifier::FindLatestEndDate() const {
    if (!HasGroups()) return NTimeManager::CurrentTime();
    return std::ranges::max(DatesOf(groups, &NDateModifierGroup::FindLastUpcomingDate));
}

DateTime NDateModifier::GetStartDate() const {
    return HasGroups() ? std::ranges::min(DatesOf(groups, &NDateModifierGroup::FindStartDate)) : DateTime::Min();
}

std::vector<WeekDay> NDateModifier::GetWeekdays() const {
    std::vector<WeekDay> days;
    for (const NDateModifierGroup& group : groups) {
        for (const WeekDay day : group.GetWeekdays()) {
            // Groups with days 5, 6 and 6, 0 give 5, 6, 0.
            if (!Lists::Has(days, day)) days.push_back(day);
        }
    }
    return days;
}

void Codec<NDateModifier>::Read(NDateModifier& modifier, const Json& json, Reader& reader) {
    // A single group written as an object becomes a list of one, so both forms take the same path.
    const Json groups = json.IsObject() ? Json(Json::Array(1, json)) : json;
    Codec<std::vector<NDateModifierGroup>>::Read(modifier.groups, groups, reader);
}

void NDateModifierPreset::Describe(Schema<NDateModifierPreset>& s) {
    s.Field("dateModifier", &NDateModifierPreset::dateModifier);
}
