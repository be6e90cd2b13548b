/*
 * Unlocks the HUD, if there is one, before the base class closes the popup.
 */
#include "meta/hud/PopupSettingsManager.h"

#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"

void PopupSettingsManager::Close() {
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->EnableInteraction(true);
    ModalWithClosePopup::Close();
}
