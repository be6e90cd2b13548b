#pragma once

#include "engine/assets/Asset.h"
#include "narrative/activities/FocusSettings.h"
#include "narrative/activities/NActivityType.h"
#include "narrative/availability/NNarrativeActivityExclusions.h"

class GameObject;
class NActivityController;
class NSceneData;

/// One thing that can appear in a scene: when it may, and the object that shows it. See docs/narrative.md.
class NActivityData : public Asset {
public:
    /// An activity's id is its scene's id times this, plus its `localId`.
    static constexpr int kIdsPerScene = 1000;
    static constexpr std::string_view TemplatePrefabPathInResourcesFolder = "Prefabs/ActivityEditor/ActivityTemplate";

    static void Describe(Schema<NActivityData>& s);
    /// What an authoring tool starts a new activity's object from.
    static Ref<GameObject> TemplatePrefab();

    /// Unless its data says otherwise, an activity is there all day.
    NActivityData();

    virtual NRequiredActivityInfo RequiredSubclassInfo() const = 0;

    int Id() const { return id; }
    const std::string& DataName() const { return dataName; }
    NActivityType Type() const { return RequiredSubclassInfo().ActivityType; }
    Ref<NSceneData> Scene() const { return scene; }
    NNarrativeActivityExclusions& ExclusionDependencies() { return exclusions; }
    /// "(3012) Bench"
    std::string FullDataName() const;
    /// The template of its object, built on first use and bound to this activity. Empty when it has none.
    Ref<NActivityController> ActivityController();

    void OnLoaded() override;
    void CheckContent(ContentCheck& check) override;

    int id = 0;
    int localId = 0;
    std::string dataName;
    /// Set by the scene that lists it.
    Ref<NSceneData> scene;
    FocusSettings focusSettings;
    NNarrativeActivityExclusions exclusions;
    /// Its object is either a template at this path or, more often, written in place.
    std::string activityControllerPrefabPathInResources;
    Json object;

    // For authoring tools; no rule reads these.
    NNarrativeActivityExclusions oldExclusions;
    bool interactable = false;
    bool showInteractionIcon = false;
    float focusZoomPercent = 50;
    CameraDrag::FocusAxis focusAxis = CameraDrag::FocusAxis::Everything;
    CameraDrag::FocusAxis focusResetAxis = CameraDrag::FocusAxis::Everything;

private:
    Ref<NActivityController> runtimeCachedActivityController;
};

/// An activity with no dialogue of its own, such as a piece of furniture.
class NBasicActivityData : public NActivityData {
public:
    NRequiredActivityInfo RequiredSubclassInfo() const override {
        return {typeid(NBasicActivityData), NActivityType::Basic};
    }
};
