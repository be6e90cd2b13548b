/*
 * Runs the main HUD: the menu and checklist, the popups they open, the room arrows, the ad buttons
 * and the shop alert. Button actions and HUD requests arrive here, and most popups go through one
 * helper that locks the HUD until they are dismissed. Cooking, or a scene that takes the room
 * over, hides the dining room controls as a group and later restores them. Arrow showings share a
 * single pending routine, so a newer one replaces an older one and hiding both sides cancels it.
 * Flags hold what is open, what is locked and which requests still wait.
 */
#include "meta/hud/MainHudController.h"

#include "core/hub/Marrow.h"
#include "economy/currency/CurrencyController.h"
#include "economy/currency/CurrencyConverterController.h"
#include "economy/rating/RatingManager.h"
#include "economy/rating/RatingUI.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ContentName.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "meta/hud/MainHudAlertsController.h"
#include "meta/map/MapManager.h"
#include "meta/shop/AdButton.h"
#include "meta/shop/DoublePaymentButton.h"
#include "meta/shop/KelpnookShopController.h"
#include "meta/tasks/QuestsPopup.h"
#include "narrative/scenes/NSceneManager.h"
#include "narrative/scenes/SceneControllerRuntimeData.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/promote/Promote.h"
#include "restaurant/speed/SpeedCookingButton.h"
#include "save/SaveManager.h"
#include "services/ads/ToolAdsManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/repair/PopupRepairManager.h"
#include "staff/repair/SideRoomController.h"
#include "tutorial/KNTutorialManager.h"
#include "ui/audio/Sounds.h"
#include "ui/audio/ToolAudioManager.h"
#include "ui/hud/HudRequests.h"
#include "ui/popups/ModalPopup.h"
#include "ui/popups/PopupInfoController.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

using AlertType = MainHudAlertsController::AlertType;

constexpr std::string_view kEnter = "Enter";
constexpr std::string_view kExit = "Exit";

const ContentName kSettingsPopup{"popup", "SettingsPopup"};
const ContentName kMapComingUp{"string", "NewRestaurant_ComingUp"};
// Popups that come with the features behind the menu. Their entries stay hidden until the templates exist.
constexpr std::string_view kEmployeesPopup = "Menu_EmployeeFull";
constexpr std::string_view kCustomersPopup = "Menu_NEWClient";
constexpr std::string_view kIngredientsPopup = "Menu_NEWIngredient";
constexpr std::string_view kRecipesPopup = "Menu_Recipes";
constexpr std::string_view kCrossPromoPopup = "CrossPromoPopup";
constexpr std::string_view kMapPopup = "Menu_Map";
constexpr std::string_view kExchangePopup = "PopUp_BillExchanges";
constexpr std::string_view kShopPopup = "Menu_Shop";
constexpr std::string_view kRepairPopup = "Popup_Repair";

}  // namespace

