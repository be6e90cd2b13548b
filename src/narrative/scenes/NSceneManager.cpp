/*
 * Runs every change of scene, from the request to the moment the new controller is current. Public
 * calls build a Change, which runs either behind the curtain or at once; both ways meet in
 * ChangeAtOnce, which unloads the old scene and lets DoChangeToScene pick the requested scene or
 * that of a waiting activity. The loaders create scene objects first, so that these can hear the
 * start event, then load the controller, make it current, set the focus and raise the end event.
 * The last scene id and the dates are stored, so they outlast the running scene.
 */
#include "narrative/scenes/NSceneManager.h"

#include "core/hub/Marrow.h"
#include "core/time/DatesManager.h"
#include "core/time/NTimeManager.h"
#include "device/Preferences.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneObject.h"
#include "narrative/scenes/SceneControllerRuntimeData.h"
#include "narrative/scenes/SceneCurtain.h"
#include "save/PersistentVariable.h"
#include "services/analytics/KNAnalytics.h"
#include "ui/camera/CameraDrag.h"

namespace {

using Selection = NSceneController::RuntimeData;

constexpr std::string_view kLastSceneKey = "LastLoadedScene";
constexpr std::string_view kShuffleDateName = "SceneShuffle";
constexpr std::string_view kFocusPriority[] = {"Mira", "Bruno"};
constexpr int kFirstSceneId = 1;
constexpr float kCoverSpeed = 0.75f;

const PersistentVariable<DateTime> kLastLoadedSceneDate{"f26554ba-e297-4a67-8884-7d340fc6b222", "Activities",
                                                        "LastLoadedSceneDate (Date.Now)"};

bool CheckSceneExists(int id) {
    if (NSceneManager::Scenes().contains(id)) return true;
    Log::Error("Scene with id {} not found.", id);
    return false;
}

std::optional<int> SceneIdToReload() {
    if (const Ref<NSceneController> current = NSceneManager::CurrentScene()) return current->SceneData()->id;
    Log::Error("No scene to reload.");
    return std::nullopt;
}

// Resets the shared flags before reading the new objects, so that a wish from the previous scene
// does not carry over. One object is enough to set a flag; if several exclude random activities,
// the last in the list is kept as the excluder.
void NoteWishesOf(const std::vector<Ref<NSceneObject>>& sceneObjects) {
    *NSceneManager::SceneObjectLockingAutomaticDiaries = false;
    *Selection::State::RandomActivitiesExcluded = false;
    *Selection::State::RandomActivitiesSceneObjectExcluder = nullptr;
    for (const Ref<NSceneObject>& object : sceneObjects) {
        if (!object) continue;
        if (object->StopAutomaticDiaries()) *NSceneManager::SceneObjectLockingAutomaticDiaries = true;
        if (object->OnlyLoadOverwrittenActivities()) {
            *Selection::State::RandomActivitiesExcluded = true;
            *Selection::State::RandomActivitiesSceneObjectExcluder = object;
        }
    }
}

// Free means draggable in all directions but held inside the bounds. Otherwise dragging is off and
// the bounds are lifted. Without a camera nothing happens.
void SetCameraFree(bool free) {
    const Ref<CameraDrag> camera = Marrow::CameraDrag();
    if (!camera) return;
    camera->SetRestrictPositionInsideBounds(free);
    camera->SetDraggableDirection(free ? CameraDrag::DragDirection::All : CameraDrag::DragDirection::None);
}

void ApplyCameraSettings(const NSceneController& scene) {
    if (const Ref<CameraDrag> camera = Marrow::CameraDrag()) camera->Initialize(scene.SceneData()->cameraSettings);
}

}  // namespace

DateTime NSceneManager::RuntimeData::LastLoadedSceneDate() {
    return kLastLoadedSceneDate.Value();
}

void NSceneManager::RuntimeData::SetLastLoadedSceneDate(DateTime date) {
    kLastLoadedSceneDate.SetValue(date);
}

void NSceneManager::Initialize() {
    for (const Ref<NSceneData>& scene : NActivityDatabase::Scenes()) {
        // A scene without a controller gets no entry, so CheckSceneExists rejects its id. If two
        // scenes share an id, the first one keeps it.
        if (scene->sceneController) scenes->try_emplace(scene->id, scene->sceneController);
    }
}

const NSceneManager::Templates& NSceneManager::Scenes() {
    // Filled on first use, so callers need not call Initialize themselves.
    if (scenes->empty()) Initialize();
    return *scenes;
}

