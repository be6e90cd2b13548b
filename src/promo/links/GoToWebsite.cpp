/*
 * Opens web addresses for buttons, in three ways that all resolve the written text through
 * `LinkAddress` before it is used. `GoToWebsite` opens at once, `GoToWebsiteWithCCPA` checks for a
 * minor itself and shows an `OutAppMessage`, and `GoToWebWithCCPA` leaves the asking to
 * `OutOfGamePopup`.
 */
#include "promo/links/GoToWebsite.h"

#include "core/privacy/CCPA.h"
#include "device/Links.h"
#include "device/Settings.h"
#include "engine/text/localization/Localization.h"
#include "promo/links/OutAppMessage.h"
#include "promo/links/OutOfGamePopup.h"

std::string LinkAddress(std::string_view written) {
    const Settings& settings = Service<Settings>();
    // A name that is not set comes back as written, so a misspelt setting name would be opened as
    // if it were the address.
    return settings.IsSet(written) ? settings.Text(written) : std::string(written);
}

void GoToWebsite::Describe(Schema<GoToWebsite>& s) {
    s.Action("Go_to_website", &GoToWebsite::Go_to_website);
}

void GoToWebsite::Go_to_website(std::string_view url) {
    Service<Links>().Open(LinkAddress(url));
}

void GoToWebsiteWithCCPA::Describe(Schema<GoToWebsiteWithCCPA>& s) {
    s.Field("url", &GoToWebsiteWithCCPA::url);
    s.Field("outAppPopupRoute", &GoToWebsiteWithCCPA::outAppPopupRoute).Names("asset");
    s.Field("outAppMessage", &GoToWebsiteWithCCPA::outAppMessage).Names("string");
    s.Action("ShowOutAppPopup", &GoToWebsiteWithCCPA::ShowOutAppPopup);
    s.Action("GoToWeb", &GoToWebsiteWithCCPA::GoToWeb);
}

void GoToWebsiteWithCCPA::ShowOutAppPopup() {
    // An empty message key also skips the question, as there would be nothing to ask.
    if (!CCPA::isMinor() || outAppMessage.empty()) return GoToWeb();
    const Ref<OutAppMessage> confirmation = OutAppMessage::Create(outAppPopupRoute);
    if (!confirmation) return GoToWeb();
    // The text and the accept handler are set before the object is activated, so the message never
    // appears with its template's wording. `GoToWeb` resolves `url` only on accepting, so the
    // setting's value at that moment counts.
    confirmation->SetMessageSimple(Localized(outAppMessage), {this, &GoToWebsiteWithCCPA::GoToWeb});
    confirmation->Owner().SetActive(true);
}

void GoToWebsiteWithCCPA::GoToWeb() {
    Service<Links>().Open(LinkAddress(url));
}

void GoToWebWithCCPA::Describe(Schema<GoToWebWithCCPA>& s) {
    s.Field("outAppPopupRoute", &GoToWebWithCCPA::outAppPopupRoute).Names("popup");
    s.Field("outAppMessage", &GoToWebWithCCPA::outAppMessage).Names("string");
    s.Action("GoToWeb", &GoToWebWithCCPA::GoToWeb);
    s.Action("OpenURL", &GoToWebWithCCPA::OpenURL);
}

void GoToWebWithCCPA::GoToWeb(const std::string& url) {
    // Resolved here, so the popup is given the address itself and not the name of a setting.
    OutOfGamePopup::OpenLink(LinkAddress(url), outAppPopupRoute, outAppMessage);
}

void GoToWebWithCCPA::OpenURL(std::string_view url) {
    Service<Links>().Open(LinkAddress(url));
}
