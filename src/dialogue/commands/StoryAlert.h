#pragma once

#include "engine/flowchart/Command.h"
#include "ui/popups/NotificationPopup.h"

class NavigationItem;
class Sprite;

/// Shows a notification over the dialogue, and goes on once it has closed, however that came about: by its button,
/// which can wait a while before it shows, or by itself after `waitTime` seconds.
class StoryAlert final : public Command, public IPopupHandler {
public:
    static void Describe(Schema<StoryAlert>& s);

    void OnEnter() override;
    void OnStopExecuting() override { Close(); }
    std::string GetSummary() const override { return message; }

    /// The notification's time is up.
    void OnPopupFinish() override { Close(); }

private:
    void Finish();
    void Close();

    /// A key of the string tables.
    std::string message;
    Ref<Sprite> icon;
    /// In seconds.
    float waitTime = 0;
    StoryAlertOpenMode openMode = StoryAlertOpenMode::waitToCloseByUserInput;
    /// The popup's template, which holds a `NotificationPopup`.
    std::string popup = "NotificationPopup";

    Ref<NavigationItem> shown;
};
