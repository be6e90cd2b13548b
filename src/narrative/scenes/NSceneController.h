#pragma once

#include <span>

#include "narrative/activities/ActivityRef.h"
#include "narrative/scenes/NSceneRootObject.h"

class NActivityController;
class NSceneObject;

/// Owns all that one load of a scene created. An activity that is destroyed from outside drops out of its lists.
class NSceneController : public NSceneRootObject {
public:
    /// See SceneControllerRuntimeData.h.
    class RuntimeData;

    static constexpr std::string_view ActivitiesRandomBlockKey = "Activities";
    static constexpr int BlocksBetweenSeedRegeneration = 1;

    // Called on the template, by the scene manager.

    /// Makes the live controller, with the scene's root objects and the activities that it draws.
    Ref<NSceneController> Load(const ActivityIds& overwrittenActivities = {},
                               bool onlyLoadOverwrittenActivities = false);
    ActivityList SelectActivities(const ActivityIds& overwrittenActivitiesIds,
                                  bool onlyLoadOverwrittenActivities) const;
    std::vector<Ref<NSceneObject>> GenerateSceneObjects() const;

    // Called on the live controller.

    void GenerateActivities(const ActivityList& activities);
    /// These create every one of the ids, whatever its rules, in place of any running copy and of the activities that
    /// conflict with it. The first does so once the transition covers the screen.
    void LoadActivitiesWithoutReload(ActivityIds activityIdsToLoad);
    void LoadAcitivitiesWithoutTransition(const ActivityIds& activityIdsToLoad);
    void UnloadActivities(const std::vector<Ref<NActivityController>>& activities);
    void UnloadSceneObjects();
    void Unload();

    /// Snapshots, in order of creation.
    std::vector<Ref<NActivityController>> GeneratedActivityControllers() const;
    ActivityList GeneratedActivities() const;
    /// These give the first match, or none.
    Ref<NActivityController> GetGeneratedActivityControllerById(int id) const;
    Ref<NActivityData> GetGeneratedActivityDataById(int id) const;
    Ref<NActivityController> GetGeneratedActivityControllerByCharacterName(std::string_view characterName) const;

    const std::vector<Ref<NSceneObject>>& GeneratedSceneObjects() const { return generatedSceneObjects; }
    void SetGeneratedSceneObjects(std::vector<Ref<NSceneObject>> objects) {
        generatedSceneObjects = std::move(objects);
    }

    Ref<NActivityController> FocusedActivity() const { return focusedActivity; }
    /// An id or names that are not in the scene leave the focus as it is.
    void SetFocusedActivityById(int id);
    void SetFocusedActivityByName(std::span<const std::string_view> characterActivitiesPriority);

private:
    ActivityList ChooseActivities(const ActivityIds& overwrittenActivities, bool onlyLoadOverwrittenActivities) const;
    /// Saves the ids for later entries, and gives the running activities that must make way for them.
    ActivityList PrepareToLoad(const ActivityIds& ids) const;
    void Replace(const ActivityList& removed, const ActivityIds& ids);

    std::vector<Ref<NSceneRootObject>> generatedRootObjects;
    Ref<GameObject> activitiesRoot;
    std::vector<Ref<NActivityController>> generatedActivityControllers;
    std::vector<Ref<NSceneObject>> generatedSceneObjects;
    Ref<NActivityController> focusedActivity;
};
