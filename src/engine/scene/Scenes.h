#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/scene/GameObject.h"

/// `Single` replaces every scene but the objects that survive scene loads; `Restart` replaces those too, as a fresh
/// start of the game does; `Additive` adds to what is loaded.
enum class LoadMode { Single, Additive, Restart };

/// A scene load under way.
struct SceneLoad {
    /// While false, the load stops at a progress of 0.9 with its objects built but asleep.
    bool allowActivation = true;
    float progress = 0;
    /// Also set when the scene could not be read, which is a fault and changes nothing.
    bool isDone = false;
};

struct LoadedScene {
    int handle;
    std::string name;
    /// Its place in the scene list, or -1.
    int index;
};

/// Loads scenes into the world. A load takes effect at the end of the frame that asks for it, or of a later one.
class Scenes {
public:
    /// The handle of the objects that survive scene loads.
    static constexpr int kLastingScene = -1;
    /// The document that lists the scenes' names by index.
    static constexpr std::string_view kSceneList = "SceneList";

    static Scenes& Get();

    std::shared_ptr<SceneLoad> Load(int index, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single);

    /// In the order of loading. The first is the active one, which new top objects go with.
    const std::vector<LoadedScene>& Loaded() const { return loaded; }
    int ActiveScene() const { return loaded.empty() ? 0 : loaded.front().handle; }
    /// Moves the objects of one loaded scene into another, and forgets the first.
    void Merge(int sourceHandle, int targetHandle);

    /// Carries out the loads that are due. The engine calls it at the end of each frame.
    void FinishLoads();

    /// Raised after the new scene's `OnCreate` and `OnShown`, before its `OnStart`.
    Event<const LoadedScene&> OnSceneLoaded;

private:
    struct Pending {
        std::string name;
        LoadMode mode;
        std::shared_ptr<SceneLoad> load;
        std::unique_ptr<GameObject> tree;
    };

    void Advance(Pending& request);
    void Activate(Pending& request);
    void UnloadAll(bool lastingToo);

    std::vector<LoadedScene> loaded;
    std::vector<Pending> pending;
    int lastHandle = 0;
};
