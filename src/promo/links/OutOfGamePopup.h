#pragma once

#include "ui/popups/AlertPopup.h"

/// The confirmation on the popup stack that a minor sees before a link leaves the game.
class OutOfGamePopup : public ConfirmationPopup {
public:
    static void Describe(Schema<OutOfGamePopup>& s);

    /// Asks a minor first, with the popup of that name. For an adult, or with no popup or key, the link opens at once.
    static void OpenLink(const std::string& url, std::string_view popupName, std::string_view messageKey);

    /// Accepting runs `onAccept` and pops the popup.
    void SetMessageSimple(std::string message, Callback<> onAccept);
    /// Accepting opens `address` before that.
    void SetMessage(std::string message, std::string address, Callback<> onAccept);
    void OnAcceptSimple();
    void OnAccept();

private:
    void Prepare(std::string message, Callback<> onAccept, Callback<> newListener);

    Ref<Text> content;
    std::string url;
    Callback<> callback;
    /// What the last showing added to the accept button.
    Callback<> listener;
};