void NSceneManager::ChangeToScene(int id, ActivityIds overwrittenActivities) {
    ChangeBehindTransition({id, std::move(overwrittenActivities)});
}

void NSceneManager::ChangeToSceneWithoutTransition(int id, ActivityIds overwrittenActivities, bool focusActivity) {
    ChangeAtOnce({id, std::move(overwrittenActivities), focusActivity});
}

void NSceneManager::ReloadCurrentScene(ActivityIds overwrittenActivities) {
    if (const std::optional<int> id = SceneIdToReload()) {
        ChangeBehindTransition(
            {.id = *id, .overwrittenActivities = std::move(overwrittenActivities), .isReload = true});
    }
}

void NSceneManager::ReloadCurrentSceneWithoutTransition(ActivityIds overwrittenActivities, bool focusActivities) {
    if (const std::optional<int> id = SceneIdToReload()) {
        ChangeAtOnce({*id, std::move(overwrittenActivities), focusActivities, true});
    }
}

void NSceneManager::ChangeBehindTransition(Change change) {
    // Tested before the curtain closes, so an unknown id does not cover the screen for nothing.
    if (!CheckSceneExists(change.id)) return;
    // With no scene to hide, the first load skips the cover and runs inside this call, without
    // raising OnSceneIsReady.
    if (!CurrentScene()) {
        SceneCurtain::Uncover();
        return ChangeAtOnce(std::move(change));
    }
    // The change is captured by copy because the callback can run after this function has
    // returned.
    SceneCurtain::Cover(kCoverSpeed, [change] {
        // Whatever goes wrong in the load, the player is not left behind the curtain.
        RunGuarded("scene change", [&] { ChangeAtOnce(change); });
        SceneCurtain::Uncover();
        OnSceneIsReady->Raise();
    });
}

void NSceneManager::ChangeAtOnce(Change change) {
    if (!CheckSceneExists(change.id)) return;
    const bool isFirstLoad = !CurrentScene();
    if (!isFirstLoad) LeaveCurrentScene(change);
    // The first load always sets the focus, even if the caller asked for none.
    DoChangeToScene(change.id, std::move(change.overwrittenActivities), change.focusActivity || isFirstLoad);
}

// Reports the target scene, then unloads the current one. A change to the same id that is not
// marked as a reload is only warned about and still goes ahead. The old controller stays current,
// though unloaded, until MakeCurrent replaces it.
void NSceneManager::LeaveCurrentScene(const Change& change) {
    const int region = static_cast<int>(NActivityDatabase::GetSceneById(change.id)->ownerRegion);
    KNAnalytics::Send("SceneLoad", {{"IDScene", change.id}, {"Region", region}, {"Automatic", "False"}});
    if (!change.isReload && change.id == CurrentScene()->SceneData()->id) {
        Log::Warning("For load a scene with the same id of the current scene, use ReloadCurrentScene instead.");
    }
    CurrentScene()->Unload();
}

void NSceneManager::DoChangeToScene(int id, ActivityIds overwrittenActivities, bool focusActivity) {
    RuntimeData::SetLastLoadedSceneDate(NTimeManager::CurrentTime());
    if (const Ref<CameraDrag> camera = Marrow::CameraDrag()) camera->SetRestrictPositionInsideBounds(true);
    Selection::Initialize();
    // A waiting activity takes precedence over the requested id. If scene 2 is requested while the
    // waiting activity belongs to scene 1, scene 1 loads.
    if (const Ref<NActivityData> wait = Selection::OverwrittenWaitActivity::ActivityData()) {
        LoadWaitScene(*wait, overwrittenActivities, focusActivity);
    } else {
        LoadScene(id, std::move(overwrittenActivities), focusActivity);
    }
}

// The id must have an entry in Scenes(), which ChangeAtOnce has checked; at() throws otherwise.
// The list of forced ids is taken by value because start handlers may edit it, and the edited list
// then decides the load, the focus and what the end event reports.
void NSceneManager::LoadScene(int id, ActivityIds forced, bool focusActivity) {
    // A locked scene can still be loaded, but it is not remembered as the last one.
    if (GetUnlockedScenes().contains(id)) SetLastLoadedSceneId(id);
    const Ref<NSceneController> original = Scenes().at(id);
    const std::vector<Ref<NSceneObject>> sceneObjects = original->GenerateSceneObjects();
    // Must come before Load, which reads the RandomActivitiesExcluded flag set here.
    NoteWishesOf(sceneObjects);
    SetCameraFree(true);
    OnSceneLoadStart->Raise(id, forced);

    const Ref<NSceneController> scene = original->Load(forced, *Selection::State::RandomActivitiesExcluded);
    MakeCurrent(scene);
    scene->SetGeneratedSceneObjects(sceneObjects);
    if (focusActivity) {
        // Forced activities take the focus, the first id ahead of the others; only without them do
        // the preferred names count.
        if (forced.empty()) {
            scene->SetFocusedActivityByName(kFocusPriority);
        } else {
            scene->SetFocusedActivityById(forced.front());
        }
        ApplyCameraSettings(*scene);
    }
    OnSceneLoadEnd->Raise(scene, forced);
}

