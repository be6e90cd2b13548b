/*
 * Keeps the one list of scenes that the narrative code looks things up in. The static lookups go
 * through Scenes(), which goes through Instance(), so the first of them loads the asset and later
 * ones reuse it. Activities are not indexed here: they are reached through the scene that holds
 * them. OnLoaded drops empty scene references, and the loops over scenes rely on that when they
 * dereference without a check.
 */
#include "narrative/activities/NActivityDatabase.h"

#include <set>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentName.h"
#include "narrative/Lists.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/authoring/NarrativeEnginePaths.h"
#include "narrative/authoring/NarrativeEngineUtility.h"
#include "narrative/scenes/NSceneData.h"

namespace {

const ContentName kDatabasePath{"asset", NActivityDatabase::DataPathInResourcesFolder};
PerApp<Ref<NActivityDatabase>> instance;

// Scans in list order, so the first match wins when keys repeat. The result is a reference of its
// own and stays valid when the list is a temporary, as in GetActivityByName. The list must hold no
// empty items, because each one is dereferenced.
template <class List, class Owner, class Field, class Key>
auto FirstWith(const List& list, Field Owner::*field, const Key& key) {
    const auto found = std::ranges::find_if(list, [&](const Ref<Owner>& item) { return (*item).*field == key; });
    return found == list.end() ? Ref<Owner>() : *found;
}

}  // namespace

std::string NActivityDatabase::FolderFullPath() {
    return NarrativeEnginePaths::FullPath(FolderPathInResourcesFolder);
}

std::string NActivityDatabase::DataFullPath() {
    // The extension belongs to the file path only; the content name that Instance() loads goes
    // without it.
    return NarrativeEnginePaths::FullPath(DataPathInResourcesFolder) + ".asset";
}

void NActivityDatabase::Describe(Schema<NActivityDatabase>& s) {
    s.Field("scenes", &NActivityDatabase::scenes);
}

Ref<NActivityDatabase> NActivityDatabase::Instance() {
    // A load that gives nothing leaves the cache empty, so the next call tries again.
    if (!*instance) *instance = Assets().Load<NActivityDatabase>(kDatabasePath);
    return *instance;
}

std::span<const Ref<NSceneData>> NActivityDatabase::Scenes() {
    // The span points into the database's own vector. It outlives this local reference because the
    // cached instance still holds the database.
    if (const Ref<NActivityDatabase> database = Instance()) return database->scenes;
    return {};
}

Ref<NSceneData> NActivityDatabase::GetSceneById(int id) {
    return FirstWith(Scenes(), &NSceneData::id, id);
}

Ref<NSceneData> NActivityDatabase::GetSceneByName(std::string_view name) {
    return FirstWith(Scenes(), &NSceneData::dataName, name);
}

Ref<NActivityData> NActivityDatabase::GetActivityById(int id) {
    // Integer division picks the scene: with a thousand ids to a scene, activity 3012 is sought in
    // scene 3 alone, and is not found if it is listed under another.
    const Ref<NSceneData> scene = GetSceneById(id / NActivityData::kIdsPerScene);
    return scene ? FirstWith(scene->activities, &NActivityData::id, id) : nullptr;
}

Ref<NActivityData> NActivityDatabase::GetActivityByName(std::string_view name) {
    return FirstWith(GetAllActivities(), &NActivityData::dataName, name);
}

ActivityList NActivityDatabase::GetAllActivities() {
    ActivityList all;
    // Scene order is kept, so a name used in two scenes is found in the earlier one. The list is
    // built anew on each call.
    for (const Ref<NSceneData>& scene : Scenes()) Lists::Append(all, scene->activities);
    return all;
}

std::string NActivityDatabase::ValidateName(std::string name, std::span<const std::string> names) {
    return NarrativeEngineUtility::ValidateAssetName(std::move(name), names);
}

void NActivityDatabase::OnLoaded() {
    std::erase_if(scenes, [](const Ref<NSceneData>& scene) { return !scene; });
}

void NActivityDatabase::CheckContent(ContentCheck& check) {
    int expectedId = 0;
    for (const Ref<NSceneData>& scene : scenes) {
        // Ids must run 1, 2, 3 in list order. For the ids 1, 3, 3 only the second scene is
        // reported, since the third matches its place again.
        if (scene->id != ++expectedId) check.Problem(*scene, fmt::format("expected the scene id {}", expectedId));
        // Both sets start afresh for each scene, so a name may return in another scene without a
        // report.
        std::set<int> ids;
        std::set<std::string> names;
        for (const Ref<NActivityData>& activity : scene->activities) {
            if (ids.insert(activity->id).second && names.insert(activity->dataName).second) continue;
            check.Problem(*activity, activity->FullDataName() + " repeats the id or the name of another activity");
        }
    }
}
