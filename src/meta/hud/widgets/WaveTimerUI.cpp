/*
 * Points the sign's canvas at the main camera, offers its labels to whoever fills them, and
 * decides whether the sign stands. The decision is made at the start and again after each scene
 * load, from the tutorial's state and from the loaded scene's data.
 */
#include "meta/hud/widgets/WaveTimerUI.h"

#include "engine/assets/ContentName.h"
#include "engine/render/Camera.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "narrative/scenes/NSceneManager.h"
#include "narrative/scenes/SceneControllerRuntimeData.h"
#include "tutorial/KNTutorialManager.h"

namespace {

const ContentName kFree{"string", "Free"};
constexpr std::string_view kMainCameraTag = "MainCamera";

}  // namespace

void WaveTimerUI::Describe(Schema<WaveTimerUI>& s) {
    s.Field("timerText", &WaveTimerUI::timerText).Required();
    s.Field("adText", &WaveTimerUI::adText).Required();
}

void WaveTimerUI::OnCreate() {
    canvas = GetComponent<Canvas>();
    const Ref<GameObject> camera = FindObjectWithTag(kMainCameraTag);
    if (canvas && camera) canvas->worldCamera = camera->GetComponent<Camera>();
}

void WaveTimerUI::OnStart() {
    if (OnTimerReady->HasHandlers()) OnTimerReady->Raise(&Owner(), adText, timerText);
    // Listens for as long as the component lives, so that a sign hidden by one scene can come back
    // with the next.
    ListenWhileAlive(*NSceneManager::OnSceneLoadEnd, &WaveTimerUI::FollowTheRoom);
    const bool finished = KNTutorialManager::isTutorialFinished();
    Owner().SetActive(finished);
    if (finished) return FollowTheRoom();
    // During the tutorial this runs after `OnTimerReady`, so it replaces what a handler may just
    // have written.
    adText->SetActive(false);
    timerText->text = Localization::Get().GetText(kFree);
}

void WaveTimerUI::FollowTheRoom() {
    if (!KNTutorialManager::isTutorialFinished()) return;
    Owner().SetActive(!NSceneController::RuntimeData::OverwrittenWaitActivity::ActivityData());
}