// Loads the scene that owns the waiting activity, with the camera fixed. Unlike LoadScene, it
// saves the id without an unlock test. Start handlers are told of the waiting activity's id, while
// end handlers get the ids that the caller requested.
void NSceneManager::LoadWaitScene(NActivityData& wait, const ActivityIds& overwrittenActivities, bool focusActivity) {
    const int id = wait.scene->id;
    wait.scene->runtimeData.SetOverwrittenActivities({});
    SetLastLoadedSceneId(id);
    const Ref<NSceneController> original = Scenes().at(id);
    const std::vector<Ref<NSceneObject>> sceneObjects = original->GenerateSceneObjects();
    ActivityIds announced{wait.id};
    OnSceneLoadStart->Raise(id, announced);

    const Ref<NSceneController> scene = original->Load();
    MakeCurrent(scene);
    scene->SetGeneratedSceneObjects(sceneObjects);
    SetCameraFree(false);
    if (focusActivity) {
        scene->SetFocusedActivityById(wait.id);
        ApplyCameraSettings(*scene);
    }
    OnSceneLoadEnd->Raise(scene, overwrittenActivities);
}

// The new controller is stored before the old one's owner is destroyed, so code that runs during
// the destruction already sees the new scene as current. On the first load there is nothing to
// destroy.
void NSceneManager::MakeCurrent(Ref<NSceneController> controller) {
    if (const Ref<NSceneController> unloaded = std::exchange(*currentController, controller))
        unloaded->Owner().Destroy();
}

int NSceneManager::LastLoadedSceneId() {
    // Zero counts as nothing stored. The first read then saves scene 1, which also sets the
    // shuffle date to now.
    if (Prefs().GetInt(kLastSceneKey) == 0) SetLastLoadedSceneId(kFirstSceneId);
    return Prefs().GetInt(kLastSceneKey);
}

// Saving an id also restarts the shuffle countdown, even when the id is unchanged.
void NSceneManager::SetLastLoadedSceneId(int id) {
    SetLastSceneShuffleDate(NTimeManager::CurrentTime());
    Prefs().SetInt(kLastSceneKey, id);
}

DateTime NSceneManager::LastSceneShuffleDate() {
    return DatesManager::GetDate(kShuffleDateName);
}

void NSceneManager::SetLastSceneShuffleDate(DateTime date) {
    DatesManager::UpdateDate(kShuffleDateName, date);
}

TimeSpan NSceneManager::LeftTimeForSceneShuffle() {
    const DateTime due = Selection::FullHourAfter(LastSceneShuffleDate(), BlocksBetweenShuffle);
    // Once the due time has passed the result stays at zero instead of going negative.
    return std::max(due - NTimeManager::CurrentTime(), TimeSpan());
}

// Evaluated afresh on each call, since the unlock conditions can change during play.
std::map<int, Ref<NSceneData>> NSceneManager::GetUnlockedScenes() {
    std::map<int, Ref<NSceneData>> unlocked;
    for (const Ref<NSceneData>& scene : NActivityDatabase::Scenes()) {
        if (scene->exclusions.IsUnlocked()) unlocked.try_emplace(scene->id, scene);
    }
    return unlocked;
}

// Unlike Scenes(), this does not skip scenes without a controller, so a value can be empty.
NSceneManager::Templates NSceneManager::GetSameRegionScenes(int region) {
    Templates found;
    for (const Ref<NSceneData>& scene : NActivityDatabase::Scenes()) {
        if (static_cast<int>(scene->ownerRegion) == region) found.try_emplace(scene->id, scene->sceneController);
    }
    return found;
}

NSceneManager::Templates NSceneManager::GetSameRegionScenes() {
    if (!CurrentScene()) return {};
    return GetSameRegionScenes(static_cast<int>(CurrentScene()->SceneData()->ownerRegion));
}