// The code below uses the required fields without a null test. Those left optional are tested
// before use, so a HUD without, say, a checklist or an ad button still works.
void MainHudController::Describe(Schema<MainHudController>& s) {
    using Self = MainHudController;
    s.Field("mainButtonAnimator", &Self::mainButtonAnimator).Required();
    s.Field("checkListAnimator", &Self::checkListAnimator);
    s.Field("mainButtonViewport", &Self::mainButtonViewport).Required();
    s.Field("decorTransition", &Self::decorTransition);
    s.Field("basicTransition", &Self::basicTransition);
    s.Field("currencyController", &Self::currencyController).Required();
    s.Field("promote", &Self::promote).Required();
    s.Field("offerwallButton", &Self::offerwallButton);
    s.Field("decoration", &Self::decoration);
    s.Field("infoPopup", &Self::infoPopup).Required();
    s.Field("leftArrow", &Self::leftArrow).Required();
    s.Field("rightArrow", &Self::rightArrow).Required();
    s.Field("shopAlert", &Self::shopAlert);
    s.Field("adButton", &Self::adButton);
    s.Field("speedCookingButton", &Self::speedCookingButton);
    s.Field("doublePaymentButton", &Self::doublePaymentButton);
    s.Field("cameraMovementTime", &Self::cameraMovementTime).Required();
    s.Field("alerts", &Self::alerts).Required();
    s.Field("questsPopup", &Self::questsPopup);
    s.Field("mapManager", &Self::mapManager);
    s.Field("mapButton", &Self::mapButton);
    s.Field("safeArea", &Self::safeArea).Required();
    s.Field("DoublePaymentOnGuid", &Self::DoublePaymentOnGuid).Required();
    s.Action("OnClickMainButton", &Self::OnClickMainButton);
    s.Action("OnClickChecklistButton", &Self::OnClickChecklistButton);
    s.Action("OnClickEmployeesButton", &Self::OnClickEmployeesButton);
    s.Action("OnClickCustomersButton", &Self::OnClickCustomersButton);
    s.Action("OnClickIngredientsButton", &Self::OnClickIngredientsButton);
    s.Action("OnClickRecipesButton", &Self::OnClickRecipesButton);
    s.Action("OnClickSettingsButton", &Self::OnClickSettingsButton);
    s.Action("OnClickCrossPromoButton", &Self::OnClickCrossPromoButton);
    s.Action("OnClickMap", &Self::OnClickMap);
    s.Action("OnClickCurrencyButton", &Self::OnClickCurrencyButton);
    s.Action("OnClickCameraButton", &Self::OnClickCameraButton);
    s.Action("OnClickPromoteButton", &Self::OnClickPromoteButton);
    s.Action("ShowOfferWall", &Self::ShowOfferWall);
    s.Action("OnClickLeftArrow", &Self::OnClickLeftArrow);
    s.Action("OnClickRightArrow", &Self::OnClickRightArrow);
    s.Action("CallParameter", &Self::CallParameter);
    s.Action("ShowCurrencyUI", &Self::ShowCurrencyUI);
}

// Lets the content check report an animator that lacks the triggers set by name in the code below.
void MainHudController::CheckContent(ContentCheck& check) {
    mainButtonAnimator->ExpectParameters(check, {kEnter, kExit});
    if (checkListAnimator) checkListAnimator->ExpectParameters(check, {kEnter, kExit});
    if (decorTransition) decorTransition->ExpectParameters(check, {kEnter, kExit});
}

// Builds the save key for a restaurant's second room: restaurant 2 gives
// "Restaurants:R2_SecondRoomEnabled".
std::string MainHudController::SecondRoomVariable(int restaurant) {
    return fmt::format("Restaurants:R{}_SecondRoomEnabled", restaurant);
}

void MainHudController::OnCreate() {
    ShowShopAlert(false);
    cameraPosition = CameraPoints::Center;
    canvasGroup = GetComponent<CanvasGroup>();
    leftArrow->SetParent(safeArea, false);
    rightArrow->SetParent(safeArea, false);
    // The arrows are drawn showing: a launch where they may not show hides them.
    if (!ArrowsMayShow()) HideArrows(CameraPoints::All);
    if (SaveManager::GetPersistentVariable(SecondRoomVariable(NSceneManager::LastLoadedSceneId()), false))
        StartShowArrow(CameraPoints::Left, cameraMovementTime);

    CameraMovementController& camera = *KNGameManager::CameraMovement();
    // The start of a camera move clears both arrows and any showing still due. Arrival in a room
    // then brings out the arrows that lead away from it.
    camera.OnMoveStarted.Add(this, [this] { HideArrows(CameraPoints::All); });
    camera.OnRoomReached.Add(this, &MainHudController::ShowArrowsOf);
    currencyController->OnTapped.Add(this, &MainHudController::OnClickCurrencyButton);
    ListenWhileAlive(*HudRequests::OnEnableInteraction, &MainHudController::EnableInteraction);
    ListenWhileAlive(*HudRequests::OnOfferMissingCoins, &MainHudController::OfferMissingCoins);
    ListenWhileAlive(*HudRequests::OnShowShopWhenMissingCurrency, [this] { ShowShopPopupWhenMissingCurrency(); });
    ListenWhileAlive(*HudRequests::OnShowPopupToConvertCurrency, &MainHudController::ShowPopupToConvertCurrency);
    ListenWhileAlive(*HudRequests::OnCrossPromo, &MainHudController::OnClickCrossPromoButton);
    ListenWhileAlive(*HudRequests::OnShowAdButton, &MainHudController::ShowAdButton);
    ListenWhileAlive(*HudRequests::OnCallParameter, [this](const std::string& trigger) { CallParameter(trigger); });
    ListenWhileAlive(*NSceneManager::OnSceneLoadEnd, &MainHudController::FollowTheRoom);
}

