/*
 * Lets a flowchart change what the scenes show: load activities, change scene, drop or overwrite
 * what a scene's runtime data holds, and ask whether an activity is present. The commands turn
 * their activity references into ids and leave the work to `NSceneManager`, the loaded controller
 * or the runtime data. Each ends with `Continue`, so the flowchart goes on without waiting here
 * for a scene to load. The summaries and content checks serve those who write the content, and
 * change nothing.
 */
#include "dialogue/activities/SceneCommands.h"

#include "engine/assets/ContentCheck.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneManager.h"
#include "narrative/scenes/SceneControllerRuntimeData.h"

namespace {

constexpr const char* kNothingChosen = "<None>";

ActivityIds IdsOf(const std::vector<ActivityRef>& activities) {
    ActivityIds ids;
    for (const ActivityRef& activity : activities) ids.push_back(activity.id);
    return ids;
}

std::string NameAndRegion(const NSceneData& scene) {
    return fmt::format("\"{}\" in \"{}\" Region", scene.dataName, EnumName(scene.ownerRegion));
}

}  // namespace

void CallActivity::Describe(Schema<CallActivity>& s) {
    s.Field("_activityID", &CallActivity::_activityID);
    s.Field("_keepActivities", &CallActivity::_keepActivities);
}

void CallActivity::OnEnter() {
    if (!_activityID.empty()) ShowActivities();
    Continue();
}

void CallActivity::ShowActivities() const {
    // The first activity alone decides the scene, though the ids of all are passed on. A list that
    // mixes scenes is therefore sent whole to the scene of its first entry.
    const int sceneId = _activityID.front().Require().Scene()->Id();
    const Ref<NSceneController> loaded = NSceneManager::CurrentScene();
    // With no scene loaded nothing is shown, and the flowchart still continues.
    if (!loaded) return;

    // Another scene is changed to, whatever `_keepActivities` says. The flag matters only when the
    // scene is already loaded: it then chooses between adding to the scene and reloading it.
    if (sceneId != loaded->SceneData()->Id()) {
        NSceneManager::ChangeToScene(sceneId, IdsOf(_activityID));
    } else if (_keepActivities) {
        loaded->LoadActivitiesWithoutReload(IdsOf(_activityID));
    } else {
        NSceneManager::ReloadCurrentScene(IdsOf(_activityID));
    }
}

std::string CallActivity::GetSummary() const {
    const Ref<NActivityData> first = _activityID.empty() ? nullptr : _activityID.front().Get();
    // An empty list and a first entry that finds no activity read the same in the summary.
    if (!first) return kNothingChosen;
    // One activity named "Tea" gives "Tea" in quotes; two or more give "<Multiple activities>",
    // followed by the scene of the first.
    const std::string what =
        _activityID.size() > 1 ? "<Multiple activities>" : fmt::format("\"{}\"", first->DataName());
    return fmt::format("{} of the scene {}", what, NameAndRegion(*first->Scene()));
}

void ForgetKeptActivities::Describe(Schema<ForgetKeptActivities>& s) {
    s.Field("activityId", &ForgetKeptActivities::activityId);
}

void ForgetKeptActivities::OnEnter() {
    for (const ActivityRef& activity : activityId) {
        // Unlike `Require`, `Get` lets an unknown activity pass: it is skipped, as is one without
        // a scene, and the rest of the list is still handled.
        if (const Ref<NActivityData> data = activity.Get(); data && data->Scene()) {
            data->Scene()->runtimeData.RemoveOverwrittenActivitiesWithoutRandom({activity.id});
        }
    }
    Continue();
}

void ChangeToScene::Describe(Schema<ChangeToScene>& s) {
    s.Field("_sceneID", &ChangeToScene::_sceneID);
    s.Field("_Activities", &ChangeToScene::_Activities);
}

void ChangeToScene::OnEnter() {
    Log::Info("Change scene {} activities", _Activities.empty() ? "WITHOUT" : "WITH");
    for (const ActivityRef& activity : _Activities) Log::Info("activity: {}", activity.id);
    // The activities may be an empty list; the change of scene is asked for all the same.
    NSceneManager::ChangeToScene(_sceneID, IdsOf(_Activities));
    Continue();
}

std::string ChangeToScene::GetSummary() const {
    const Ref<NSceneData> scene = NActivityDatabase::GetSceneById(_sceneID);
    return scene ? NameAndRegion(*scene) : kNothingChosen;
}

void ChangeToScene::CheckContent(ContentCheck& check) {
    if (!NActivityDatabase::GetSceneById(_sceneID)) check.Problem(*this, fmt::format("there is no scene {}", _sceneID));
}

void CheckIfExistActivity::Describe(Schema<CheckIfExistActivity>& s) {
    s.Field("activityId", &CheckIfExistActivity::activityId);
    s.Field("sourceVariable", &CheckIfExistActivity::sourceVariable);
}

void CheckIfExistActivity::OnEnter() {
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    // Present means that the loaded scene has generated a controller for the activity. One that is
    // merely defined in the data gives false, and so does having no scene.
    const bool exists = scene && scene->GetGeneratedActivityControllerById(activityId.id);
    Log::Info("<color=orange>::: existActivity:::</color> {}", NumberText::FromBool(exists));
    sourceVariable->Apply(SetOperator::Assign, exists);
    Continue();
}

void OverwriteWaitActivity::Describe(Schema<OverwriteWaitActivity>& s) {
    s.Field("activityId", &OverwriteWaitActivity::activityId).Required();
    s.Field("hours", &OverwriteWaitActivity::hours);
}

void OverwriteWaitActivity::OnEnter() {
    // `hours` becomes a span of time: 24 stands for one day.
    NSceneController::RuntimeData::OverwrittenWaitActivity::Overwrite(activityId.id, TimeSpan::FromHours(hours));
    Continue();
}

void OverwriteWaitActivity::CheckContent(ContentCheck& check) {
    const Ref<NActivityData> activity = activityId.Get();
    // Only an activity whose mode is `OnlyShowThis` can take over, so any other is reported while
    // the content is checked. An id that finds no activity is not reported by this check.
    if (activity && activity->exclusions.appearMode != ActivityAppearMode::OnlyShowThis) {
        check.Problem(
            *this, fmt::format("{} cannot take over: its appear mode is not OnlyShowThis", activity->FullDataName()));
    }
}

void ResetOverwrittenWaitActivity::Describe(Schema<ResetOverwrittenWaitActivity>& s) {
    s.Field("activityId", &ResetOverwrittenWaitActivity::activityId);
}

void ResetOverwrittenWaitActivity::OnEnter() {
    NSceneController::RuntimeData::OverwrittenWaitActivity::ResetData();
    Continue();
}
