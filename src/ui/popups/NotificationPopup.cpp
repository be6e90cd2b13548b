/*
 * Fills in a notification and starts the timer that its open mode asks for.
 */
#include "ui/popups/NotificationPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void NotificationPopup::Describe(Schema<NotificationPopup>& s) {
    s.Extends<AlertPopup>();
    s.Field("iconRenderer", &NotificationPopup::iconRenderer);
}

void NotificationPopup::Configure(const NotificationData& data) {
    if (_message) _message->text = data.localizedText;
    if (iconRenderer) {
        iconRenderer->sprite = data.icon;
        // Without a picture the whole image object is switched off.
        iconRenderer->Owner().SetActive(static_cast<bool>(data.icon));
    }
    callerCommand = data.command;
    // With a `waitTime` of 3, this mode brings the button back after 3 seconds, and
    // `waitToAutoClose` calls the handler then, with the button still hidden. The other modes
    // start no timer and leave the button as it is.
    if (data.openMode == StoryAlertOpenMode::waitToCloseByUserInput) StartRoutine(ShowAcceptButtonAfter(data.waitTime));
    if (data.openMode == StoryAlertOpenMode::waitToAutoClose) StartRoutine(FinishAfter(data.waitTime));
}

void NotificationPopup::ShowAcceptButton(bool shown) {
    if (_acceptButton) _acceptButton->Owner().SetActive(shown);
}

Routine NotificationPopup::ShowAcceptButtonAfter(float seconds) {
    ShowAcceptButton(false);
    co_await Seconds{seconds};
    ShowAcceptButton(true);
}

Routine NotificationPopup::FinishAfter(float seconds) {
    ShowAcceptButton(false);
    co_await Seconds{seconds};
    if (callerCommand) callerCommand->OnPopupFinish();
}