void MainHudController::OnStart() {
    // The restaurant may have been loaded before the HUD heard of it.
    if (NSceneManager::CurrentScene()) FollowTheRoom();
}

// Acts only when the taken-over state changes, so another scene load in the same state does not
// repeat the switching.
void MainHudController::FollowTheRoom() {
    const bool takenOver = bool(NSceneController::RuntimeData::OverwrittenWaitActivity::ActivityData());
    if (takenOver == roomTakenOver) return;
    // Must be set before the controls are switched, because `ArrowsMayShow` reads it while they
    // come back.
    roomTakenOver = takenOver;
    ShowDiningRoomControls(!takenOver);
    const Ref<RatingManager> rating = KNGameManager::Rating();
    if (rating && rating->MainRatingUI()) rating->MainRatingUI()->Owner().SetActive(!takenOver);
    if (takenOver) infoPopup->HidePopup();
}

// Closes whatever the HUD has open on Escape. Both flags are false after that, so holding the key
// down does not open anything again on the next tick.
void MainHudController::Tick() {
    Input& input = Service<Input>();
    if (!input.KeyHeld(Key::Escape) || (!isCheckListopen && !isMainButtonOpen)) return;
    if (isCheckListopen) OnClickChecklistButton();
    // Calls the toggle directly and so goes past the tap lock: Escape closes the menu even just
    // after a tap on the main button.
    if (isMainButtonOpen) ToggleMenu();
    // Over the bare restaurant the press only closed what was open here, and is no wish to leave the game.
    if (!Marrow::PopUp()->IsAnyPopupOpen()) input.ConsumeKey(Key::Escape);
}

// Switching interaction off leaves the arrows as they are, and switching it on asks for the arrows
// of the current room again.
void MainHudController::EnableInteraction(bool status) {
    canvasGroup->interactable = status;
    Log::Info("Enable arrows interaction {}", status ? "True" : "False");
    if (status) ShowCurrentArrows();
}

void MainHudController::PopUpInteraction(Ref<ModalWithClosePopup> popup) {
    // Leaving before the lock matters: without a popup there would be no accept or close to unlock
    // the HUD again.
    if (!popup) return;
    EnableInteraction(false);
    const auto dismiss = [this] {
        EnableInteraction(true);
        Marrow::PopUp()->PopNavigationItem();
    };
    // Accept and close do the same, so either way out unlocks the HUD and takes the popup off the
    // navigation stack. A popup that replaces these callbacks must do both itself.
    popup->SetOnAccept({this, dismiss});
    popup->SetonClose({this, dismiss});
    Marrow::PopUp()->PushNavigationItem(popup);
}

// Returns null when there is no such popup, and the HUD then stays unlocked. Callers use the
// result to tell whether anything opened.
Ref<ModalWithClosePopup> MainHudController::CallModalPopupWithName(std::string_view popupName) {
    const auto popup = Marrow::PopUp()->GetPopup<ModalWithClosePopup>(popupName);
    PopUpInteraction(popup);
    return popup;
}

void MainHudController::ShowPopupToConvertCurrency() {
    CallModalPopupWithName(kExchangePopup);
}

void MainHudController::ShowRepairPopup() {
    // Kept in a field so that `GoToMainRoom` can close this popup when the player goes back.
    popupRepair = Marrow::PopUp()->GetPopup<PopupRepairManager>(kRepairPopup);
    PopUpInteraction(popupRepair);
}

void MainHudController::ShowShopAlert(bool value) {
    // The wish is kept apart from what is seen. Raised while the currency bar is hidden, the badge
    // stays off but the flag is true, and `ShowDiningRoomControls` passes the flag in again once
    // the bar is back.
    shopAlertOn = value;
    if (shopAlert) shopAlert->SetActive(value && currencyController && currencyController->Owner().ActiveSelf());
}

// Presents the shop without locking the HUD, unlike the popups opened through
// `CallModalPopupWithName`. What is presented here must be taken off with
// `PopPresentedNavigationItem`, which is why both callbacks point there.
Ref<ModalWithClosePopup> MainHudController::ShowShopPopupWhenMissingCurrency() {
    PopupNavigationController& stack = *Marrow::PopUp();
    const auto shop = stack.GetPopup<ModalWithClosePopup>(kShopPopup);
    if (!shop) return nullptr;
    ShowShopAlert(false);
    const Callback<> pop{&stack, &PopupNavigationController::PopPresentedNavigationItem};
    shop->SetOnAccept(pop);
    shop->SetonClose(pop);
    stack.PresentNavigationItem(shop);
    return shop;
}

