#include "promo/RegisterPromo.h"

#include "engine/assets/Registry.h"
#include "engine/scene/Scenes.h"
#include "promo/privacy/CCPA.h"

namespace {

void OnFirstSceneLoaded(const LoadedScene&) {
    Scenes::Get().OnSceneLoaded.Remove(OnFirstSceneLoaded);
    DisableAnalyticsOnStartup::OnRuntimeMethodLoad();
}

}  // namespace

void RegisterPromo(Registry& registry) {
    registry.AtStartup([] { Scenes::Get().OnSceneLoaded.Add(OnFirstSceneLoaded); });
}
