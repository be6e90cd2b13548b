#include "promo/RegisterPromo.h"

#include "engine/assets/Registry.h"
#include "engine/scene/Scenes.h"
#include "promo/privacy/AgeGate.h"
#include "promo/privacy/AgeGateNumpad.h"
#include "promo/privacy/CCPA.h"
#include "promo/privacy/GDPRPopUp.h"

namespace {

void OnFirstSceneLoaded(const LoadedScene&) {
    Scenes::Get().OnSceneLoaded.Remove(OnFirstSceneLoaded);
    DisableAnalyticsOnStartup::OnRuntimeMethodLoad();
}

}  // namespace

void RegisterPromo(Registry& registry) {
    registry.Add<AgeGate, AgeGateNumpad, GDPRPopUp>();
    registry.AtStartup([] { Scenes::Get().OnSceneLoaded.Add(OnFirstSceneLoaded); });
}
