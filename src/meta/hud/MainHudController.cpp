#include "meta/hud/MainHudController.h"

#include "core/hub/Marrow.h"
#include "economy/currency/CurrencyController.h"
#include "engine/widgets/CanvasGroup.h"
#include "meta/hud/PopupInfoController.h"
#include "restaurant/KNGameManager.h"
#include "tutorial/KNTutorialManager.h"
#include "ui/audio/Sounds.h"
#include "ui/popups/ModalPopup.h"
#include "ui/popups/PopupNavigationController.h"

void MainHudController::Describe(Schema<MainHudController>& s) {
    using Self = MainHudController;
    s.Field("mainButton", &Self::mainButton).Required();
    s.Field("currencyController", &Self::currencyController).Required();
    s.Field("infoPopup", &Self::infoPopup).Required();
    s.Field("leftArrow", &Self::leftArrow).Required();
    s.Field("rightArrow", &Self::rightArrow).Required();
    s.Field("cameraMovementTime", &Self::cameraMovementTime).Required();
    s.Field("DoublePaymentOnGuid", &Self::DoublePaymentOnGuid).Required();
    s.Action("OnClickSettingsButton", &Self::OnClickSettingsButton);
    s.Action("OnClickLeftArrow", &Self::OnClickLeftArrow);
    s.Action("OnClickRightArrow", &Self::OnClickRightArrow);
}

void MainHudController::OnCreate() {
    CameraMovementController& camera = *KNGameManager::CameraMovement();
    camera.OnMoveStarted.Add(this, [this] { HideArrows(CameraPoints::All); });
    camera.OnRoomReached.Add(this, &MainHudController::ShowArrowsOf);
    if (!KNTutorialManager::isTutorialFinished()) HideArrows(CameraPoints::All);
}

void MainHudController::EnableInteraction(bool status) {
    GetComponent<CanvasGroup>()->interactable = status;
    Log::Info("Enable arrows interaction {}", status ? "True" : "False");
    if (status) ShowCurrentArrows();
}

void MainHudController::PopUpInteraction(Ref<ModalWithClosePopup> popup) {
    if (!popup) return;
    EnableInteraction(false);
    const auto dismiss = [this] {
        EnableInteraction(true);
        Marrow::PopUp()->PopNavigationItem();
    };
    popup->SetOnAccept({this, dismiss});
    popup->SetonClose({this, dismiss});
    Marrow::PopUp()->PushNavigationItem(popup);
}

Ref<ModalWithClosePopup> MainHudController::CallModalPopupWithName(std::string_view popupName) {
    const auto popup = Marrow::PopUp()->GetPopup<ModalWithClosePopup>(popupName);
    PopUpInteraction(popup);
    return popup;
}

void MainHudController::OnClickSettingsButton() {
    if (!KNTutorialManager::IsGuiding()) CallModalPopupWithName("SettingsPopup");
}

void MainHudController::ToggleForCooking(bool status) {
    mainButton->SetActive(status);
    currencyController->Owner().SetActive(status);
    HideArrows(CameraPoints::All);
    if (status) ShowCurrentArrows();
}

void MainHudController::HideArrows(CameraPoints side) {
    // A showing that is still due would bring them back over a popup or the kitchen.
    if (side == CameraPoints::All) arrowsDue.Stop();
    SetArrowsActive(side, false);
}

void MainHudController::ShowArrows(CameraPoints side) {
    if (!KNTutorialManager::isTutorialFinished() || KNGameManager::Instance()->IsCookingStationOn() ||
        KNTutorialManager::AwaitsR2KitchenTutorial()) {
        return;
    }
    arrowsDue.Stop();
    arrowsDue = StartRoutine(ShowArrow(side, 0));
}

void MainHudController::ShowArrowsOf(CameraPoints room) {
    if (room == CameraPoints::Center) ShowArrows(CameraPoints::All);
    if (room == CameraPoints::Left) ShowArrows(CameraPoints::Right);
    if (room == CameraPoints::Right) ShowArrows(CameraPoints::Left);
}

Routine MainHudController::ShowArrow(CameraPoints side, float delay) {
    Log::Info("{} - ShowArrow, arrow: {}", Owner().Name(), EnumName(side));
    co_await RealSeconds{delay};
    SetArrowsActive(side, true);
}

void MainHudController::SetArrowsActive(CameraPoints side, bool active) {
    if (side == CameraPoints::Left || side == CameraPoints::All) leftArrow->SetActive(active);
    if (side == CameraPoints::Right || side == CameraPoints::All) rightArrow->SetActive(active);
}

void MainHudController::OnClickArrow(CameraPoints side) {
    Sounds::Play(Sounds::kNoIngredient);
    if (cameraPosition == CameraPoints::Center) {
        GoToSideRoom(side);
    } else {
        GoToMainRoom();
    }
}

void MainHudController::GoToSideRoom(CameraPoints side) {
    cameraPosition = side;
    KNGameManager::CameraMovement()->ChangeCamerasPosition(side, cameraMovementTime);
}

void MainHudController::GoToMainRoom() {
    Log::Info("{} - GoToMainRoom", Owner().Name());
    cameraPosition = CameraPoints::Center;
    KNGameManager::CameraMovement()->ChangeCamerasPosition(cameraPosition, cameraMovementTime);
}
