#pragma once

#include <span>

#include "engine/assets/Asset.h"
#include "narrative/activities/ActivityRef.h"

class NSceneData;

/// Every scene with its activities. A lookup that finds nothing gives an empty reference and logs nothing.
class NActivityDatabase : public Asset {
public:
    static constexpr std::string_view FolderPathInResourcesFolder = "ActivityDatabase";
    static constexpr std::string_view DataPathInResourcesFolder = "ActivityDatabase/ActivityDatabase";
    static std::string FolderFullPath();
    static std::string DataFullPath();

    static void Describe(Schema<NActivityDatabase>& s);

    static Ref<NActivityDatabase> Instance();
    /// None when there is no database.
    static std::span<const Ref<NSceneData>> Scenes();
    static int SceneCount() { return static_cast<int>(Scenes().size()); }
    static Ref<NSceneData> GetSceneById(int id);
    static Ref<NSceneData> GetSceneByName(std::string_view name);
    /// Looks only in the scene that the id's thousands name.
    static Ref<NActivityData> GetActivityById(int id);
    static Ref<NActivityData> GetActivityByName(std::string_view name);
    static ActivityList GetAllActivities();
    /// `name` or, when `names` has it, the next free "name (n)".
    static std::string ValidateName(std::string name, std::span<const std::string> names);

    void OnLoaded() override;
    void CheckContent(ContentCheck& check) override;

private:
    std::vector<Ref<NSceneData>> scenes;
};
