#pragma once

// Button targets that open a web address.

#include "engine/scene/Component.h"

/// What a link written in data opens. The name of a setting, such as "privacyUrl", stands for that setting's address,
/// so that the studio's addresses are set in one place; any other text is the address itself.
std::string LinkAddress(std::string_view written);

/// Opens it for everyone, without asking.
class GoToWebsite : public Component {
public:
    static void Describe(Schema<GoToWebsite>& s);

    void Go_to_website(std::string_view url);
};

/// Asks a minor first, with an `OutAppMessage`. Where that cannot be shown, the address opens at once.
class GoToWebsiteWithCCPA : public Component {
public:
    static void Describe(Schema<GoToWebsiteWithCCPA>& s);

    void ShowOutAppPopup();
    /// Without asking.
    void GoToWeb();

private:
    std::string url;
    /// The path of the confirmation's template, and the key of its message.
    std::string outAppPopupRoute;
    std::string outAppMessage;
};

/// Asks a minor first, with an `OutOfGamePopup`. Where that cannot be shown, the address opens at once.
class GoToWebWithCCPA : public Component {
public:
    static void Describe(Schema<GoToWebWithCCPA>& s);

    void GoToWeb(const std::string& url);
    /// Without asking.
    void OpenURL(std::string_view url);

private:
    /// The name of the popup, and the key of its message.
    std::string outAppPopupRoute;
    std::string outAppMessage;
};
