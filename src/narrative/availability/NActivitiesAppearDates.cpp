/*
 * Keeps a map of appear dates by activity id in memory, backed by one saved JSON text. `Dates`
 * hands out the cached map, which `ReadDates` builds from that text, and the edits change the map
 * in place. An edit reaches the save only through `UpdateSavedData`, so one made with `save` false
 * is lost if `Initialize` drops the map first.
 */
#include "narrative/availability/NActivitiesAppearDates.h"

#include "narrative/SavedCache.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/scenes/NSceneData.h"
#include "save/PersistentVariable.h"

namespace {

using DatesById = std::map<int, NActivitiesAppearDates::AppearDate>;

struct DataParserMember {
    static void Describe(Schema<DataParserMember>& s) {
        s.Field("activityId", &DataParserMember::activityId);
        s.Field("dateRange", &DataParserMember::dateRange);
        s.Field("recentlySet", &DataParserMember::recentlySet);
    }

    // `UpdateSavedData` fills these fields by position, so their order must match the braces
    // there.
    int activityId = 0;
    std::string dateRange;
    bool recentlySet = false;
};

/// The registry as it is saved.
struct DataParser {
    static void Describe(Schema<DataParser>& s) { s.Field("members", &DataParser::members); }

    std::vector<DataParserMember> members;
};

const PersistentVariable<std::string> ActivitiesAppearDatesData{"1aa137ee-33c7-4e97-bba1-b6ea1454825f", "Activities",
                                                                "ActivitiesAppearDates"};
PerApp<SavedCache<DatesById>> appearDates;

DatesById ReadDates() {
    const auto saved = ReadSavedRecord<DataParser>(ActivitiesAppearDatesData.Name(), ActivitiesAppearDatesData.Value());
    DatesById dates;
    // Without a readable record the map starts empty, and `GetDate` answers with the default
    // window.
    if (!saved) return dates;
    for (const DataParserMember& member : saved->members) {
        // If an id occurs twice, the later member wins.
        dates[member.activityId] = {NDateRange::FromString(member.dateRange), member.recentlySet};
    }
    return dates;
}

DatesById& Dates() {
    return appearDates->Get(ReadDates);
}

}  // namespace

const DatesById& NActivitiesAppearDates::AppearDates() {
    return Dates();
}

void NActivitiesAppearDates::Initialize() {
    appearDates->Drop();
}

void NActivitiesAppearDates::UpdateSavedData() {
    DataParser saved;
    for (const auto& [id, date] : Dates())
        saved.members.push_back({id, date.dateRange.ToString(), date.recentlyChanged});
    ActivitiesAppearDatesData.SetValue(ToJson(saved).Dump());
}

NDateRange NActivitiesAppearDates::GetDate(int id) {
    return IsDateSet(id) ? Dates().at(id).dateRange : NDateRange::Default();
}

void NActivitiesAppearDates::AddDate(int id, NDateRange range, bool save) {
    const Ref<NActivityData> activity = NActivityDatabase::GetActivityById(id);
    if (!activity) return Log::Fault("there is no activity {} to give an appear date", id);

    // This replaces an earlier window and sets the mark again, even when the range is the same.
    Dates()[id] = {range, true};
    // The priority is given whether or not `save` is set.
    if (activity->exclusions.prioritizeWhenAppearDateChange)
        activity->scene->runtimeData.InsertPriorityActivities({id});
    if (save) UpdateSavedData();
}

void NActivitiesAppearDates::RemoveSetDate(int id, bool save) {
    Dates().erase(id);
    if (save) UpdateSavedData();
}

bool NActivitiesAppearDates::GetRecentlyChangedState(int id) {
    return IsDateSet(id) && Dates().at(id).recentlyChanged;
}

void NActivitiesAppearDates::SetRecentlyChangedState(int id, bool state, bool save) {
    // Leaving here avoids a needless save, and keeps `at` below from throwing for an id without a
    // date.
    if (!IsDateSet(id) || GetRecentlyChangedState(id) == state) return;
    Dates().at(id).recentlyChanged = state;
    if (save) UpdateSavedData();
}

std::string NActivitiesAppearDates::ActivitiesAppearDatesRawData() {
    return ActivitiesAppearDatesData.Value();
}

void NActivitiesAppearDates::SetActivitiesAppearDatesRawData(const std::string& text) {
    // The text must be stored before the map is dropped, so that the next read sees it. If the old
    // map stayed, the next `UpdateSavedData` would write it over the new text.
    ActivitiesAppearDatesData.SetValue(text);
    Initialize();
}
