#pragma once

#include "ui/popups/NavigationItem.h"

class Button;
class Text;

/// A popup that sounds when it is activated and when it closes, and ignores its button while it animates.
class ModalPopup : public NavigationItem {
public:
    static void Describe(Schema<ModalPopup>& s);

    void OnShown() override;
    void OnStart() override;
    void Close() override;

    void SetOnAccept(OpenCloseEvent callback) { _onAcceptButton = std::move(callback); }
    virtual void OnAcceptButton();

    /// Both warn when the label is missing.
    Ref<Text> Title() const;
    Ref<Text> Message() const;

protected:
    Ref<Button> _acceptButton;
    Ref<Text> _title;
    Ref<Text> _message;
    /// Empty for silence.
    std::string openSFX = "MENU_OPEN";
    std::string closeSFX = "MENU_CLOSE";
    OpenCloseEvent _onAcceptButton;
};

/// A modal popup with a close button: the base of most of the game's menus.
class ModalWithClosePopup : public ModalPopup {
public:
    static void Describe(Schema<ModalWithClosePopup>& s);

    void OnStart() override;

    void SetonClose(OpenCloseEvent callback) { _onCloseButton = std::move(callback); }
    /// A quick second press is ignored.
    virtual void OnCloseButton();

protected:
    Ref<Button> _closeButton;
    OpenCloseEvent _onCloseButton;

private:
    /// When the last press counted, in seconds since the scene loaded.
    double waitToClose = -1;
};