// Flips the menu and everything that follows its state. While it is open the viewport takes taps,
// the main button's badge is off and the checklist is hidden; closing it brings the checklist
// back.
void MainHudController::ToggleMenu() {
    isMainButtonOpen = !isMainButtonOpen;
    mainButtonViewport->raycastTarget = isMainButtonOpen;
    if (isMainButtonOpen) alerts->ToggleAlert(AlertType::Menu, false);
    Sounds::Play(isMainButtonOpen ? Sounds::kMenuOpen : Sounds::kMenuClose);
    if (!mainButtonAnimator) return;
    mainButtonAnimator->SetTrigger(isMainButtonOpen ? kEnter : kExit);
    ShowChecklist(!isMainButtonOpen);
}

void MainHudController::OnClickMainButton() {
    // Further taps are dropped until `ResetMainButton` lifts the lock, so a quick double tap opens
    // the menu once instead of opening and closing it.
    if (!canTapMain) return;
    canTapMain = false;
    ToggleMenu();
    KNTutorialManager::CallHideHandEvent();
    StartRoutine(ResetMainButton());
}

Routine MainHudController::ResetMainButton() {
    co_await RealSeconds{kMainButtonLockSeconds};
    canTapMain = true;
}

void MainHudController::CloseMenuIfOpened() {
    if (isMainButtonOpen) ToggleMenu();
}

void MainHudController::OnClickChecklistButton() {
    // The flag flips even when there is no animator, in which case nothing else happens.
    isCheckListopen = !isCheckListopen;
    if (!checkListAnimator) return;
    if (questsPopup) {
        questsPopup->SetOpened(isCheckListopen);
        if (isCheckListopen) questsPopup->StartPopup();
    }
    Sounds::Play(isCheckListopen ? Sounds::kMenuOpen : Sounds::kMenuClose);
    checkListAnimator->SetTrigger(isCheckListopen ? kEnter : kExit);
}

void MainHudController::ShowChecklist(bool shown) {
    if (!questsPopup || !KNTutorialManager::isTutorialFinished()) return;
    // An open checklist is closed before its object goes off, so that the flag and the animator
    // agree that it is closed when it is shown again.
    if (!shown && isCheckListopen) OnClickChecklistButton();
    questsPopup->Owner().SetActive(shown);
}

// An idle block counts as open, so the gated menu entries also work during that part of the
// tutorial.
bool MainHudController::MenuGateIsOpen() {
    return KNTutorialManager::isTutorialFinished() || KNTutorialManager::IsIdleBlockActive();
}

void MainHudController::OnClickEmployeesButton() {
    // This entry does not ask `MenuGateIsOpen` as the others do, because the tutorial may be
    // guiding the player to it, as the next step allows for.
    alerts->ToggleAlert(AlertType::Outfit, false);
    if (KNTutorialManager::IsGuiding()) {
        KNTutorialManager::CallHideHandEvent();
        if (const Ref<KNTutorialManager> tutorial = KNTutorialManager::Instance()) tutorial->ToggleRatingBar(true);
    }
    // The staff popup brings the counter back as it closes. Without the popup there is nothing to make room for.
    const Ref<RatingManager> rating = KNGameManager::Rating();
    if (CallModalPopupWithName(kEmployeesPopup) && rating && rating->MainRatingUI())
        rating->MainRatingUI()->Owner().SetActive(false);
}

void MainHudController::OnClickCustomersButton() {
    if (!MenuGateIsOpen()) return;
    alerts->ToggleAlert(AlertType::Client, false);
    CallModalPopupWithName(kCustomersPopup);
}

void MainHudController::OnClickIngredientsButton() {
    if (!MenuGateIsOpen()) return;
    alerts->ToggleAlert(AlertType::Ingredient, false);
    CallModalPopupWithName(kIngredientsPopup);
}

void MainHudController::OnClickRecipesButton() {
    if (!MenuGateIsOpen()) return;
    alerts->ToggleAlert(AlertType::Recipe, false);
    CallModalPopupWithName(kRecipesPopup);
}

