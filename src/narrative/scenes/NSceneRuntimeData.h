#pragma once

#include "narrative/SavedCache.h"
#include "narrative/activities/ActivityRef.h"
#include "save/VariableRef.h"

/// What a scene has saved about its selection of activities. Every change is written at once.
class NSceneRuntimeData {
public:
    struct SavedData {
        static void Describe(Schema<SavedData>& s);

        /// Forced by scene changes, the newest first.
        ActivityIds overwrittenActivities;
        /// Loaded into the running scene.
        ActivityIds overwrittenActivitiesWithoutRandom;
        /// Put first because of a new appear date.
        ActivityIds priorityActivities;
        /// The step of the random block at which the scene's selection starts.
        int seedStepSinceLastLoad = 0;
        /// The items that its activities have consumed since the last reset.
        std::vector<int> usedItems;
    };

    static void Describe(Schema<NSceneRuntimeData>& s);

    /// Of the variable that holds the record.
    ::Guid Guid() const { return guid.IsSet() ? guid.IdVariable() : ::Guid(); }
    void SetGuid(const ::Guid& id);
    const SavedData& Data() const { return Record(); }
    /// Forgets the record in memory.
    void OnAfterDeserialize() { data.Drop(); }

    ActivityIds OverwrittenActivities() const { return Data().overwrittenActivities; }
    ActivityIds OverwrittenActivitiesWithoutRandom() const { return Data().overwrittenActivitiesWithoutRandom; }
    ActivityIds PriorityActivities() const { return Data().priorityActivities; }
    int SeedStepSinceLastLoad() const { return Data().seedStepSinceLastLoad; }
    std::vector<int> UsedItems() const { return Data().usedItems; }
    bool HasOverwrittenActivities() const { return !Data().overwrittenActivities.empty(); }
    bool HasOverwrittenActivitiesWithoutRandom() const { return !Data().overwrittenActivitiesWithoutRandom.empty(); }
    bool HasPriorityActivities() const { return !Data().priorityActivities.empty(); }
    bool HasUsedItems() const { return !Data().usedItems.empty(); }

    void SetOverwrittenActivities(ActivityIds ids) { Set(&SavedData::overwrittenActivities, std::move(ids)); }
    void SetOverwrittenActivitiesWithoutRandom(ActivityIds ids) {
        Set(&SavedData::overwrittenActivitiesWithoutRandom, std::move(ids));
    }
    void SetPriorityActivities(ActivityIds ids) { Set(&SavedData::priorityActivities, std::move(ids)); }
    void SetSeedStepSinceLastLoad(int step) { Set(&SavedData::seedStepSinceLastLoad, step); }

    /// These put the ids in front, or take out the first occurrence of each.
    void InsertOverwrittenActivities(const ActivityIds& ids) { Insert(&SavedData::overwrittenActivities, ids); }
    void InsertPriorityActivities(const ActivityIds& ids) { Insert(&SavedData::priorityActivities, ids); }
    void RemoveOverwrittenActivities(const ActivityIds& ids) { Remove(&SavedData::overwrittenActivities, ids); }
    void RemovePriorityActivities(const ActivityIds& ids) { Remove(&SavedData::priorityActivities, ids); }
    void RemoveOverwrittenActivitiesWithoutRandom(const ActivityIds& ids) {
        Remove(&SavedData::overwrittenActivitiesWithoutRandom, ids);
    }
    void AddUsedItem(int itemId);
    /// Empties the three lists of activities.
    void ClearActivitiesData();
    /// Starts afresh. Unless forced, activities whose appear date changed recently keep their priority.
    void ResetData(bool forceReset);

private:
    template <class T>
    void Set(T SavedData::*field, T value) {
        Record().*field = std::move(value);
        Write();
    }
    void Insert(ActivityIds SavedData::*list, const ActivityIds& ids);
    void Remove(ActivityIds SavedData::*list, const ActivityIds& ids);
    SavedData& Record() const;
    void Write() const;

    VariableRef guid;
    mutable SavedCache<SavedData> data;
};
