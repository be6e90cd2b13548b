#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

/// A confirmation before leaving the game, on a canvas of its own above the popups. It is copied from a template when
/// needed and destroys itself when answered. While it shows, the back key cancels it and nothing else.
class OutAppMessage : public Component {
public:
    static void Describe(Schema<OutAppMessage>& s);

    /// A copy of the template at `route`, still to be given its message and activated. Empty when there is none.
    static Ref<OutAppMessage> Create(std::string_view route);

    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void Tick() override;

    /// Accepting runs `onAccept`. An empty title keeps the template's.
    void SetMessageSimple(std::string text, Callback<> onAccept, std::string newTitle = {});
    /// Accepting opens `address` before that.
    void SetMessage(std::string text, std::string address, Callback<> onAccept, std::string newTitle = {});
    void OnAcceptSimple();
    void OnAccept();
    void OnCancel();

private:
    void Prepare(std::string text, Callback<> onAccept, std::string newTitle, void (OutAppMessage::*listener)());

    Ref<Text> title;
    Ref<Text> message;
    Ref<Button> acceptButton;
    std::vector<Ref<Button>> closeButtons;
    std::string sortingLayerName = "OverUI";
    std::string url;
    Callback<> callback;
};

/// A confirmation before leaving the game that stays in the scene, and only shows and hides its panel.
class OutOfAppPopup : public Component {
public:
    static void Describe(Schema<OutOfAppPopup>& s);

    void Show(Callback<> onAccept);
    void Accept();
    void Cancel() { panel->SetActive(false); }

private:
    Callback<> callback;
    Ref<GameObject> panel;
};
