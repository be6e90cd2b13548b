#pragma once

#include "core/collections/Enumeration.h"
#include "engine/assets/Asset.h"
#include "narrative/availability/NActivityInventoryItem.h"
#include "narrative/availability/NActivitySMVariable.h"
#include "narrative/scenes/NSceneRuntimeData.h"
#include "ui/camera/CameraSettings.h"

class Character;
class NEditorSceneActivitiesController;
class NSceneController;
class NSceneObject;
class NSceneRootObject;

/// The parts of the restaurants map.
enum class RegionType { Harbour, OldTown, Islands };

/// The kinds of scene.
class NSceneType : public EnumerationOf<NSceneType> {
public:
    using EnumerationOf::EnumerationOf;

    static const NSceneType Basic;
};

inline const NSceneType NSceneType::Basic{0, "Basic"};

/// Pairs a class of scene data with its kind, and with the record from which tools create it.
struct NRequiredSceneInfo {
    const std::type_info& SystemType;
    NSceneType SceneType;
    const std::type_info& AssetCreationInfoType;
};

/// When a scene is unlocked, and who must be in it.
struct NSceneExclusions {
    static void Describe(Schema<NSceneExclusions>& s);

    bool IsUnlocked() const;
    bool IsUnlockedByOptionalVariables() const { return NActivitySMVariable::AnyHoldsOrNone(optionalSMVariables); }

    /// A selection that lacks one of these gets a backup activity for it.
    std::vector<Ref<Character>> vipCharacters;
    std::vector<NActivityInventoryItem> requiredItems;
    std::vector<NActivitySMVariable> requiredSMVariables;
    std::vector<NActivitySMVariable> optionalSMVariables;
    bool locked = false;
};

/// A narrative scene: what each load of it creates, and the activities from which it draws.
class NSceneData : public Asset {
public:
    static constexpr std::string_view RootFolderPathFormatInResources = "Prefabs/ActivityScenes/Scene ({0})";
    static constexpr std::string_view ActivityPrefabsFolderName = "Activities";

    static void Describe(Schema<NSceneData>& s);
    /// 12 for "12_Harbour"; -1 for a name that does not start that way.
    static int GetIdFromSceneName(std::string_view sceneName);

    virtual NRequiredSceneInfo RequiredSubclassInfo() const = 0;

    int Id() const { return id; }
    NSceneType Type() const { return RequiredSubclassInfo().SceneType; }
    int ActivityCount() const { return static_cast<int>(activities.size()); }
    /// Those of exactly that class.
    ActivityList FindActivitiesOfSystemType(const std::type_info& type) const;
    template <class T>
    std::vector<Ref<T>> FindActivitiesOfSystemType() const {
        std::vector<Ref<T>> found;
        for (const auto& activity : FindActivitiesOfSystemType(typeid(T))) found.push_back(activity.template As<T>());
        return found;
    }

    // Where authoring tools put the scene's assets.
    std::string IdString() const;
    std::string RootFolderPathInResources() const;
    std::string RootFolderFullPath() const;
    std::string SceneObjectsFolderPathInResourcesFolder() const;
    std::string SceneObjectsFolderFullPath() const;
    std::string ActivityPrefabsFolderPathInResourcesFolder() const;
    std::string ActivityPrefabsFolderFullPath() const;

    void OnLoaded() override;
    void CheckContent(ContentCheck& check) override;

    int id = 0;
    std::string dataName;
    NSceneRuntimeData runtimeData;
    RegionType ownerRegion{};
    NSceneExclusions exclusions;
    std::vector<Ref<NSceneObject>> sceneObjects;
    CameraSettings cameraSettings;
    Ref<NSceneController> sceneController;
    std::vector<Ref<NSceneRootObject>> sceneRootObjects;
    ActivityList activities;

    // For authoring tools; no rule reads these.
    int blocksBetweenSeedRegeneration = 1;
    bool randomizable = false;
    Ref<NEditorSceneActivitiesController> editorSceneActivitiesController;
};

class NBasicSceneData final : public NSceneData {
public:
    NRequiredSceneInfo RequiredSubclassInfo() const override;
};
