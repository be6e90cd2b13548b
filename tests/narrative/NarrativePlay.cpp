/*
 * Builds a small game out of JSON and moves through its scenes. Add and its variants collect
 * activities in memory, Start writes them into two scene tables and launches, and the remaining
 * helpers read or change the running scene. An activity added after Start never reaches a table.
 */
#include "narrative/NarrativePlay.h"

#include "narrative/activities/NActivityDatabase.h"

// Both texts are wrapped in braces here, so callers pass bare members and an empty text becomes an
// empty object.
void NarrativePlay::Add(int id, std::string_view exclusions, std::string_view fields) {
    Json activity = Json::Object({{"type", "NBasicActivityData"},
                                  {"id", id},
                                  {"dataName", fmt::format("Activity{}", id)},
                                  {"object", Json::Object()},
                                  {"exclusions", Json::Parse(fmt::format("{{{}}}", exclusions))}});
    const Json more = Json::Parse(fmt::format("{{{}}}", fields));
    // Set replaces a default of the same name, which is how a caller changes "type" or "object".
    for (const auto& [name, value] : more.Entries()) activity.Set(name, value);
    // The id alone picks the scene: 1001 goes to index 0 and 2001 to index 1. There are two lists,
    // so ids of other scenes do not fit.
    activities[id / NActivityData::kIdsPerScene - 1].Append(std::move(activity));
}

// Takes the names by value because each gets the "Test/" prefix in place. The type goes in through
// the fields, where it replaces the basic one.
void NarrativePlay::AddCharacter(int id, std::vector<std::string> names, std::string_view exclusions) {
    for (std::string& name : names) name.insert(0, "Test/");
    Add(id, exclusions, R"("type": "NCharacterActivityData", "characters": )" + ToJson(names).Dump());
}

void NarrativePlay::AddCoinTosses(int firstId, int count) {
    for (int id = firstId; id < firstId + count; ++id) Add(id, R"("alwaysShow": false, "showProbability": 50)");
}

void NarrativePlay::Start() {
    UseFixture("narrative");
    for (const int id : {1, 2}) {
        // Works on a copy of the test's fields. The values set below win over fields of the same
        // name, so a test cannot change the id, region or activities this way.
        Json scene = sceneFields[id - 1];
        scene.Set("extends", "ActivityScenes/Restaurant");
        scene.Set("with", Json::Object({{"id", id}}));
        scene.Set("dataName", fmt::format("Room{}", id));
        // Gives each scene a region of its own, so neither counts as a neighbour of the other.
        scene.Set("ownerRegion", id);
        scene.Set("sceneController", fmt::format("Test/Controller{}", id));
        scene.Set("activities", activities[id - 1]);
        AddAsset(fmt::format("tables/Test/Scene{}.json", id), scene.DumpPretty());
    }
    Launch("Bare");
}

// The result is dereferenced unchecked, so the id must belong to an activity that was added before
// Start.
NActivityData& NarrativePlay::Activity(int id) {
    return *NActivityDatabase::GetActivityById(id);
}

NSceneRuntimeData& NarrativePlay::Saved(int sceneId) {
    return NActivityDatabase::GetSceneById(sceneId)->runtimeData;
}

// Needs a current scene, so enter one first.
ActivityIds NarrativePlay::Shown() {
    ActivityIds ids;
    for (const Ref<NActivityData>& data : NSceneManager::CurrentScene()->GeneratedActivities()) ids.push_back(data->id);
    return ids;
}

ActivityIds NarrativePlay::Enter(int sceneId, ActivityIds forced) {
    NSceneManager::ChangeToSceneWithoutTransition(sceneId, std::move(forced));
    return Shown();
}

ActivityIds NarrativePlay::Reload(ActivityIds forced) {
    NSceneManager::ReloadCurrentSceneWithoutTransition(std::move(forced));
    return Shown();
}
