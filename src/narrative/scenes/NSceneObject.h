#pragma once

#include "engine/scene/Component.h"
#include "narrative/activities/ActivityRef.h"

class NSceneController;
class NSceneData;

/// The base of components that are made anew with each load of their scene, before its activities, and follow that
/// load, while shown. An override of `OnCreate` calls this one.
class NSceneObject : public Component {
public:
    static void Describe(Schema<NSceneObject>& s);

    void OnCreate() override;

    /// Gives the ids to force into the scene.
    virtual ActivityIds OnSceneLoadStart(ActivityIds overwrittenActivities) { return overwrittenActivities; }
    virtual void OnSceneLoadEnd(Ref<NSceneController> /*sceneController*/,
                                const ActivityIds& /*overwrittenActivities*/) {}
    virtual bool StopAutomaticDiaries() const { return false; }
    /// True to have the scene draw no activities beyond the forced ones.
    virtual bool OnlyLoadOverwrittenActivities() const { return false; }

    Ref<NSceneData> SceneData() const { return sceneData; }

protected:
    Ref<NSceneData> sceneData;

private:
    void OnSceneLoadStartBase(int id, ActivityIds& overwrittenActivities);
};
