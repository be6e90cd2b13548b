/*
 * Builds a support mail from the player's device data and hands it to Links as a mailto link.
 * OnCreate derives the support id and the version text, and OnShown fills in the address.
 * SendEmail then goes straight to SendMailTo or, for a minor, through a confirmation that holds
 * SendMailTo as its callback. Address, subject and report are put together when the mail opens, so
 * they reflect the settings and the inquiry of that moment.
 */
#include "promo/support/ContactHelp.h"

#include "core/privacy/CCPA.h"
#include "core/time/TimeTravelerController.h"
#include "core/utils/GameVersion.h"
#include "device/DeviceFacts.h"
#include "device/Links.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/NumberText.h"
#include "engine/base/Strings.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Text.h"
#include "promo/links/OutAppMessage.h"
#include "ui/localization/LocalizationString.h"
#include "ui/localization/RegisterLocalization.h"

namespace {

/// The report tells support, by a sign after the battery level, whether the player has reached this age.
constexpr int kMarkedAge = 16;

// The key is picked anew on each call, so the title on the screen and the mail agree as long as
// CCPA::isMinor gives the same answer.
const std::string& SupportAddress() {
    return Service<Settings>().Text(CCPA::isMinor() ? "minorsSupportMail" : "supportMail");
}

// Support reads it, so it is in English whatever the player's language.
std::string DeviceReport() {
    const DeviceFacts& device = Service<DeviceFacts>();
    const std::string lines[] = {
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one paragraph, split for the width of the page
        "The next information will help us understand your issue. "
        "You can delete any information that you don't feel comfortable sharing.",
        "",
        fmt::format("System: {} - {}", device.model, device.operatingSystem),
        fmt::format("Language: {}::{}::{}", device.language, Localization::Get().DetectedLanguageCode(),
                    Prefs().GetString(kSelectedLanguagePreference)),
        fmt::format("Battery Level: {} {}", NumberText::FromFloat(device.batteryLevel * 100),
                    Prefs().GetInt(CCPA::kPlayerAgeKey) < kMarkedAge ? '-' : '+'),
        fmt::format("Memory: {}{}", device.systemMemoryMegabytes, TimeTravelerController::Mark()),
        "",
        "Please make sure to check your Spam folder in case you don’t hear from us soon.",
    };
    return Strings::Join(lines, "\r\n");
}

}  // namespace

void ContactHelp::Describe(Schema<ContactHelp>& s) {
    s.Field("userIDText", &ContactHelp::userIDText);
    s.Field("gameVersionText", &ContactHelp::gameVersionText);
    s.Field("mailTitle", &ContactHelp::mailTitle);
    s.Field("outAppPopupRoute", &ContactHelp::outAppPopupRoute).Names("asset");
    s.Field("outAppMessage", &ContactHelp::outAppMessage).Names("string");
    s.Field("outAppTitle", &ContactHelp::outAppTitle).Names("string");
    s.Field("popup", &ContactHelp::popup);
    s.Action("SetInquiry", &ContactHelp::SetInquiry);
    s.Action("SendEmail", &ContactHelp::SendEmail);
}

// Takes characters out one at a time, at the step number modulo the length that is left, until
// none remain. "ab-cd" yields a, drops the dash, then yields d, c and b: "adcb". A dash uses up a
// step too, so stripping dashes beforehand would give another id ("acbd").
std::string ContactHelp::SupportId(std::string deviceIdentifier) {
    std::string id;
    for (std::size_t step = 0; !deviceIdentifier.empty(); ++step) {
        const std::size_t taken = step % deviceIdentifier.size();
        if (deviceIdentifier[taken] != '-') id += deviceIdentifier[taken];
        deviceIdentifier.erase(taken, 1);
    }
    return id;
}

std::string ContactHelp::MyEscapeURL(std::string_view text) {
    return Strings::PercentEncode(text);
}

void ContactHelp::OnCreate() {
    userID = SupportId(Service<DeviceFacts>().uniqueIdentifier);
    if (userIDText) userIDText->text = "ID: " + userID;
    // An empty version leaves versionToShow as it was. Subject reads the same field, so this has
    // to run before a mail is made.
    if (const std::string version = GameVersion(); !version.empty()) versionToShow = version;
    if (gameVersionText) gameVersionText->text = versionToShow;
}

void ContactHelp::OnShown() {
    if (mailTitle) mailTitle->text = SupportAddress();
}

void ContactHelp::SendEmail() {
    if (CCPA::isMinor()) return ShowOutAppPopup();
    SendMailTo();
}

void ContactHelp::ShowOutAppPopup() {
    // A popup made here is kept and reused by later calls. Without a message key, or when the
    // template does not load, popup stays null and the mail opens directly.
    if (!popup && !outAppMessage.empty()) {
        if (const Ref<GameObject> original = Assets().Load<GameObject>(outAppPopupRoute)) popup = Instantiate(original);
    }
    if (!popup) return SendMailTo();

    const Callback<> send{this, &ContactHelp::SendMailTo};
    if (const Ref<OutAppMessage> overlay = popup->GetComponent<OutAppMessage>()) {
        overlay->SetMessageSimple(Localized(outAppMessage), send, outAppTitle.empty() ? "" : Localized(outAppTitle));
        popup->SetActive(true);
    } else if (const Ref<OutOfAppPopup> panel = popup->GetComponent<OutOfAppPopup>()) {
        panel->Show(send);
    } else {
        SendMailTo();
    }
}

void ContactHelp::SendMailTo() {
    // Each part is encoded on its own: the "?", "&" and "=" of the link must stay bare, while the
    // same signs inside the texts, and the line ends of the report, must not.
    Service<Links>().Open(fmt::format("mailto:{}?subject={}&body={}", MyEscapeURL(SupportAddress()),
                                      MyEscapeURL(Subject()), MyEscapeURL(DeviceReport())));
}

std::string ContactHelp::Subject() const {
    // Name "Game", version "1.2" and inquiry Bug give "Game - :1.2 - BUG"; with None the last part
    // is left out.
    std::string subject = fmt::format("{} - :{}", LoadGameName().value_or(""), versionToShow);
    if (inquiryType != EInquiryHelp::None) subject += " - " + Strings::ToUpper(EnumName(inquiryType));
    return subject;
}
