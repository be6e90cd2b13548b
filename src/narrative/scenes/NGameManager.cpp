/*
 * Starts the narrative engine with the game scene and passes scene changes on to the static scene
 * manager. Callers reach the component through the cached Instance, which may be empty.
 */
#include "narrative/scenes/NGameManager.h"

#include "core/hub/Singleton.h"
#include "engine/render/Screen.h"
#include "narrative/actors/NStageController.h"
#include "narrative/scenes/NSceneManager.h"
#include "narrative/scenes/SceneControllerRuntimeData.h"

namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

void NGameManager::Describe(Schema<NGameManager>& s) {
    s.Field("stageController", &NGameManager::stageController);
    s.Action("LoadSceneByID", &NGameManager::LoadSceneByID);
}

Ref<NGameManager> NGameManager::Instance() {
    return FindCached<NGameManager>();
}

Ref<NStageController> NGameManager::StageController() {
    const Ref<NGameManager> manager = Instance();
    return manager ? manager->stageController : Ref<NStageController>();
}

void NGameManager::OnCreate() {
    Service<Screen>().SetTargetFrameRate(kFramesPerSecond);
    NSceneManager::Initialize();
}

void NGameManager::LoadSceneByID(int id) {
    NSceneManager::ChangeToScene(id);
}

bool NGameManager::CheckForSceneReload() {
    using Selection = NSceneController::RuntimeData;
    // The Initialized flag is tested first, so the time left is not consulted before a selection
    // exists. A reload then needs exactly zero time left; any other value returns false.
    if (!*Selection::Initialized || Selection::LeftTimeForGeneration() != TimeSpan()) return false;
    NSceneManager::ReloadCurrentScene();
    return true;
}
