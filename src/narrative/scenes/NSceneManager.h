#pragma once

#include <map>

#include "engine/base/DateTime.h"
#include "engine/object/AppState.h"
#include "engine/object/Event.h"
#include "narrative/activities/ActivityRef.h"

class NSceneController;
class NSceneData;

/// Changes from one narrative scene to another: 1 is the first restaurant, 2 the second.
///
/// `overwrittenActivities` are forced into the new scene, ahead of those that it draws. An unknown scene id logs an
/// error and changes nothing.
class NSceneManager {
public:
    using Templates = std::map<int, Ref<NSceneController>>;

    struct RuntimeData {
        static DateTime LastLoadedSceneDate();
        static void SetLastLoadedSceneDate(DateTime date);
    };

    static constexpr int BlocksBetweenShuffle = 1;

    /// The new scene's objects exist, and its activities are about to be chosen. A handler may change the forced ids.
    static inline PerApp<Event<int, ActivityIds&>> OnSceneLoadStart;
    /// The new scene is current, with its activities created.
    static inline PerApp<Event<Ref<NSceneController>, const ActivityIds&>> OnSceneLoadEnd;
    /// The screen is uncovering after a change. Neither the first load nor a change without transition raises it.
    static inline PerApp<Event<>> OnSceneIsReady;
    static inline PerApp<bool> SceneObjectLockingAutomaticDiaries;

    static void Initialize();
    /// The controller templates by scene id.
    static const Templates& Scenes();
    /// Empty before the first load. While a scene is loading, it is still the one before.
    static Ref<NSceneController> CurrentScene() { return *currentController; }

    /// The first load happens inside the call; any other once the transition covers the screen.
    static void ChangeToScene(int id, ActivityIds overwrittenActivities = {});
    static void ChangeToSceneWithoutTransition(int id, ActivityIds overwrittenActivities = {},
                                               bool focusActivity = true);
    static void ReloadCurrentScene(ActivityIds overwrittenActivities = {});
    static void ReloadCurrentSceneWithoutTransition(ActivityIds overwrittenActivities = {},
                                                    bool focusActivities = true);

    /// The last scene that was unlocked when it loaded; 1 on a new install.
    static int LastLoadedSceneId();
    static void SetLastLoadedSceneId(int id);
    static DateTime LastSceneShuffleDate();
    static void SetLastSceneShuffleDate(DateTime date);
    static TimeSpan LeftTimeForSceneShuffle();

    static std::map<int, Ref<NSceneData>> GetUnlockedScenes();
    static Templates GetSameRegionScenes(int region);
    /// Those of the current scene's region.
    static Templates GetSameRegionScenes();

private:
    struct Change {
        int id = 0;
        ActivityIds overwrittenActivities;
        bool focusActivity = true;
        bool isReload = false;
    };

    static void ChangeBehindTransition(Change change);
    static void ChangeAtOnce(Change change);
    static void LeaveCurrentScene(const Change& change);
    static void DoChangeToScene(int id, ActivityIds overwrittenActivities, bool focusActivity);
    static void LoadScene(int id, ActivityIds forced, bool focusActivity);
    static void LoadWaitScene(NActivityData& wait, const ActivityIds& overwrittenActivities, bool focusActivity);
    static void MakeCurrent(Ref<NSceneController> controller);

    static inline PerApp<Templates> scenes;
    static inline PerApp<Ref<NSceneController>> currentController;
};