void MainHudController::OnClickSettingsButton() {
    if (MenuGateIsOpen()) CallModalPopupWithName(kSettingsPopup);
}

void MainHudController::OnClickCrossPromoButton() {
    if (MenuGateIsOpen()) CallModalPopupWithName(kCrossPromoPopup);
}

void MainHudController::OnClickMap() {
    Log::Info(" - OnClickMap");
    // The menu is toggled before the gate is asked, so a press made from the open menu closes it
    // even when the map may not open yet.
    ToggleMenu();
    if (MenuGateIsOpen()) CallModalPopupWithName(kMapPopup);
}

// Offers the exchange when the converter's cash check passes, and otherwise the shop. Without a
// converter it is also the shop.
void MainHudController::OfferMissingCoins() {
    const Ref<CurrencyConverterController> converter = KNGameManager::CurrencyConverter();
    if (converter && converter->CheckCash()) {
        ShowPopupToConvertCurrency();
    } else {
        ShowShopPopupWhenMissingCurrency();
    }
}

void MainHudController::OnClickCurrencyButton() {
    if (!MenuGateIsOpen()) return;
    // Read before the popup opens, since the decision below depends on how the alert stood when
    // the button was pressed. If the popup does not open, the alert stays on.
    const bool alertWasOn = shopAlertOn;
    const Ref<ModalWithClosePopup> popup = CallModalPopupWithName(kShopPopup);
    if (!popup || !alertWasOn) return;
    ShowShopAlert(false);
    if (const auto shop = popup.As<KelpnookShopController>()) shop->FocusDailyReward();
}

void MainHudController::OnClickCameraButton() {
    Log::Info("Camera");
}

void MainHudController::OnClickPromoteButton() {
    promote->PromotePressed();
}

void MainHudController::ShowOfferWall() {
    if (const Ref<ToolAdsManager> ads = Marrow::Ads()) ads->ShowOfferwall();
}

Routine MainHudController::ShowMapInfo() {
    // The button stays disabled for as long as the message shows, so taps cannot start a second
    // message over the first.
    if (mapButton) mapButton->SetInteractable(false);
    infoPopup->ShowFor(kMapComingUp, kMapInfoSeconds);
    co_await RealSeconds{kMapInfoSeconds};
    if (mapButton) mapButton->SetInteractable(true);
}

void MainHudController::HideArrows(CameraPoints side) {
    // A showing that is still due would bring them back over a popup or the kitchen.
    if (side == CameraPoints::All) arrowsDue.Stop();
    if (side == CameraPoints::Left || side == CameraPoints::Right || side == CameraPoints::All)
        SetArrowsActive(side, false);
}

// The common gate for showing arrows: the tutorial is finished, the kitchen is closed, no scene
// has taken the room over, and the chosen restaurant is not waiting for its own kitchen tutorial.
bool MainHudController::ArrowsMayShow() const {
    if (!KNTutorialManager::isTutorialFinished() || KNGameManager::KitchenIsOpen() || roomTakenOver) return false;
    // The restaurant chosen, which a trip on the map asks about before it has been loaded.
    const Ref<KNGameManager> game = KNGameManager::Instance();
    return !game || !KNTutorialManager::AwaitsR2KitchenTutorial(game->CurrentRestaurant());
}

void MainHudController::ShowArrows(CameraPoints side) {
    if (ArrowsMayShow()) StartShowArrow(side, 0);
}

// Shows the way out of a room: from the centre both arrows, from the left room only the right one,
// and from the right room only the left one.
void MainHudController::ShowArrowsOf(CameraPoints room) {
    if (room == CameraPoints::Center) ShowArrows(CameraPoints::All);
    if (room == CameraPoints::Left) ShowArrows(CameraPoints::Right);
    if (room == CameraPoints::Right) ShowArrows(CameraPoints::Left);
}

// Stops the showing that is still due before starting another. Two requests in a row therefore
// leave only the later side and delay in force. The gate is not asked here; `ShowArrows` does
// that.
void MainHudController::StartShowArrow(CameraPoints side, float delay) {
    arrowsDue.Stop();
    arrowsDue = StartRoutine(ShowArrow(side, delay));
}

