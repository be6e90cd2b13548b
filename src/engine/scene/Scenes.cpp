/*
 * Queues scene loads and carries them out at the end of a frame. `Load` only records a request;
 * `FinishLoads` passes it to `Advance`, which builds the tree once and keeps it while activation
 * is held back, and then to `Activate`, which puts it in the world. A scene is no node of its own:
 * top objects carry its handle, and unloading and merging go by that.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/Engine.h"

namespace {

constexpr float kHeldProgress = 0.9f;

const Json::Array& SceneNames() {
    return Assets().Document(Scenes::kSceneList).Items();
}

int IndexOf(const std::string& name) {
    const auto found = std::ranges::find(SceneNames(), name, &Json::AsString);
    return found == SceneNames().end() ? -1 : static_cast<int>(found - SceneNames().begin());
}

}  // namespace

Scenes& Scenes::Get() {
    return Engine::Current().LoadedScenes();
}

std::shared_ptr<SceneLoad> Scenes::Load(int index, LoadMode mode) {
    const bool listed = index >= 0 && index < std::ssize(SceneNames());
    // An unlisted index becomes a name, such as "7", and takes the same path as any other request.
    return Load(listed ? SceneNames()[index].AsString() : std::to_string(index), mode);
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadMode mode) {
    return pending.emplace_back(Pending{std::move(name), mode, std::make_shared<SceneLoad>()}).load;
}

void Scenes::Merge(int sourceHandle, int targetHandle) {
    if (sourceHandle == targetHandle) return;
    for (const auto& object : WorldRoot().children) {
        if (object->scene == sourceHandle) object->scene = targetHandle;
    }
    std::erase_if(loaded, [&](const LoadedScene& scene) { return scene.handle == sourceHandle; });
}

void Scenes::FinishLoads() {
    // Loads that the new scene asks for wait for the next frame.
    for (Pending& request : std::exchange(pending, {})) {
        Advance(request);
        if (!request.load->isDone) pending.push_back(std::move(request));
    }
}

void Scenes::Advance(Pending& request) {
    if (!request.tree) request.tree = Assets().BuildScene(request.name);
    request.load->progress = kHeldProgress;
    // Without a tree the request is not held but finishes below, so nobody waits for a scene that
    // could not be built.
    if (request.tree && !request.load->allowActivation) return;
    if (request.tree) Activate(request);
    request.load->progress = 1;
    request.load->isDone = true;
}

void Scenes::Activate(Pending& request) {
    if (request.mode != LoadMode::Additive) {
        // Unloading comes before the new scene is attached and listed, or it would be swept away
        // too.
        UnloadAll(request.mode == LoadMode::Restart);
        Engine::Current().Clock().MarkSceneLoad();
    }
    // Handles start at 1, clear of the 0 that means no scene and of `kLastingScene`.
    const LoadedScene scene = loaded.emplace_back(LoadedScene{++lastHandle, request.name, IndexOf(request.name)});

    // The whole scene is in the world before any of it wakes, so that finds see all of it.
    std::vector<Component*> woken;
    for (auto& child : std::exchange(request.tree->children, {})) {
        child->scene = scene.handle;
        WorldRoot().AttachChild(std::move(child)).PropagateActivity(woken);
    }
    GameObject::SettleAll(woken);
    OnSceneLoaded.Raise(scene);
}

void Scenes::UnloadAll(bool lastingToo) {
    std::vector<GameObject*> doomed;
    for (const auto& object : WorldRoot().children) {
        if (lastingToo || object->scene != kLastingScene) doomed.push_back(object.get());
    }
    GameObject::DestroyTogether(doomed);
    // Cleared after the hooks, which can therefore still ask for the old active scene.
    loaded.clear();
}
