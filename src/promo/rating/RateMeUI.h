#pragma once

#include "ui/popups/ModalPopup.h"

class Button;

/// The popup that asks the player to rate the game. `RateMeManager` listens to its buttons; the leave-feedback button
/// is optional.
class RateMeUI : public ModalWithClosePopup {
public:
    static void Describe(Schema<RateMeUI>& s);

    Ref<Button> RemindMeLaterButton() const { return remindMeLaterButton; }
    Ref<Button> RateItButton() const { return rateItButton; }
    Ref<Button> DontShowAgainButton() const { return dontShowAgainButton; }
    Ref<Button> LeaveFeedback() const { return leaveFeedback; }

private:
    Ref<Button> remindMeLaterButton;
    Ref<Button> rateItButton;
    Ref<Button> dontShowAgainButton;
    Ref<Button> leaveFeedback;
};
