#pragma once

#include "ui/popups/NavigationItem.h"

class Button;
class Text;

/// A message with one button. Button callbacks, here and in every popup, stay set after they have run.
class AlertPopup : public NavigationItem {
public:
    static void Describe(Schema<AlertPopup>& s);

    void OnStart() override;

    void SetOnAccept(OpenCloseEvent callback) { _onAcceptButton = std::move(callback); }
    void OnAcceptButton() { _onAcceptButton(); }

    Ref<Text> Title() const { return _title; }
    Ref<Text> Message() const { return _message; }
    Ref<Text> AcceptTitle() const { return _acceptTitle; }

protected:
    Ref<Button> _acceptButton;
    Ref<Text> _title;
    Ref<Text> _message;
    Ref<Text> _acceptTitle;
    OpenCloseEvent _onAcceptButton;
};

/// A question with two answers.
class ConfirmationPopup : public AlertPopup {
public:
    static void Describe(Schema<ConfirmationPopup>& s);

    void OnStart() override;

    void SetOnCancel(OpenCloseEvent callback) { _onCancelButton = std::move(callback); }
    void OnCancelButton() { _onCancelButton(); }

    Ref<Text> CancelTitle() const { return _cancelTitle; }

protected:
    Ref<Button> _cancelButton;
    Ref<Text> _cancelTitle;
    OpenCloseEvent _onCancelButton;
};
