/*
 * Builds a scene's live objects, swaps activities while it runs, and tears it all down. Load runs
 * on a template and returns a live copy, for which ChooseActivities decides what to show and
 * GenerateActivities creates it. The choice depends on the scene's saved data and on the position
 * of the shared random block, so that coming back to a scene can repeat its last selection.
 * Activities swapped in without a reload are saved apart and merged in again on such a return.
 */
#include "narrative/scenes/NSceneController.h"

#include "narrative/Lists.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/activities/NCharacterActivityData.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneManager.h"
#include "narrative/scenes/NSceneObject.h"
#include "narrative/scenes/SceneControllerRuntimeData.h"
#include "narrative/scenes/SceneCurtain.h"
#include "save/random/MarrowRandom.h"

namespace {

constexpr float kCoverSpeed = 1;

template <class T>
std::vector<Ref<T>> InstantiateAll(const std::vector<Ref<T>>& templates) {
    std::vector<Ref<T>> instances;
    for (const Ref<T>& original : templates) {
        if (original) instances.push_back(Instantiate(original));
    }
    return instances;
}

template <class T>
void DestroyAll(std::vector<Ref<T>>& components) {
    // The list is emptied before the first destruction, so code that runs meanwhile finds no
    // half-destroyed components in it.
    for (const Ref<T>& component : std::exchange(components, {})) {
        if (component) component->Owner().Destroy();
    }
}

}  // namespace

Ref<NSceneController> NSceneController::Load(const ActivityIds& overwrittenActivities,
                                             bool onlyLoadOverwrittenActivities) {
    std::vector<Ref<NSceneRootObject>> rootObjects = InstantiateAll(sceneData->sceneRootObjects);
    // From here on work goes to the live copy. The template itself keeps no generated objects.
    const Ref<NSceneController> live = Instantiate(Ref(this));
    live->generatedRootObjects = std::move(rootObjects);
    // The root must exist before the activities, since GenerateActivities hands it to each new
    // instance.
    live->activitiesRoot = GameObject::Create("Activities");
    live->GenerateActivities(live->ChooseActivities(overwrittenActivities, onlyLoadOverwrittenActivities));
    return live;
}

ActivityList NSceneController::ChooseActivities(const ActivityIds& overwrittenActivities,
                                                bool onlyLoadOverwrittenActivities) const {
    // A wait activity overrides everything else. It returns before the saved data or the random
    // block is touched, so the next normal load goes on as if it had not been there.
    if (const Ref<NActivityData> wait = RuntimeData::OverwrittenWaitActivity::ActivityData()) {
        ActivityList activities{wait};
        Lists::Append(activities, ActivityRef::Resolve(wait->exclusions.overwrittenActivities));
        return activities;
    }

    NSceneRuntimeData& saved = sceneData->runtimeData;
    // In the first case the saved data is cleared and the given ids are used directly. In the
    // second they are merged into the saved ones, and the merged list is used.
    if (onlyLoadOverwrittenActivities) {
        saved.ClearActivitiesData();
    } else {
        saved.InsertOverwrittenActivities(overwrittenActivities);
    }

    // A reload draws on from where the last selection stopped, and later entries replay from there.
    const Ref<NSceneController> previous = NSceneManager::CurrentScene();
    // This needs the scene manager to still report the scene being left. If the last selection
    // stopped at step 12, a reload saves 12 and draws on from there; coming back from another
    // scene sets the block to the saved 12 again and repeats those draws.
    const bool isReplay = !previous || previous->sceneData->id != sceneData->id;
    MarrowRandom::Block& block = RuntimeData::RandomBlock();
    if (!isReplay) saved.SetSeedStepSinceLastLoad(block.LastStep());
    block.SetSeedStep(saved.SeedStepSinceLastLoad());

    const ActivityIds forced = onlyLoadOverwrittenActivities ? overwrittenActivities : saved.OverwrittenActivities();
    ActivityList activities = SelectActivities(forced, onlyLoadOverwrittenActivities);
    // A replay brings back the selection as it was drawn, so the activities swapped in later have
    // to be merged in again. A reload has made a new selection and returns it as it is.
    if (!isReplay || !saved.HasOverwrittenActivitiesWithoutRandom()) return activities;
    return NActivitiesFilter(sceneData, saved.OverwrittenActivitiesWithoutRandom(), false).Filter(activities);
}

ActivityList NSceneController::SelectActivities(const ActivityIds& overwrittenActivitiesIds,
                                                bool onlyLoadOverwrittenActivities) const {
    return NActivitiesFilter(sceneData, overwrittenActivitiesIds, true).AutomaticFilter(onlyLoadOverwrittenActivities);
}

// Makes and returns the objects, but does not add them to generatedSceneObjects, the list that
// UnloadSceneObjects clears.
std::vector<Ref<NSceneObject>> NSceneController::GenerateSceneObjects() const {
    return InstantiateAll(sceneData->sceneObjects);
}

void NSceneController::GenerateActivities(const ActivityList& activities) {
    // Activities can be destroyed from elsewhere, which leaves empty references behind. They are
    // cleared out here before new ones are added.
    std::erase_if(generatedActivityControllers, [](const auto& controller) { return !controller; });
    for (const Ref<NActivityData>& data : activities) {
        const Ref<NActivityController> original = data ? data->ActivityController() : nullptr;
        // Empty data, such as an id that was not found, and data without a controller are both
        // skipped.
        if (!original) continue;
        const Ref<NActivityController> instance = original->GenerateInstance(activitiesRoot);
        generatedActivityControllers.push_back(instance);

        const NNarrativeActivityExclusions& rules = data->exclusions;
        const bool keepsPriority = rules.prioritizeWhenAppearDateChange &&
                                   rules.priorityRemoveTrigger != ActivityPriorityRemoveTrigger::Appearing;
        // Having appeared uses up the recent-change mark, unless the rules prioritize on that
        // change and name a trigger other than Appearing to end it.
        if (!keepsPriority) rules.SetAppearDateRecentlyChanged(false);
    }
}

