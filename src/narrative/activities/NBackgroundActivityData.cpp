#include "narrative/activities/NBackgroundActivityData.h"

#include "engine/App.h"

void NBackgroundPointData::Describe(Schema<NBackgroundPointData>& s) {
    s.Field("instanceId", &NBackgroundPointData::instanceId);
    s.Field("name", &NBackgroundPointData::name);
    s.Field("localPosition", &NBackgroundPointData::localPosition);
    s.Field("rotation", &NBackgroundPointData::rotation);
    s.Field("scale", &NBackgroundPointData::scale);
}

Guid NBackgroundPointData::InstanceId() {
    if (instanceId.IsEmpty()) instanceId = Guid::Generate(Chance());
    return instanceId;
}

void NBackgroundActivityData::Describe(Schema<NBackgroundActivityData>& s) {
    s.Extends<NActorActivityData>();
    s.Field("pointsData", &NBackgroundActivityData::pointsData);
}

NBackgroundPointData* NBackgroundActivityData::GetPointDataByGuid(const Guid& instanceId) {
    const auto found = std::ranges::find(pointsData, instanceId, &NBackgroundPointData::InstanceId);
    return found == pointsData.end() ? nullptr : &*found;
}

Ref<NBackgroundActivityData> NBackgroundActivityController::BackgroundData() const {
    const Ref<NBackgroundActivityData> background = Data().As<NBackgroundActivityData>();
    if (Data() && !background) Log::Fault("{} is no background activity", Data()->FullDataName());
    return background;
}
