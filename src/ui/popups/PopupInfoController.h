#pragma once

#include "engine/scene/Component.h"

class Animator;
class Button;
class Text;

/// The info toast: a band on the HUD that shows one short message. A second message is dropped while one shows.
class PopupInfoController : public Component {
public:
    static constexpr float kShortSeconds = 3;
    static constexpr float kLongSeconds = 5;

    static void Describe(Schema<PopupInfoController>& s);
    /// The HUD's toast, in which the features show their notes, shown or hidden. Empty in a scene without one.
    static Ref<PopupInfoController> Toast();
    void CheckContent(ContentCheck& check) override;

    /// Shows the message and closes it by itself. The timer runs on the toast, so it outlives the caller.
    void ShowFor(std::string_view key, float seconds = kShortSeconds);
    /// Shows the message until `HidePopup`.
    void ShowPopup(std::string_view key);
    void HidePopup();
    void SetText(std::string_view key);
    void ClearText();
    Ref<Button> CloseButton() const { return closeButton; }

private:
    Routine WaitToClose(float waitSeconds);
    void SetShown(bool shown);

    Ref<Animator> animator;
    Ref<Text> glyphtext;
    Ref<Button> closeButton;
    bool isEnabled = false;
};
