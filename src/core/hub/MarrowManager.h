#pragma once

#include "core/hub/MarrowToolManager.h"

/// The tool registry: when created, it finds and initialises every tool of the scene. It survives scene loads.
class MarrowManager : public Component {
public:
    /// Empty when no scene holds a registry.
    static Ref<MarrowManager> Instance();

    /// The first tool that is a `T`; empty when there is none, or no registry.
    template <std::derived_from<MarrowToolManager> T>
    static Ref<T> GetManager() {
        const Ref<MarrowManager> registry = Instance();
        if (!registry) return {};
        for (const Ref<MarrowToolManager>& tool : registry->managers) {
            if (const Ref<T> found = tool.As<T>()) return found;
        }
        return {};
    }

    void OnCreate() override;

private:
    std::vector<Ref<MarrowToolManager>> managers;
};

/// The tool that stands for daily rewards in the registry. The rewards themselves need no setting up.
class ToolDailyRewardsManager : public MarrowToolManager {
public:
    void Init() override;
};
