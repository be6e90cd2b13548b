/*
 * Collects the scene's tools into a registry, logs them, initialises each and then keeps its
 * object across scene loads.
 */
#include "core/hub/MarrowManager.h"

#include "core/hub/Singleton.h"

Ref<MarrowManager> MarrowManager::Instance() {
    return FindCached<MarrowManager>();
}

void MarrowManager::OnCreate() {
    // The list is complete before the first Init, so a tool may look up another there, though that
    // one may not be initialised yet.
    managers = FindObjectsOfType<MarrowToolManager>();
    for (const auto& tool : managers) Log::Info("{} ({})", tool->Owner().Name(), tool->GetTypeInfo().name);
    for (const auto& tool : managers) tool->Init();
    Owner().SurviveSceneLoads();
}

void ToolDailyRewardsManager::Init() {
    Log::Info("Init From Daily Reward Manager");
}
