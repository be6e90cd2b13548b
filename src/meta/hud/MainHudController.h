#pragma once

#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"
#include "ui/camera/CameraMovementController.h"
#include "ui/hud/HudFace.h"

class AdButton;
class Animator;
class Button;
class CanvasGroup;
class CurrencyController;
class DecorationMenu;
class DoublePaymentButton;
class Image;
class MainHudAlertsController;
class MapManager;
class ModalWithClosePopup;
class PopupInfoController;
class PopupRepairManager;
class Promote;
class QuestsPopup;
class SpeedCookingButton;

/// The restaurant screen's HUD, through which the game reaches its pieces: `KNGameManager::MainHud()`. It opens the
/// main menu and the popups behind its entries, locking itself while one is open, and its arrows lead to the side
/// rooms. It hides the dining room's controls while the kitchen is open, and while a story scene holds the room.
///
/// Its waits run on real time, so a change of the time scale does not stretch them.
class MainHudController : public Component, public HudFace {
public:
    using CameraPoints = CameraMovementController::CameraPoints;

    /// A tap on the main button is ignored for this long after the last one.
    static constexpr float kMainButtonLockSeconds = 0.75f;
    static constexpr float kArrowsAfterDecorSeconds = 0.75f;
    static constexpr float kCurrencyBarDelaySeconds = 1.25f;
    static constexpr float kMapInfoSeconds = 5;

    static void Describe(Schema<MainHudController>& s);

    void OnCreate() override;
    void OnStart() override;
    void Tick() override;

    Ref<CurrencyController> Currency() const { return currencyController; }
    Ref<DecorationMenu> Decoration() const override { return decoration; }
    /// Whether the decoration editor is open; false on a HUD without one.
    bool IsDecorationModeOn() const override;
    Ref<PopupInfoController> InfoPopup() const override { return infoPopup; }
    Ref<::Promote> Promote() const { return promote; }
    Ref<MainHudAlertsController> Alerts() const { return alerts; }
    /// The full-screen curtain's animator: fire "Enter" or "Exit", and wait for its `BasicCurtain`'s event.
    Ref<Animator> BasicTransition() const { return basicTransition; }
    Ref<::MapManager> MapManager() const { return mapManager; }
    Ref<GameObject> OfferwallButton() const override { return offerwallButton; }
    Ref<::AdButton> AdButton() const { return adButton; }
    Ref<SpeedCookingButton> SpeedCooking() const { return speedCookingButton; }
    Ref<::DoublePaymentButton> DoublePayment() const { return doublePaymentButton; }
    Ref<GameObject> LeftArrow() const { return leftArrow; }
    Ref<GameObject> RigthArrow() const { return rightArrow; }
    /// The room that the camera shows, or is on its way to.
    CameraPoints CameraPosition() const override { return cameraPosition; }
    bool IsRepairPopupOpen() const { return isRepairPopupOpen; }
    void SetIsRepairPopupOpen(bool open) override { isRepairPopupOpen = open; }
    bool IsMainButtonOpen() const { return isMainButtonOpen; }
    bool IsCheckListOpen() const { return isCheckListopen; }
    /// The task checklist; empty on a HUD without one.
    Ref<::QuestsPopup> QuestsPopup() const { return questsPopup; }
    /// Shows or hides the checklist, which stays hidden until the first-run tutorial is over.
    void ShowChecklist(bool shown) override;

    /// While it is on, payments that are drawn by chance are doubled.
    bool DoublePaymentOn() const override { return DoublePaymentOnGuid.Value(); }
    void SetDoublePaymentOn(bool on) { DoublePaymentOnGuid.SetValue(on); }

    bool HasAlerts() const override { return static_cast<bool>(alerts); }
    void ToggleAlert(HudAlert alert, bool value) override;
    void StartAlertsRoutine() override;
    bool HasAdButton() const override { return static_cast<bool>(adButton); }
    void HideAdButton() override;
    void SetAdWatched(bool watched) override;
    Event<>* AdCompleted() override;
    void ShowWaitingAdButton() override;

    /// The lock of the whole HUD. Unlocking outside the kitchen and the tutorial brings back the room's arrows.
    void EnableInteraction(bool status);
    /// Opens the popup, and keeps the HUD locked until it is accepted or closed. Nothing happens without a popup.
    void PopUpInteraction(Ref<ModalWithClosePopup> popup);
    /// Empty, and the HUD stays unlocked, when there is no popup of that name.
    Ref<ModalWithClosePopup> CallModalPopupWithName(std::string_view popupName);
    void ShowPopupToConvertCurrency();
    /// The side-room popup, for the room that the camera shows.
    void ShowRepairPopup();
    void ShowShopAlert(bool value);
    /// For a purchase that lacks money when there is no cash to exchange: the shop, presented over whatever is open.
    /// Empty when there is no shop.
    Ref<ModalWithClosePopup> ShowShopPopupWhenMissingCurrency();
    /// For a purchase short of coins: the exchange when the player holds cash to change, else the shop.
    void OfferMissingCoins();

