#pragma once

#include "engine/scene/Component.h"

class Text;

enum class EInquiryHelp { None, Bug, Purchase, Suggestion, Other };

/// The support screen: shows the player's support id and the version, and opens a mail with a report on the device.
class ContactHelp : public Component {
public:
    static void Describe(Schema<ContactHelp>& s);

    /// A fixed reordering of the device's identifier, without its dashes.
    static std::string SupportId(std::string deviceIdentifier);
    /// Percent-encodes; a blank becomes "%20", as mail programs do not read "+".
    static std::string MyEscapeURL(std::string_view text);

    void OnCreate() override;
    void OnShown() override;

    void SetInquiry(int inquiry) { inquiryType = static_cast<EInquiryHelp>(inquiry); }
    /// A minor confirms first.
    void SendEmail();
    /// Where no confirmation can be shown, the mail opens at once.
    void ShowOutAppPopup();
    void SendMailTo();

private:
    std::string Subject() const;

    Ref<Text> userIDText;
    Ref<Text> gameVersionText;
    /// Shows the address.
    Ref<Text> mailTitle;
    /// The path of a template with an `OutAppMessage` or an `OutOfAppPopup`, and the keys of its texts.
    std::string outAppPopupRoute;
    std::string outAppMessage;
    std::string outAppTitle;
    /// The confirmation, made from `outAppPopupRoute` at the first need unless the screen holds one of its own.
    Ref<GameObject> popup;
    std::string userID;
    std::string versionToShow;
    EInquiryHelp inquiryType = EInquiryHelp::None;
};
