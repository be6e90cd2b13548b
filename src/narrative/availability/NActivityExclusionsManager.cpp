/*
 * Keeps the list of forced activity ids in memory and mirrors it as JSON in the preferences. Every
 * access goes through `Forced`, which loads the list on first use, and each edit writes the whole
 * list back at once.
 */
#include "narrative/availability/NActivityExclusionsManager.h"

#include "device/Preferences.h"
#include "narrative/Lists.h"
#include "narrative/SavedCache.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"

namespace {

struct StoredActivityExclusionsData {
    static void Describe(Schema<StoredActivityExclusionsData>& s) {
        s.Field("activityID", &StoredActivityExclusionsData::activityID);
    }
    // `Lists` finds entries by this comparison, so a further field would also have to match in
    // `IsForced` and `RemoveForcedActivity`.
    bool operator==(const StoredActivityExclusionsData&) const = default;

    int activityID = 0;
};

struct StoredData {
    static void Describe(Schema<StoredData>& s) { s.Field("exclusions", &StoredData::exclusions); }

    std::vector<StoredActivityExclusionsData> exclusions;
};

// An empty optional means not read yet, which differs from a list that was read and has no
// entries.
PerApp<std::optional<StoredData>> storedData;

std::vector<StoredActivityExclusionsData>& Forced() {
    // `ReadStoredData` always leaves a value behind, so the dereference below is valid even when
    // nothing was stored.
    if (!*storedData) NActivityExclusionsManager::ReadStoredData();
    return (*storedData)->exclusions;
}

}  // namespace

ActivityList NActivityExclusionsManager::ForcedToUnlockActivities() {
    ActivityList activities;
    for (const auto& [id] : Forced()) activities.push_back(NActivityDatabase::GetActivityById(id));
    return activities;
}

bool NActivityExclusionsManager::IsForced(const NActivityData& activity) {
    return Lists::Has(Forced(), StoredActivityExclusionsData{activity.id});
}

void NActivityExclusionsManager::AddForcedActivity(const NActivityData& activity) {
    Forced().push_back({activity.id});
    WriteStoredData();
}

void NActivityExclusionsManager::RemoveForcedActivity(const NActivityData& activity) {
    Lists::RemoveFirst(Forced(), StoredActivityExclusionsData{activity.id});
    WriteStoredData();
}

void NActivityExclusionsManager::ClearForcedActivities() {
    Forced().clear();
    // An empty list is stored; the key itself stays.
    WriteStoredData();
}

std::string NActivityExclusionsManager::RawStoredData() {
    return Prefs().GetString(kStoredDataKey);
}

void NActivityExclusionsManager::ReadStoredData() {
    *storedData = ReadSavedRecord<StoredData>(kStoredDataKey, RawStoredData()).value_or(StoredData());
}

void NActivityExclusionsManager::WriteStoredData() {
    Prefs().SetString(kStoredDataKey, ToJson(StoredData{Forced()}).Dump());
}
