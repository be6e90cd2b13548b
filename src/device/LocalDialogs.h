#pragma once

#include <deque>

#include "device/NativeDialogs.h"
#include "engine/scene/Component.h"

class Text;

/// Fills the template of a dialog, and goes when a button is tapped.
class DialogView final : public Component {
public:
    static void Describe(Schema<DialogView>& s);

    void Present(NativeDialog shown);

private:
    void Accept();
    void Decline();

    Ref<Text> title;
    Ref<Text> message;
    Ref<GameObject> acceptButton;
    Ref<GameObject> declineButton;
    NativeDialog dialog;
};

/// Shows dialogs and toasts in the game's own look, through scene loads and at any time scale.
///
/// The calls are "Dialogs.Show" and "Dialogs.Toast". One that fails shows nothing; a dialog that is cancelled is
/// answered at once with its last button.
class LocalDialogs final : public NativeDialogs {
public:
    LocalDialogs();

    void Show(NativeDialog dialog) override;
    void ShowToast(std::string text, ToastLength length) override;

private:
    struct Toast {
        std::string text;
        double seconds;
    };

    void UpdateDialog();
    void UpdateToast();

    std::deque<NativeDialog> dialogs;
    std::deque<Toast> toasts;
    Ref<GameObject> shownDialog;
    Ref<GameObject> shownToast;
    double toastEndsAt = 0;
};
