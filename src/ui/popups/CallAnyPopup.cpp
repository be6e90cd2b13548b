/*
 * Finds a popup by name, gives both its buttons a callback that pops the stack, and pushes it.
 */
#include "ui/popups/CallAnyPopup.h"

#include "core/hub/Marrow.h"
#include "engine/assets/ContentName.h"
#include "ui/popups/ModalPopup.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

const ContentName kBasicPopup{"popup", "BasicPopup"};

void PushModal(std::string_view name) {
    const Ref<PopupNavigationController> stack = Marrow::PopUp();
    const Ref<ModalWithClosePopup> popup = stack->GetPopup<ModalWithClosePopup>(name);
    // A name that yields no `ModalWithClosePopup` ends here, and the stack stays as it was.
    if (!popup) return;
    // Both are set on each push, since a reused popup still holds the callbacks of its last use.
    popup->SetOnAccept(stack->PopCallback());
    popup->SetonClose(stack->PopCallback());
    stack->PushNavigationItem(popup);
}

}  // namespace

void CallAnyPopup::Describe(Schema<CallAnyPopup>& s) {
    s.Action("ShowPopup", &CallAnyPopup::ShowPopup);
}

void CallAnyPopup::ShowPopup(std::string_view popupName) {
    PushModal(popupName);
}

void CallBasicPopup::Describe(Schema<CallBasicPopup>& s) {
    s.Action("ShowBasicPopup", &CallBasicPopup::ShowBasicPopup);
}

void CallBasicPopup::ShowBasicPopup() {
    PushModal(kBasicPopup);
}
