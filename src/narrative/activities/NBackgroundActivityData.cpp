/*
 * Places a piece of scenery when its controller starts. The controller takes its activity's data,
 * picks one point by the hour of the game's clock and applies that point's position, rotation and
 * scale to its own object. The choice is made once, in OnStart, so an hour that passes later does
 * not move the object.
 */
#include "narrative/activities/NBackgroundActivityData.h"

#include "core/time/NTimeManager.h"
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
    // The search asks each point for its id through InstanceId(), so points without one receive it
    // on the way. The pointer returned goes stale when pointsData grows or shrinks.
    const auto found = std::ranges::find(pointsData, instanceId, &NBackgroundPointData::InstanceId);
    return found == pointsData.end() ? nullptr : &*found;
}

Ref<NBackgroundActivityData> NBackgroundActivityController::BackgroundData() const {
    const Ref<NBackgroundActivityData> background = Data().As<NBackgroundActivityData>();
    // Missing data passes silently; only data of another class is logged, and the result is empty
    // in both cases.
    if (Data() && !background) Log::Fault("{} is no background activity", Data()->FullDataName());
    return background;
}

void NBackgroundActivityController::OnStart() {
    const Ref<NBackgroundActivityData> background = BackgroundData();
    // The check for no points also keeps the remainder below from dividing by zero.
    if (!background || background->pointsData.empty()) return;
    const std::size_t hour = NTimeManager::CurrentTime().Hour();
    // With three points, hour 14 gives index 2 and hour 15 gives index 0.
    StandAt(background->pointsData[hour % background->pointsData.size()]);
}

void NBackgroundActivityController::StandAt(const NBackgroundPointData& point) {
    GameObject& self = Owner();
    const auto marks = FindObjectsOfType<NBackgroundSpawnPoint>();
    const auto mark = std::ranges::find(marks, point.name, [](const auto& found) { return found->Owner().Name(); });
    if (mark == marks.end()) {
        self.SetLocalPosition(point.localPosition);
    } else {
        // World position here, against local position above: the mark may sit under a different
        // parent.
        self.SetPosition((*mark)->Owner().Position() + point.localPosition);
    }
    self.SetLocalRotation(point.rotation);
    // Multiplies the original scale, so a point's default of 1, 1 leaves the size as it was.
    self.SetLocalScale(OriginalScale() * point.scale);
}
