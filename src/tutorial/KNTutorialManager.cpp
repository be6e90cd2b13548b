#include "tutorial/KNTutorialManager.h"

#include "core/hub/Singleton.h"
#include "device/Preferences.h"
#include "engine/widgets/Button.h"
#include "narrative/scenes/NSceneManager.h"
#include "tutorial/blocks/CookingTutorialBlock.h"
#include "tutorial/blocks/DecorationTutorialBlock.h"
#include "tutorial/blocks/FirstWaveTutorialBlock.h"
#include "tutorial/blocks/FixTutorialBlock.h"
#include "tutorial/blocks/FreePlayTutorialBlock.h"
#include "tutorial/blocks/GoodByeTutorialBlock.h"
#include "tutorial/blocks/GrabCoinsTutorialBlock.h"
#include "tutorial/blocks/IdleTutorialBlock.h"
#include "tutorial/blocks/IntroTutorialBlock.h"
#include "tutorial/blocks/StoryTutorialBlock.h"
#include "tutorial/framework/TutorialManager.h"

namespace {

constexpr int kRamenHouseId = 2;

const PersistentVariable<bool> kFinished{"Tutorial:Finished_4070"};
const PersistentVariable<bool> kLockPickMoney{"Tutorial:LockPickMoney"};

}  // namespace

void KNTutorialManager::Describe(Schema<KNTutorialManager>& s) {
    s.Field("UIElements", &KNTutorialManager::UIElements);
    s.Field("r2KitchenTutorial", &KNTutorialManager::r2KitchenTutorial).Required();
}

Ref<KNTutorialManager> KNTutorialManager::Instance() {
    return FindCached<KNTutorialManager>();
}

bool KNTutorialManager::isTutorialFinished() {
    return kFinished.Value();
}

bool KNTutorialManager::IsIdleBlockActive() {
    return TutorialManager::CanFinish(TutorialKeys::Idle);
}

bool KNTutorialManager::AwaitsR2KitchenTutorial() {
    return NSceneManager::LastLoadedSceneId() == kRamenHouseId && Instance() && !Instance()->R2KitchenTutorial();
}

void KNTutorialManager::CallHideHandEvent() {
    if (IsGuiding()) HideTutorialHand->Raise();
}

void KNTutorialManager::CallTutorialCoins() {
    kLockPickMoney.SetValue(false);
    if (!isTutorialFinished()) TutorialCoins->Raise();
}

void KNTutorialManager::OnStart() {
    if (isTutorialFinished()) Prefs().SetInt("TutorialFinished", 1);
}

void KNTutorialManager::TooglePromoteButton(bool value) {
    if (const Ref<GameObject> button = Element(HudPart::PromoteButton)) {
        button->GetComponent<Button>()->SetInteractable(value);
    }
}

void KNTutorialManager::ToggleAllUI(bool value) {
    for (const Ref<GameObject>& element : UIElements) {
        if (element) element->SetActive(value);
    }
}

Ref<GameObject> KNTutorialManager::Element(HudPart part) const {
    const auto index = static_cast<std::size_t>(part);
    return index < UIElements.size() ? UIElements[index] : nullptr;
}

void KNTutorialManager::SetShown(HudPart part, bool shown) {
    if (const Ref<GameObject> element = Element(part)) element->SetActive(shown);
}

void KNTutorialManager::FinishIntro() {}

void KNTutorialManager::FinishFirstWave() {}

void KNTutorialManager::FinishCooking() {}

void KNTutorialManager::FinishGrabCoins() {}

void KNTutorialManager::FinishFix() {}

void KNTutorialManager::FinishDecoration() {}

void KNTutorialManager::FinishGoodBye() {}

void KNTutorialManager::FinishStory() {}

void KNTutorialManager::FinishFreePlay() {}

void KNTutorialManager::FinishIdle() {}

void KNTutorialManager::FreePlayWatchAd() {}
