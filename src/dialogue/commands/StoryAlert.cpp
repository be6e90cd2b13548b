/*
 * Shows a notification from the popup stack and holds the dialogue until it closes. The accept
 * button pops the stack; a timeout or a stopped command goes through Close, which pops it too. The
 * close callback leads to Finish, the one place that goes on once a popup was shown.
 */
#include "dialogue/commands/StoryAlert.h"

#include "core/hub/Marrow.h"
#include "engine/render/Sprite.h"
#include "engine/text/localization/Localization.h"
#include "ui/popups/PopupNavigationController.h"

void StoryAlert::Describe(Schema<StoryAlert>& s) {
    s.Field("message", &StoryAlert::message).Required().Names("string");
    s.Field("icon", &StoryAlert::icon);
    s.Field("waitTime", &StoryAlert::waitTime);
    s.Field("openMode", &StoryAlert::openMode);
    s.Field("popup", &StoryAlert::popup).Names("popup");
}

void StoryAlert::OnEnter() {
    const Ref<PopupNavigationController> stack = Marrow::PopUp();
    const Ref<NotificationPopup> notification = stack ? stack->GetPopup<NotificationPopup>(popup) : nullptr;
    if (!notification) {
        Log::Fault("there is no notification \"{}\" to show", popup);
        return Continue();
    }
    notification->SetOnAccept(stack->PopCallback());
    notification->SetOpenCloseCallbacks({}, {this, &StoryAlert::Finish});
    notification->Configure({Localized(message), icon, waitTime, Ref<IPopupHandler>(this), openMode});
    stack->PushNavigationItem(notification);
    shown = notification;
}

void StoryAlert::Finish() {
    shown = nullptr;
    Continue();
}

void StoryAlert::Close() {
    const Ref<PopupNavigationController> stack = Marrow::PopUp();
    // PopNavigationItem takes no argument, so without the test for the top it could take off
    // another popup that lies over this one.
    if (shown && stack && stack->GetPopupIfIsOnTop(shown->Owner().Name())) stack->PopNavigationItem();
}
