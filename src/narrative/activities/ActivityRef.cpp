/*
 * Turns ids from data into activities through the database, and reports the ids it reads to a
 * running content check.
 */
#include "narrative/activities/ActivityRef.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "narrative/activities/NActivityDatabase.h"

ActivityList ActivityRef::Resolve(const std::vector<ActivityRef>& refs) {
    ActivityList activities;
    for (const ActivityRef& ref : refs) {
        // Unknown ids are dropped, so the result can be shorter than `refs` and its positions need
        // not match.
        if (const Ref<NActivityData> activity = ref.Get()) activities.push_back(activity);
    }
    return activities;
}

Ref<NActivityData> ActivityRef::Get() const {
    return NActivityDatabase::GetActivityById(id);
}

void Codec<ActivityRef>::Read(ActivityRef& value, const Json& json, Reader& reader) {
    Codec<int>::Read(value.id, json, reader);
    ContentCheck* check = Assets().Check();
    if (check && value.IsSet()) check->NoteName(ActivityRef::kNameKind, std::to_string(value.id), json.place);
}
