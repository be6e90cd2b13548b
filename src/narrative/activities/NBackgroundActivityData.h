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

class NBackgroundActivityController : public NActorActivityController {
public:
    /// Empty when it has no data. Data of another kind is a fault.
    Ref<NBackgroundActivityData> BackgroundData() const;
};

/// Marks a place for a background activity in a scene's template.
class NBackgroundSpawnPoint final : public Component {};
