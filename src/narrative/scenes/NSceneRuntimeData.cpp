/*
 * Keeps a scene's saved selection record in memory and writes it back whole after a change.
 * `Record` reads the variable named by `guid` when the cache is empty; the setters, `Insert` and
 * `Remove` alter that copy and end in `Write`. Code that changes the record directly has to call
 * `Write` itself.
 */
#include "narrative/scenes/NSceneRuntimeData.h"

#include "narrative/Lists.h"
#include "narrative/availability/NActivitiesAppearDates.h"

void NSceneRuntimeData::SavedData::Describe(Schema<SavedData>& s) {
    s.Field("overwrittenActivities", &SavedData::overwrittenActivities);
    s.Field("overwrittenActivitiesWithoutRandom", &SavedData::overwrittenActivitiesWithoutRandom);
    s.Field("priorityActivities", &SavedData::priorityActivities);
    s.Field("seedStepSinceLastLoad", &SavedData::seedStepSinceLastLoad);
    s.Field("usedItems", &SavedData::usedItems);
}

void NSceneRuntimeData::Describe(Schema<NSceneRuntimeData>& s) {
    s.Field("guid", &NSceneRuntimeData::guid).Required().Names(VariableRef::NameKind(TypeData::Null));
}

void NSceneRuntimeData::SetGuid(const ::Guid& id) {
    guid = VariableRef(id);
    // The cached record belongs to the previous variable, so it must go once the id changes.
    OnAfterDeserialize();
}

void NSceneRuntimeData::AddUsedItem(int itemId) {
    Record().usedItems.push_back(itemId);
    Write();
}

void NSceneRuntimeData::ClearActivitiesData() {
    SetOverwrittenActivities({});
    SetOverwrittenActivitiesWithoutRandom({});
    SetPriorityActivities({});
}

void NSceneRuntimeData::ResetData(bool forceReset) {
    // Copied out before the record is emptied. The set at the end saves the whole record, even
    // when nothing is kept.
    ActivityIds keeping = forceReset ? ActivityIds() : PriorityActivities();
    std::erase_if(keeping, [](int id) { return !NActivitiesAppearDates::GetRecentlyChangedState(id); });
    Record() = {};
    SetPriorityActivities(std::move(keeping));
}

void NSceneRuntimeData::Insert(ActivityIds SavedData::*list, const ActivityIds& ids) {
    if (ids.empty()) return;
    // Putting {7} into {5, 3} gives {7, 5, 3}.
    ActivityIds joined = ids;
    Lists::Append(joined, Record().*list);
    Set(list, std::move(joined));
}

void NSceneRuntimeData::Remove(ActivityIds SavedData::*list, const ActivityIds& ids) {
    ActivityIds left = Record().*list;
    if (left.empty()) return;
    for (const int id : ids) Lists::RemoveFirst(left, id);
    Set(list, std::move(left));
}

NSceneRuntimeData::SavedData& NSceneRuntimeData::Record() const {
    // A scene with nothing saved starts from the defaults, which are not written until something
    // changes.
    return data.Get([this] { return ReadSavedRecord<SavedData>(guid.Index(), guid.ToString()).value_or(SavedData()); });
}

void NSceneRuntimeData::Write() const {
    SaveManager::SetPersistentVariable(Guid(), Record());
}
