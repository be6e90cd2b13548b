/*
 * Puts the cheats popup into the cheat framework as a single method and controls what surrounds
 * the popup while it is open. Opening hides the rating and the outfit alert and then pushes the
 * popup; accepting and closing share one exit that restores the rating and the HUD's interaction.
 */
#include "cheats/game/KelpnookCheats.h"

#include "core/hub/Marrow.h"
#include "economy/rating/RatingManager.h"
#include "economy/rating/RatingUI.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "meta/hud/MainHudAlertsController.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "ui/popups/ModalPopup.h"
#include "ui/popups/PopupNavigationController.h"

CheatClass KelpnookCheats::Define() {
    return CheatClassBuilder("KelpnookCheats", {"ca4d095b-a71d-4eff-ad4b-e6369120705b",
                                                "Contains the specific cheats for Kelpnook using the Marrowframework "
                                                "cheat system"})
        .Method({"9c016be0-869b-401f-82e5-fcd66e02a2a6", "ñVaultKeysX sepecific to kelp bar", false},
                "KelpShowCheatsPopup", &KelpShowCheatsPopup);
}

namespace {

constexpr std::string_view kCheatsPopup = "CheatsPopup";

// Either the manager or its display may be missing, and then there is nothing to show or hide.
void ShowRating(bool shown) {
    const Ref<RatingManager> rating = KNGameManager::Rating();
    if (const Ref<RatingUI> display = rating ? rating->MainRatingUI() : nullptr) display->Owner().SetActive(shown);
}

// The HUD and the rating are restored even when there is no popup stack, so each stack call has
// its own check.
void LeaveCheatsPopup() {
    const Ref<PopupNavigationController> stack = Marrow::PopUp();
    if (stack) stack->PopNavigationItem();
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->EnableInteraction(true);
    ShowRating(true);
    if (stack) stack->CloseAll();
}

}  // namespace

void KelpnookCheats::KelpShowCheatsPopup() {
    const Ref<PopupNavigationController> stack = Marrow::PopUp();
    if (!stack) return;
    const Ref<ModalWithClosePopup> popup = stack->GetPopup<ModalWithClosePopup>(kCheatsPopup);
    // Checked before anything is hidden, so a failed lookup leaves the rating on screen.
    if (!popup) return Log::Error("KelpnookCheats: there is no popup {}", kCheatsPopup);
    ShowRating(false);
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (const Ref<MainHudAlertsController> alerts = hud ? hud->Alerts() : nullptr) {
        alerts->ToggleAlert(MainHudAlertsController::AlertType::Outfit, false);
    }
    // Both ways out are set before the popup is pushed, so neither can leave the rating hidden.
    popup->SetOnAccept(LeaveCheatsPopup);
    popup->SetonClose(LeaveCheatsPopup);
    stack->PushNavigationItem(popup);
}