Routine MainHudController::ShowArrow(CameraPoints side, float delay) {
    Log::Info("{} - ShowArrow, arrow: {}", Owner().Name(), EnumName(side));
    co_await RealSeconds{delay};
    // Any value other than left, right or all, such as `Center`, is taken as both arrows.
    if (side != CameraPoints::Left && side != CameraPoints::Right && side != CameraPoints::All) {
        Log::Info("{} - ShowArrow, arrow: default", Owner().Name());
        side = CameraPoints::All;
    }
    SetArrowsActive(side, true);
}

void MainHudController::SetArrowsActive(CameraPoints side, bool active) {
    if (side == CameraPoints::Left || side == CameraPoints::All) leftArrow->SetActive(active);
    if (side == CameraPoints::Right || side == CameraPoints::All) rightArrow->SetActive(active);
}

void MainHudController::OnClickArrow(CameraPoints side) {
    // The arrows' sound alone goes through this older call by name, and logs its own complaint.
    if (const Ref<ToolAudioManager> audio = Marrow::AudioManager()) {
        audio->PlaySFXByName(ACollectionType::SFX, Sounds::kNoIngredient);
    }
    // From the centre an arrow leads to its side. From a side room either arrow leads back,
    // whichever was pressed.
    if (cameraPosition == CameraPoints::Center) {
        GoToSideRoom(side);
        // Asked for after the camera move, because the start of a move hides the arrows and
        // cancels a showing that is due. Going left brings out the right arrow, the way back.
        StartShowArrow(side == CameraPoints::Left ? CameraPoints::Right : CameraPoints::Left, cameraMovementTime);
    } else {
        GoToMainRoom();
        StartShowArrow(CameraPoints::All, cameraMovementTime);
    }
}

void MainHudController::GoToSideRoom(CameraPoints side) {
    cameraPosition = side;
    KNGameManager::CameraMovement()->ChangeCamerasPosition(side, cameraMovementTime);
    const Ref<SideRoomController> rooms = KNGameManager::SideRoom();
    // A locked room can still be visited: the camera is sent there and the repair popup is opened
    // over it without waiting for arrival.
    if (rooms && rooms->IsLocked(NSceneManager::LastLoadedSceneId(), side)) ShowRepairPopup();
}

void MainHudController::ToggleAlert(HudAlert alert, bool value) {
    if (alerts) alerts->ToggleAlert(alert, value);
}

void MainHudController::StartAlertsRoutine() {
    // Started on the alerts object rather than on this one, so the routine ends with the badges it
    // lights.
    if (alerts) alerts->StartRoutine(alerts->SetAlertsRoutine());
}

void MainHudController::HideAdButton() {
    if (adButton) adButton->Hide();
}

void MainHudController::SetAdWatched(bool watched) {
    if (adButton) adButton->SetAdWatched(watched);
}

// Null when the HUD has no ad button, so callers must test it before they subscribe.
Event<>* MainHudController::AdCompleted() {
    return adButton ? &adButton->OnAdComplete : nullptr;
}

// Picks up a request that `ShowAdButton` had to put off. The flag is cleared at once so that a
// second call cannot start another routine; when the delay ends, `ShowAdButton` sets it again and
// judges the situation afresh.
void MainHudController::ShowWaitingAdButton() {
    if (!canShowAdButton) return;
    StartRoutine(ShowAdButtonRoutine());
    canShowAdButton = false;
}

void MainHudController::GoToMainRoom() {
    Log::Info("{} - GoToMainRoom", Owner().Name());
    if (std::exchange(isRepairPopupOpen, false) && popupRepair) {
        popupRepair->SetReturnToMainRoom(false);
        popupRepair->ClosePopup();
    }
    cameraPosition = CameraPoints::Center;
    KNGameManager::CameraMovement()->ChangeCamerasPosition(cameraPosition, cameraMovementTime);
    if (const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks(); unlocks && unlocks->charactersToUnlock()) {
        unlocks->charactersToUnlock()->UnlockSavedCharacter();
    }
}

// Puts the camera back at once, with no travel. It neither closes the repair popup nor unlocks a
// saved character, as `GoToMainRoom` does.
void MainHudController::PutCameraInMainRoom() {
    cameraPosition = CameraPoints::Center;
    KNGameManager::CameraMovement()->ChangeCameraPositionInstant(cameraPosition);
}

