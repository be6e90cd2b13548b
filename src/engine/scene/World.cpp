/*
 * Keeps started components in one list per hook and calls them from there. `Reschedule` queues a
 * shown component for its start, `StartPending` marks it as started and lists it, and `Run` walks
 * the list of one hook. Hidden components are skipped and buried objects kept until
 * `FreeDestroyed` drops both, so a hook may hide or destroy components while a list is being
 * walked.
 */
#include "engine/scene/World.h"

namespace {

struct HookEntry {
    std::string_view name;
    void (Component::*method)();
};

// Indexed by the value of `Hook`, so the order here must match that enum.
constexpr HookEntry kHooks[kHookCount] = {
    {"FixedTick", &Component::FixedTick},
    {"Tick", &Component::Tick},
    {"AnimationTick", &Component::AnimationTick},
    {"LateTick", &Component::LateTick},
};

}  // namespace

World::World() : root(MakeObject<GameObject>()) {
    root->isWorldRoot = true;
    root->activeInHierarchy = true;
}

void World::Reschedule(Component& component) {
    if (!component.shown) {
        listsHoldHidden |= component.listed;
    } else if (component.stage == Component::Stage::Started) {
        // Shown again after its start: it is owed no second `OnStart`, only its place in the
        // lists.
        List(component);
    } else {
        awaitingStart.emplace_back(&component);
    }
}

void World::Bury(std::unique_ptr<Object> object) {
    destroyed.push_back(std::move(object));
    listsHoldHidden = true;
}

void World::StartPending() {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as a component that starts may make others, which join the list
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        // A component hidden and shown again before its start is queued twice; the second entry
        // finds it started.
        if (!component || !component->shown || component->stage == Component::Stage::Started) continue;
        component->stage = Component::Stage::Started;
        List(*component);
        component->RunHook("OnStart", &Component::OnStart);
    }
    awaitingStart.clear();
}

void World::Run(Hook hook) {
    const auto& [name, method] = kHooks[static_cast<int>(hook)];
    const std::vector<Component*>& list = lists[static_cast<int>(hook)];
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as a hook may make components, which join the list
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->shown) list[i]->RunHook(name, method);
    }
}

template <class... Args>
void World::Broadcast(std::string_view name, void (Component::*hook)(Args...), Args... args) {
    // The hook of one component may destroy or deactivate another, so each is tested right before
    // its call.
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
        if (component && component->Owner().ActiveInHierarchy()) component->RunHook(name, hook, args...);
    }
}

void World::SendFocus(bool focus) {
    Broadcast("OnAppFocus", &Component::OnAppFocus, focus);
}
void World::SendPause(bool pause) {
    Broadcast("OnAppPause", &Component::OnAppPause, pause);
}
void World::SendQuit() {
    Broadcast("OnAppQuit", &Component::OnAppQuit);
}

void World::FreeDestroyed() {
    if (std::exchange(listsHoldHidden, false)) {
        for (std::vector<Component*>& list : lists) {
            std::erase_if(list, [](Component* component) {
                // A hidden component may sit in several lists. The first one clears `listed`, and
                // the others then drop it too.
                component->listed = component->listed && component->shown;
                return !component->listed;
            });
        }
    }
    // The member is emptied before the destructors run, so an object buried by one of them joins a
    // fresh list.
    std::exchange(destroyed, {}).clear();
}

void World::List(Component& component) {
    const TypeInfo& type = component.GetTypeInfo();
    if (type.hooks == 0 || std::exchange(component.listed, true)) return;
    for (int hook = 0; hook < kHookCount; ++hook) {
        if (type.Overrides(static_cast<Hook>(hook))) lists[hook].push_back(&component);
    }
}
