#pragma once

#include "core/hub/MarrowToolManager.h"
#include "services/backend/CorbelManager.h"

/// The tool that stands for analytics in the registry.
class ToolAnalitycsManager : public MarrowToolManager {
public:
    static void Describe(Schema<ToolAnalitycsManager>& s) {
        s.Field("corbelManager", &ToolAnalitycsManager::corbelManager);
    }

    // Nothing to set up: the backend's analytics starts on its own, and `Corbel` waits for it.
    void Init() override {}
    /// Empty until the backend's analytics has started.
    Ref<CorbelManager> Corbel() const { return CorbelManager::AnalyticsInitialized() ? corbelManager : nullptr; }

private:
    Ref<CorbelManager> corbelManager;
};

/// Marks the place of the platform's own statistics in a scene. They need no setting up.
class StagekitAnalyticsManager : public Component {};