void MainHudController::CallParameter(std::string_view trigger) {
    if (!decorTransition) {
        Log::Fault("{} has no decoration transition for {}", Owner().Name(), trigger);
        return;
    }
    decorTransition->Owner().SetActive(true);
    decorTransition->SetTrigger(trigger);
    // The trigger is copied into a string because the routine goes on after this call returns,
    // when the view's text may be gone.
    StartRoutine(ManageArrows(std::string(trigger)));
}

// Entering decoration hides the arrows at the end of the frame. Any other trigger counts as
// leaving, and the arrows come back after a pause.
Routine MainHudController::ManageArrows(std::string trigger) {
    co_await EndOfFrame{};
    if (trigger == kEnter) {
        HideArrows(CameraPoints::All);
        Log::Info("HideArrows");
        co_return;
    }
    co_await RealSeconds{kArrowsAfterDecorSeconds};
    ShowCurrentArrows();
    Log::Info("ShowArrows");
}

// `status` is true when the dining room controls should show, so cooking begins with false and
// ends with true.
void MainHudController::ToggleForCooking(bool status) {
    ShowDiningRoomControls(status);
}

void MainHudController::ShowDiningRoomControls(bool status) {
    mainButtonAnimator->Owner().SetActive(status);
    currencyController->Owner().SetActive(status);
    // Repeats the stored wish now that the currency bar has changed, as the badge shows only while
    // the bar is active. It must come after the bar is switched.
    ShowShopAlert(shopAlertOn);
    promote->Owner().SetActive(status);
    ToggleAdButtonsForCooking(status);
    if (decoration) decoration->DecorationButton()->Owner().SetActive(status);
    // Through the gate, so that a visit to the kitchen during the tutorial does not bring them out.
    HideArrows(CameraPoints::All);
    if (status) ShowCurrentArrows();
    ShowChecklist(status);
}

// Hiding remembers which ad buttons were on, and showing brings back just those. With only the
// speed button on, one entry is stored and one returns. A second hide in a row finds them already
// off and adds nothing, so the list keeps its entries.
void MainHudController::ToggleAdButtonsForCooking(bool status) {
    if (status) {
        // Only those that stood there come back: the kitchen is no reason to offer a video.
        for (const Ref<GameObject>& button : std::exchange(adButtonsBeforeCooking, {})) {
            if (button) button->SetActive(true);
        }
        return;
    }
    for (const Ref<GameObject> button : {speedCookingButton ? speedCookingButton->AdButton() : nullptr,
                                         doublePaymentButton ? doublePaymentButton->AdButton() : nullptr,
                                         adButton ? Ref<GameObject>(&adButton->Owner()) : nullptr}) {
        if (!button || !button->ActiveSelf()) continue;
        adButtonsBeforeCooking.push_back(button);
        button->SetActive(false);
    }
}

void MainHudController::ShowAdButton() {
    // The request is noted first and cleared only once the button has been tried. In decoration
    // mode it stays noted for `ShowWaitingAdButton`; with the kitchen open a routine waits
    // instead, and the second flag keeps that to one routine however many requests come.
    canShowAdButton = true;
    if (IsDecorationModeOn()) return;
    if (KNGameManager::KitchenIsOpen()) {
        if (!waitingToShowAdButton) StartRoutine(ShowAfterCooking());
        return;
    }
    if (adButton) adButton->ShowIfPossible();
    canShowAdButton = false;
}

Routine MainHudController::ShowAfterCooking() {
    waitingToShowAdButton = true;
    while (KNGameManager::KitchenIsOpen()) co_await NextFrame{};
    // Lowered before the request is repeated, so that a later request made in the kitchen can
    // start a wait of its own.
    waitingToShowAdButton = false;
    ShowAdButton();
}

Routine MainHudController::ShowAdButtonRoutine() {
    co_await RealSeconds{kCurrencyBarDelaySeconds};
    ShowAdButton();
}

bool MainHudController::IsDecorationModeOn() const {
    return decoration && decoration->isDecorationModeOn;
}

void MainHudController::ShowCurrencyUI() {
    StartRoutine(ShowCurrencyAfterDelay());
}

Routine MainHudController::ShowCurrencyAfterDelay() {
    co_await RealSeconds{kCurrencyBarDelaySeconds};
    // The tutorial is looked up after the delay, so if it is gone by then nothing happens.
    if (const Ref<KNTutorialManager> tutorial = KNTutorialManager::Instance()) tutorial->ShowCurrencyUI();
}
