#pragma once

#include "engine/base/Guid.h"
#include "narrative/actors/NActorActivityController.h"
#include "narrative/actors/NActorActivityData.h"

/// A named anchor point of a background activity.
struct NBackgroundPointData {
    static void Describe(Schema<NBackgroundPointData>& s);

    /// A point without an id gets one when it is first asked for, and keeps it.
    Guid InstanceId();

    Guid instanceId;
    std::string name;
    Vec2 localPosition{0, 0};
    /// In degrees.
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// An actor that belongs to the scenery, with the points at which it may stand.
class NBackgroundActivityData : public NActorActivityData {
public:
    static void Describe(Schema<NBackgroundActivityData>& s);

    NRequiredActivityInfo RequiredSubclassInfo() const override {
        return {typeid(NBackgroundActivityData), NActivityType::Background};
    }

    /// Null when no point has the id.
    NBackgroundPointData* GetPointDataByGuid(const Guid& instanceId);

    std::vector<NBackgroundPointData> pointsData;
};

/// Stands at one of its activity's points, a different one each hour of the game's clock, so that a piece of the
/// scenery is not always found in the same place. A point named after an `NBackgroundSpawnPoint` of the scene is an
/// offset from that mark; any other is a place under the activity's parent.
class NBackgroundActivityController : public NActorActivityController {
public:
    void OnStart() override;

    /// Empty when it has no data. Data of another kind is a fault.
    Ref<NBackgroundActivityData> BackgroundData() const;

private:
    void StandAt(const NBackgroundPointData& point);
};

/// Marks a place for a background activity in a scene's template, so that the room's layout owns where its scenery
/// may stand.
class NBackgroundSpawnPoint final : public Component {};
