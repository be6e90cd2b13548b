#pragma once

#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"
#include "ui/camera/CameraMovementController.h"

class CurrencyController;
class ModalWithClosePopup;
class PopupInfoController;

/// The restaurant screen's HUD, through which the game reaches its pieces: `KNGameManager::MainHud()`. It opens the
/// menus, locking itself meanwhile, and its arrows lead to the side rooms.
class MainHudController : public Component {
public:
    using CameraPoints = CameraMovementController::CameraPoints;

    static void Describe(Schema<MainHudController>& s);

    void OnCreate() override;

    Ref<CurrencyController> Currency() const { return currencyController; }
    Ref<PopupInfoController> InfoPopup() const { return infoPopup; }
    /// The room that the camera shows, or is on its way to.
    CameraPoints CameraPosition() const { return cameraPosition; }

    /// While it is on, payments that are drawn by chance are doubled.
    bool DoublePaymentOn() const { return DoublePaymentOnGuid.Value(); }
    void SetDoublePaymentOn(bool on) { DoublePaymentOnGuid.SetValue(on); }

    void EnableInteraction(bool status);
    /// Opens the popup, and keeps the HUD locked until it is accepted or closed.
    void PopUpInteraction(Ref<ModalWithClosePopup> popup);
    Ref<ModalWithClosePopup> CallModalPopupWithName(std::string_view popupName);
    void OnClickSettingsButton();
    /// Hides the dining room's controls for the kitchen, or brings them back.
    void ToggleForCooking(bool status);

    void HideArrows(CameraPoints side);
    /// Does nothing in the kitchen, or while a tutorial keeps the player in the dining room.
    void ShowArrows(CameraPoints side);
    /// Those that lead out of `room`.
    void ShowArrowsOf(CameraPoints room);
    void ShowCurrentArrows() { ShowArrowsOf(cameraPosition); }
    void OnClickLeftArrow() { OnClickArrow(CameraPoints::Left); }
    void OnClickRightArrow() { OnClickArrow(CameraPoints::Right); }
    void GoToSideRoom(CameraPoints side);
    void GoToMainRoom();

private:
    void OnClickArrow(CameraPoints side);
    void SetArrowsActive(CameraPoints side, bool active);
    Routine ShowArrow(CameraPoints side, float delay);

    Ref<GameObject> mainButton;
    Ref<CurrencyController> currencyController;
    Ref<PopupInfoController> infoPopup;
    Ref<GameObject> leftArrow;
    Ref<GameObject> rightArrow;
    float cameraMovementTime = 0;
    PersistentVariable<bool> DoublePaymentOnGuid;
    CameraPoints cameraPosition = CameraPoints::Center;
    RoutineHandle arrowsDue;
};
