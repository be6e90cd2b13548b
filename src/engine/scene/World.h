#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

/// Owns the objects of all loaded scenes and calls their per-frame hooks.
class World {
public:
    World();

    GameObject& Root() { return *root; }

    /// Takes note that a component was shown or hidden.
    void Reschedule(Component& component);
    /// Keeps a destroyed object's memory until `FreeDestroyed`.
    void Bury(std::unique_ptr<Object> destroyed);

    /// Runs `OnStart` for every component that is owed it, those shown meanwhile included.
    void StartPending();
    void Run(Hook hook);
    void SendFocus(bool focus);
    void SendPause(bool pause);
    void SendQuit();
    /// Never call it from a hook.
    void FreeDestroyed();

private:
    template <class... Args>
    void Broadcast(std::string_view name, void (Component::*hook)(Args...), Args... args);
    void List(Component& component);

    std::unique_ptr<GameObject> root;
    std::vector<std::unique_ptr<Object>> destroyed;
    std::vector<Ref<Component>> awaitingStart;
    /// Hidden components stay listed, and are skipped, until the frame ends.
    std::array<std::vector<Component*>, kHookCount> lists;
    bool listsHoldHidden = false;
};
