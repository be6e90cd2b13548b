/*
 * Defines how scene data is read, checked and queried. The Describe functions tie content keys to
 * members, and OnLoaded then drops empty activities and points the rest back at their scene, which
 * the type search and the scene manager's wait scenes rely on. CheckContent reports content that
 * would load but misbehave in play. The path functions build on one another from the padded id, so
 * one format string decides where all of a scene's assets go.
 */
#include "narrative/scenes/NSceneData.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/NumberText.h"
#include "engine/flowchart/dialogs/Character.h"
#include "narrative/activities/NCharacterActivityData.h"
#include "narrative/authoring/NSceneUtility.h"
#include "narrative/authoring/NarrativeEnginePaths.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneObject.h"

namespace {

void CheckUnlocking(ContentCheck& check, const NSceneData& scene) {
    const NSceneExclusions& rules = scene.exclusions;
    // NSceneManager::LoadScene saves the last scene id only if the scene is in GetUnlockedScenes,
    // and the locked flag alone keeps it out.
    if (rules.locked) check.Problem(scene, "a locked scene never becomes the last loaded one, which the game goes by");
    for (const auto& item : rules.requiredItems) item.CheckContent(check, scene.DefinedAt());
    for (const auto& condition : rules.requiredSMVariables) condition.CheckContent(check);
    for (const auto& condition : rules.optionalSMVariables) condition.CheckContent(check);
}

// Each VIP needs at least one activity in this scene that both includes the character and may
// serve as a backup. A VIP whose only activities here cannot be backups is reported.
void CheckBackups(ContentCheck& check, const NSceneData& scene) {
    for (const Ref<Character>& character : scene.exclusions.vipCharacters) {
        const auto isBackup = [&](const Ref<NActivityData>& data) {
            const auto activity = data.As<NCharacterActivityData>();
            return activity && activity->HasCharacter(character) && activity->CanBeBackupCharacter();
        };
        // An empty character reference is passed over here, which also keeps the NameText call
        // below from going through a null.
        if (!character || std::ranges::any_of(scene.activities, isBackup)) continue;
        check.Problem(scene, fmt::format("no activity can be the backup of {}", character->NameText()));
    }
}

}  // namespace

void NSceneExclusions::Describe(Schema<NSceneExclusions>& s) {
    s.Field("vipCharacters", &NSceneExclusions::vipCharacters);
    s.Field("requiredItems", &NSceneExclusions::requiredItems);
    s.Field("requiredSMVariables", &NSceneExclusions::requiredSMVariables);
    s.Field("optionalSMVariables", &NSceneExclusions::optionalSMVariables);
    s.Field("locked", &NSceneExclusions::locked);
}

// All the tests must pass: the locked flag wins over everything else, then come the required
// items, the required variables and last the optional group, which also passes when it is empty.
bool NSceneExclusions::IsUnlocked() const {
    return !locked && std::ranges::all_of(requiredItems, &NActivityInventoryItem::IsUnlocked) &&
           NActivitySMVariable::AllHold(requiredSMVariables) && IsUnlockedByOptionalVariables();
}

void NSceneData::Describe(Schema<NSceneData>& s) {
    s.Field("id", &NSceneData::id).Required();
    s.Field("dataName", &NSceneData::dataName).Required();
    s.Field("runtimeData", &NSceneData::runtimeData).Required();
    s.Field("blocksBetweenSeedRegeneration", &NSceneData::blocksBetweenSeedRegeneration);
    s.Field("ownerRegion", &NSceneData::ownerRegion);
    s.Field("randomizable", &NSceneData::randomizable);
    s.Field("exclusions", &NSceneData::exclusions);
    s.Field("sceneObjects", &NSceneData::sceneObjects);
    s.Field("cameraSettings", &NSceneData::cameraSettings);
    s.Field("sceneController", &NSceneData::sceneController).Required();
    s.Field("sceneRootObjects", &NSceneData::sceneRootObjects);
    s.Field("editorSceneActivitiesController", &NSceneData::editorSceneActivitiesController);
    s.Field("activities", &NSceneData::activities);
}

void NSceneData::OnLoaded() {
    // Empty entries go first, because the loop below and FindActivitiesOfSystemType dereference
    // each activity without a test.
    std::erase_if(activities, [](const Ref<NActivityData>& activity) { return !activity; });
    for (const Ref<NActivityData>& activity : activities) activity->scene = this;
}

void NSceneData::CheckContent(ContentCheck& check) {
    // The scene and its controller must name each other, since the manager goes from the running
    // controller back to the scene for its id, region and camera settings.
    if (sceneController && sceneController->SceneData() != this) {
        check.Problem(*sceneController, fmt::format("expected the \"sceneData\" \"{}\"", AssetPath()));
    }
    CheckUnlocking(check, *this);
    CheckBackups(check, *this);
}

// Needs one or more digits followed directly by an underscore: "007_Pier" gives 7, while "12",
// "12Pier" and "_Pier" give -1 without a log. The npos test must precede the indexing. Digits that
// fail to parse are logged and also give -1.
int NSceneData::GetIdFromSceneName(std::string_view sceneName) {
    const std::size_t digits = sceneName.find_first_not_of("0123456789");
    if (digits == 0 || digits == sceneName.npos || sceneName[digits] != '_') return -1;
    const std::optional<int> number = NumberText::ParseInt(sceneName.substr(0, digits));
    if (!number) Log::Error("Cannot parse the id of this scene, check naming.");
    return number.value_or(-1);
}

ActivityList NSceneData::FindActivitiesOfSystemType(const std::type_info& type) const {
    ActivityList found = activities;
    std::erase_if(found, [&](const Ref<NActivityData>& activity) {
        // Taking typeid of a reference to the object yields its dynamic class, so an activity of a
        // derived class does not match its base.
        const NActivityData& data = *activity.Get();
        return typeid(data) != type;
    });
    return found;
}

// Pads to three digits, so id 7 gives "007" and the root folder "Prefabs/ActivityScenes/Scene
// (007)".
std::string NSceneData::IdString() const {
    return NumberText::Format(id, "D3");
}

std::string NSceneData::RootFolderPathInResources() const {
    return fmt::format(RootFolderPathFormatInResources, IdString());
}

std::string NSceneData::RootFolderFullPath() const {
    return NarrativeEnginePaths::FullPath(RootFolderPathInResources());
}

std::string NSceneData::SceneObjectsFolderPathInResourcesFolder() const {
    return RootFolderPathInResources() + "/Objects";
}

std::string NSceneData::SceneObjectsFolderFullPath() const {
    return NarrativeEnginePaths::FullPath(SceneObjectsFolderPathInResourcesFolder());
}

std::string NSceneData::ActivityPrefabsFolderPathInResourcesFolder() const {
    return fmt::format("{}/{}", RootFolderPathInResources(), ActivityPrefabsFolderName);
}

std::string NSceneData::ActivityPrefabsFolderFullPath() const {
    return NarrativeEnginePaths::FullPath(ActivityPrefabsFolderPathInResourcesFolder());
}

NRequiredSceneInfo NBasicSceneData::RequiredSubclassInfo() const {
    // The record holds references to type_info objects, which live until the program ends, so it
    // can be returned by value.
    return {typeid(NBasicSceneData), NSceneType::Basic, typeid(NSceneAssetCreationInfo)};
}
