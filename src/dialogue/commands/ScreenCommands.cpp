/*
 * Commands that put the curtain, a video, the offerwall or the shop over the game. The curtain
 * waits for an event, the video for a callback and the shop for a polling routine, while the
 * offerwall does not wait. When the HUD, the ads tool or the popup is missing, the command logs it
 * and goes on, so the dialogue does not hang.
 */
#include "dialogue/commands/ScreenCommands.h"

#include "core/hub/Marrow.h"
#include "engine/animation/Animator.h"
#include "meta/hud/MainHudController.h"
#include "meta/overlays/BasicCurtain.h"
#include "restaurant/KNGameManager.h"
#include "services/ads/ToolAdsManager.h"
#include "ui/popups/ModalPopup.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr std::string_view kShopPopup = "Menu_Shop";

}  // namespace

void SetBasicCurtain::Describe(Schema<SetBasicCurtain>& s) {
    s.Field("mode", &SetBasicCurtain::mode);
}

void SetBasicCurtain::OnEnter() {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    curtain = hud ? hud->BasicTransition() : nullptr;
    curtainController = curtain ? curtain->GetComponent<BasicCurtain>() : nullptr;
    // One test covers a missing HUD, animator or component, since a null at one step makes the
    // next null too.
    if (!curtainController) {
        Log::Fault("there is no curtain to {}", mode == CurtainMode::Enter ? "close" : "open");
        return Continue();
    }
    // Both events are used whatever the mode, so OnExit can remove both without asking which way
    // the curtain went.
    curtainController->OnEnterDone.Add(this, &SetBasicCurtain::FinishCommand);
    curtainController->OnExitDone.Add(this, &SetBasicCurtain::FinishCommand);
    if (mode == CurtainMode::Enter) {
        // Switched on before the trigger, so that the animator gets it on an active object. The
        // other branch switches nothing on and relies on the curtain being active already.
        curtain->Owner().SetActive(true);
        curtain->SetTrigger(BasicCurtain::kEnter);
    } else {
        curtain->SetTrigger(BasicCurtain::kExit);
    }
}

void SetBasicCurtain::FinishCommand() {
    Continue();
}

void SetBasicCurtain::OnExit() {
    if (!curtainController) return;
    curtainController->OnEnterDone.Remove(this, &SetBasicCurtain::FinishCommand);
    curtainController->OnExitDone.Remove(this, &SetBasicCurtain::FinishCommand);
}

void WatchAdCommand::Describe(Schema<WatchAdCommand>& s) {
    s.Field("resultVar", &WatchAdCommand::resultVar);
    s.Field("adPlacementName", &WatchAdCommand::adPlacementName);
}

void WatchAdCommand::OnEnter() {
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    if (!ads) {
        Log::Error("there is no ads tool to show \"{}\"", adPlacementName);
        // Written here too, so that a flowchart which branches on the variable does not read a
        // value from before.
        SetResult(false);
        return Continue();
    }
    ads->ShowVideoAd({this, &WatchAdCommand::OnVideoEnded}, adPlacementName);
}

void WatchAdCommand::OnVideoEnded(const PlacementReward&, bool completed) {
    // The video may end after the command was left. The result is then dropped, and Continue does
    // not push on a flowchart that has moved elsewhere.
    if (!IsExecuting()) return;
    SetResult(completed);
    Continue();
}

void WatchAdCommand::SetResult(bool completed) {
    if (resultVar) resultVar->SetValue(completed);
}

void OpenOfferwallCommand::OnEnter() {
    if (const Ref<ToolAdsManager> ads = Marrow::Ads()) {
        ads->ShowOfferwall();
    } else {
        Log::Error("there is no ads tool to open the offerwall");
    }
    Continue();
}

void OpenShopCommand::OnEnter() {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    const Ref<ModalWithClosePopup> shop = hud ? hud->CallModalPopupWithName(kShopPopup) : nullptr;
    if (!shop) {
        Log::Error("there is no shop to open");
        return Continue();
    }
    StartRoutine(WaitForShopToClose(shop));
}

Routine OpenShopCommand::WaitForShopToClose(Ref<ModalWithClosePopup> shop) {
    // With another popup over the shop, the shop exists and the stack is not empty, so the wait
    // holds. Once both are closed, the empty stack ends it even if the shop's object lives on. A
    // missing stack ends it at once.
    const Ref<PopupNavigationController> stack = Marrow::PopUp();
    // A popup over the shop leaves it open; it is closed when it is gone, or when nothing is left on the stack.
    co_await Until{[shop, stack] { return !shop || !stack || !stack->IsAnyPopupOpen(); }};
    Continue();
}
