#pragma once

#include "ui/popups/AlertPopup.h"

class Image;
class Sprite;

/// Whoever asked for a notification that closes by itself.
struct IPopupHandler {
    /// The time is up. Closing the popup is the handler's job.
    virtual void OnPopupFinish() = 0;
};

enum class StoryAlertOpenMode { wait = 0, waitToAutoClose = 10, waitToCloseByUserInput = 20, close = 30 };

struct NotificationData {
    std::string localizedText;
    Ref<Sprite> icon;
    /// In seconds.
    float waitTime = 0;
    Ref<IPopupHandler> command;
    StoryAlertOpenMode openMode = StoryAlertOpenMode::wait;
};

/// An alert with a picture, which can hold its button back for a while or do without it.
class NotificationPopup : public AlertPopup {
public:
    static void Describe(Schema<NotificationPopup>& s);

    /// The popup must be active, as `GetPopup` leaves it.
    void Configure(const NotificationData& data);

private:
    void ShowAcceptButton(bool shown);
    Routine ShowAcceptButtonAfter(float seconds);
    Routine FinishAfter(float seconds);

    Ref<Image> iconRenderer;
    Ref<IPopupHandler> callerCommand;
};
