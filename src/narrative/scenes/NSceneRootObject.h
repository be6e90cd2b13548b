#pragma once

#include "engine/scene/Component.h"

class NSceneData;

/// Marks a template that is copied at each load of a scene and destroyed when the scene is left.
class NSceneRootObject : public Component {
public:
    static void Describe(Schema<NSceneRootObject>& s);

    Ref<NSceneData> SceneData() const { return sceneData; }

protected:
    Ref<NSceneData> sceneData;
};

/// Scenery: a root object with no behaviour.
class NGenericSceneRootObject final : public NSceneRootObject {};

/// Where authoring tools hang a scene's activities.
class NEditorSceneActivitiesController final : public NSceneRootObject {};