    void ToggleMenu();
    /// The main button's tap; a second one within `kMainButtonLockSeconds` is ignored.
    void OnClickMainButton();
    void CloseMenuIfOpened() override;
    /// Without any animation.
    void SetMainButtonState(bool value) { isMainButtonOpen = value; }
    void OnClickChecklistButton();

    // The menu's entries. All but the employees' wait for the end of the tutorial, or for its last block.
    void OnClickEmployeesButton();
    void OnClickCustomersButton();
    void OnClickIngredientsButton();
    void OnClickRecipesButton();
    void OnClickSettingsButton();
    void OnClickCrossPromoButton();
    /// Closes the menu whether or not the map may open.
    void OnClickMap();
    /// The shop. With its badge on, the shop scrolls to the daily reward.
    void OnClickCurrencyButton();
    void OnClickCameraButton();
    void OnClickPromoteButton();
    void ShowOfferWall();
    /// Holds the map button back while a toast says that the next restaurant is coming.
    Routine ShowMapInfo();

    void HideArrows(CameraPoints side) override;
    /// Does nothing in the kitchen, during the tutorial, or while restaurant 2 waits for its kitchen's lesson.
    void ShowArrows(CameraPoints side);
    /// Those that lead out of the room that the camera shows.
    void ShowCurrentArrows() override { ShowArrowsOf(cameraPosition); }
    void ShowArrowsOf(CameraPoints room);
    /// With no checks at all; `None` and the other values show both.
    Routine ShowArrow(CameraPoints side, float delay);
    void OnClickLeftArrow() { OnClickArrow(CameraPoints::Left); }
    void OnClickRightArrow() { OnClickArrow(CameraPoints::Right); }
    /// Offers a locked room's unlock as the camera gets there.
    void GoToSideRoom(CameraPoints side);
    /// Closes the side-room popup, if it is open, without a second camera move.
    void GoToMainRoom() override;
    /// The camera in the dining room at once, whatever move it was making, as for the kitchen, which stands there.
    void PutCameraInMainRoom() override;

    /// Plays the decoration transition's `trigger`, and hides or brings back the arrows around it.
    void CallParameter(std::string_view trigger) override;
    /// Hides the dining room's controls for the kitchen, or brings them back.
    void ToggleForCooking(bool status) override;
    /// Brings back the currency bar a little later.
    void ShowCurrencyUI() override;
    /// Offers the wave ad. It waits for the kitchen to close, and for decoration mode, which asks again as it ends.
    void ShowAdButton();
    Routine ShowAdButtonRoutine();
    /// The ad button was wanted while decoration mode or the kitchen held it back.
    bool canShowAdButton = false;

    void CheckContent(ContentCheck& check) override;
    /// The switch that shows a restaurant's arrow to its second room at launch, "Restaurants:R1_SecondRoomEnabled".
    static std::string SecondRoomVariable(int restaurant);

private:
    static bool MenuGateIsOpen();
    /// Not during the first run, nor while the kitchen is open or a story holds the room, nor in restaurant 2 until
    /// its kitchen is taught.
    bool ArrowsMayShow() const;
    void FollowTheRoom();
    void ShowDiningRoomControls(bool shown);

    void OnClickArrow(CameraPoints side);
    void SetArrowsActive(CameraPoints side, bool active);
    void StartShowArrow(CameraPoints side, float delay);
    Routine ResetMainButton();
    Routine ManageArrows(std::string trigger);
    Routine ShowCurrencyAfterDelay();
    Routine ShowAfterCooking();
    void ToggleAdButtonsForCooking(bool status);

    CameraPoints cameraPosition = CameraPoints::Center;
    bool isMainButtonOpen = false;
    bool isCheckListopen = false;
    bool isRepairPopupOpen = false;
    bool canTapMain = true;
    Ref<Animator> mainButtonAnimator;
    Ref<Animator> checkListAnimator;
    Ref<Image> mainButtonViewport;
    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> decorTransition;
    Ref<Animator> basicTransition;
    Ref<CurrencyController> currencyController;
    Ref<::Promote> promote;
    Ref<DecorationMenu> decoration;
    Ref<GameObject> offerwallButton;
    Ref<::AdButton> adButton;
    Ref<SpeedCookingButton> speedCookingButton;
    Ref<::DoublePaymentButton> doublePaymentButton;
    /// The ad buttons that stood on the screen as the kitchen opened, to come back as it closes.
    std::vector<Ref<GameObject>> adButtonsBeforeCooking;
    bool waitingToShowAdButton = false;
    /// The loaded scene is a story's, which holds the room: no guest comes until the room is back.
    bool roomTakenOver = false;
    Ref<PopupInfoController> infoPopup;
    Ref<GameObject> leftArrow;
    Ref<GameObject> rightArrow;
    Ref<GameObject> shopAlert;
    /// Whether the shop has news; the badge shows it while the currency bar that it sits on is out.
    bool shopAlertOn = false;
    float cameraMovementTime = 0;
    Ref<MainHudAlertsController> alerts;
    Ref<::QuestsPopup> questsPopup;
    Ref<PopupRepairManager> popupRepair;
    Ref<::MapManager> mapManager;
    Ref<Button> mapButton;
    Ref<GameObject> safeArea;
    PersistentVariable<bool> DoublePaymentOnGuid;

    RoutineHandle arrowsDue;
};
