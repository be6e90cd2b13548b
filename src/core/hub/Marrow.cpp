#include "core/hub/Marrow.h"

#include "core/hub/Singleton.h"
#include "core/time/NTimeManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Strings.h"
#include "save/SaveManager.h"
#include "ui/audio/ToolAudioManager.h"
#include "ui/particles/ParticleController.h"
#include "ui/popups/PopupNavigationController.h"
#include "ui/transitions/TransitionController.h"

namespace {

const ContentName kGameVersion{"asset", "GameVersion"};

}  // namespace

void Marrow::Describe(Schema<Marrow>& s) {
    s.Field("popUpManager", &Marrow::popUpManager);
    s.Field("transitionManager", &Marrow::transitionManager);
    s.Field("audioManager", &Marrow::audioManager);
    s.Field("particleController", &Marrow::particleController);
    s.Field("timeManager", &Marrow::timeManager);
}

Ref<Marrow> Marrow::Instance() {
    return FindCached<Marrow>();
}

Ref<PopupNavigationController> Marrow::PopUp() {
    const Ref<Marrow> hub = Instance();
    if (hub && !hub->popUpManager) hub->popUpManager = FindObjectOfType<PopupNavigationController>();
    return Tool(&Marrow::popUpManager);
}

void Marrow::SetCameraDrag(Ref<::CameraDrag> drag) {
    if (const Ref<Marrow> hub = Instance()) hub->cameraDrag = drag;
}

void Marrow::OnStart() {
    const Ref<TextAsset> version = Assets().Load<TextAsset>(kGameVersion);
    Log::Info("{}", version ? Strings::Trim(version->text) : "");
    InitManagers();
}

void Marrow::InitManagers() {
    if (popUpManager) {
        popUpManager->Init();
    } else {
        Log::Warning("<color=red>MARROW: PopupNavigationController not set on Marrow template.</color>");
    }
    if (audioManager) audioManager->Init();
}

void Marrow::OnAppFocus(bool focus) {
    if (!focus) SaveManager::SerializeIfDirty();
}

void Marrow::OnAppPause(bool pause) {
    if (pause) SaveManager::SerializeIfDirty();
}

void Marrow::OnAppQuit() {
    SaveManager::SerializeIfDirty();
}