void NSceneController::LoadActivitiesWithoutReload(ActivityIds activityIdsToLoad) {
    // The capture calls PrepareToLoad right away, so the ids are saved and the removals chosen
    // before the curtain moves. Only the replacement waits for the cover.
    const auto replace = [this, removed = PrepareToLoad(activityIdsToLoad), activityIdsToLoad] {
        Replace(removed, activityIdsToLoad);
    };
    // The screen must uncover even if the scene is gone by then.
    SceneCurtain::Cover(kCoverSpeed, [whileLoaded = Callback<>(this, replace)] {
        SceneCurtain::Uncover();
        whileLoaded();
    });
}

void NSceneController::LoadAcitivitiesWithoutTransition(const ActivityIds& activityIdsToLoad) {
    Replace(PrepareToLoad(activityIdsToLoad), activityIdsToLoad);
}

ActivityList NSceneController::PrepareToLoad(const ActivityIds& ids) const {
    sceneData->runtimeData.SetOverwrittenActivitiesWithoutRandom(ids);
    ActivityList removed;
    // Only the removed list is wanted here, and the merged result is ignored. Item locks are not
    // checked, as in the merge on a replay.
    NActivitiesFilter(sceneData, ids, false).Filter(GeneratedActivities(), &removed);
    return removed;
}

void NSceneController::Replace(const ActivityList& removed, const ActivityIds& ids) {
    // The ids may belong to something that is about to be unloaded, so they are looked up first.
    ActivityList added;
    for (const int id : ids) added.push_back(NActivityDatabase::GetActivityById(id));
    // An activity that vanished while the curtain closed gives an empty reference, which
    // UnloadActivities skips. Removal comes before generation, so an activity that was live and is
    // asked for again is not there twice.
    for (const Ref<NActivityData>& data : removed) UnloadActivities({GetGeneratedActivityControllerById(data->id)});
    GenerateActivities(added);
}

// Do not pass generatedActivityControllers itself: the loop removes from that list while it walks
// the argument. Unload passes a copy.
void NSceneController::UnloadActivities(const std::vector<Ref<NActivityController>>& activities) {
    for (const Ref<NActivityController>& controller : activities) {
        if (!controller) continue;
        Lists::RemoveFirst(generatedActivityControllers, controller);
        controller->Owner().Destroy();
    }
}

void NSceneController::UnloadSceneObjects() {
    DestroyAll(generatedSceneObjects);
}

void NSceneController::Unload() {
    DestroyAll(generatedRootObjects);
    UnloadSceneObjects();
    UnloadActivities(GeneratedActivityControllers());
    // The root goes last, after the controllers created under it have been unloaded one by one.
    Destroy(activitiesRoot);
}

// Returns a filtered copy, so callers may unload while they walk it. The stored list keeps its
// empty references until the next GenerateActivities.
std::vector<Ref<NActivityController>> NSceneController::GeneratedActivityControllers() const {
    std::vector<Ref<NActivityController>> living = generatedActivityControllers;
    std::erase_if(living, [](const auto& controller) { return !controller; });
    return living;
}

ActivityList NSceneController::GeneratedActivities() const {
    ActivityList activities;
    for (const auto& controller : GeneratedActivityControllers()) activities.push_back(controller->Data());
    return activities;
}

Ref<NActivityController> NSceneController::GetGeneratedActivityControllerById(int id) const {
    for (const Ref<NActivityController>& controller : generatedActivityControllers) {
        if (controller && controller->Id() == id) return controller;
    }
    return nullptr;
}

Ref<NActivityData> NSceneController::GetGeneratedActivityDataById(int id) const {
    const Ref<NActivityController> controller = GetGeneratedActivityControllerById(id);
    return controller ? controller->Data() : nullptr;
}

Ref<NActivityController> NSceneController::GetGeneratedActivityControllerByCharacterName(
    std::string_view characterName) const {
    for (const Ref<NActivityController>& controller : GeneratedActivityControllers()) {
        const auto activity = controller->Data().As<NCharacterActivityData>();
        if (activity && activity->HasMarrowCharacter(characterName)) return controller;
    }
    return nullptr;
}

void NSceneController::SetFocusedActivityById(int id) {
    // An unknown id leaves the focus where it was.
    if (const Ref<NActivityController> found = GetGeneratedActivityControllerById(id)) focusedActivity = found;
}

void NSceneController::SetFocusedActivityByName(std::span<const std::string_view> characterActivitiesPriority) {
    const auto isCharacter = [](const Ref<NActivityData>& data) { return data->Type() == NActivityType::Character; };
    // The focus is cleared only when no character activity is live. If some are live but none
    // matches a name, the old focus stays. Earlier names win: with A and B given and just B live,
    // B gets the focus.
    if (std::ranges::none_of(GeneratedActivities(), isCharacter)) focusedActivity = nullptr;
    for (const std::string_view name : characterActivitiesPriority) {
        if (const Ref<NActivityController> found = GetGeneratedActivityControllerByCharacterName(name)) {
            focusedActivity = found;
            return;
        }
    }
}
