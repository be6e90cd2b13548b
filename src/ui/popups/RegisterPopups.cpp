/*
 * Registers the types of the popups and the screen transitions, and has a popup's name tested by
 * whether its template loads.
 */
#include "ui/popups/RegisterPopups.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Registry.h"
#include "ui/popups/CallAnyPopup.h"
#include "ui/popups/CurtainObject.h"
#include "ui/popups/ModalPopup.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/popups/PopupInfoController.h"
#include "ui/popups/PopupNavigationController.h"
#include "ui/transitions/CameraFade.h"
#include "ui/transitions/TransitionController.h"
#include "ui/transitions/TransitionMaterial.h"

namespace {

// A name counts when a NavigationItem loads from "Popups/", the folder of the templates that
// PopupNavigationController looks up by name: "Thanks" stands for "Popups/Thanks".
bool IsPopupTemplate(std::string_view name) {
    return static_cast<bool>(Assets().Load<NavigationItem>(fmt::format("Popups/{}", name)));
}

}  // namespace

void RegisterPopups(Registry& registry) {
    registry.Add<PopupNavigationController, AlertPopup, ConfirmationPopup, NotificationPopup, CurtainObject, ModalPopup,
                 ModalWithClosePopup, CallAnyPopup, CallBasicPopup>();
    registry.Add<PopupInfoController>();
    registry.Add<TransitionController, TransitionMaterial, CameraFade>();
    registry.AddNameKind("popup", {IsPopupTemplate, {}});
}
