/*
 * Builds the confirmation that stands between a minor and an outside link, and opens the link when
 * it is accepted. OpenLink decides whether to ask at all. If it does, it fills the popup through
 * SetMessageSimple and pushes it on the stack. Prepare stores the text and the callback and swaps
 * the accept button's listener, and OnAcceptSimple later runs the callback and pops the popup.
 */
#include "promo/links/OutOfGamePopup.h"

#include "core/hub/Marrow.h"
#include "core/privacy/CCPA.h"
#include "device/Links.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/popups/PopupNavigationController.h"

void OutOfGamePopup::Describe(Schema<OutOfGamePopup>& s) {
    s.Extends<ConfirmationPopup>();
    s.Field("content", &OutOfGamePopup::content).Required();
}

void OutOfGamePopup::OpenLink(const std::string& url, std::string_view popupName, std::string_view messageKey) {
    // The address is captured by value, because the player may answer long after the caller's
    // string is gone.
    const Callback<> open = [url] { Service<Links>().Open(url); };
    const Ref<PopupNavigationController> stack = Marrow::PopUp();
    if (!CCPA::isMinor() || messageKey.empty() || !stack) return open();
    const Ref<OutOfGamePopup> popup = stack->GetPopup<OutOfGamePopup>(popupName);
    if (!popup) return open();
    popup->SetMessageSimple(Localized(messageKey), open);
    popup->SetOnCancel(stack->PopCallback());
    stack->PushNavigationItem(popup);
}

void OutOfGamePopup::SetMessageSimple(std::string message, Callback<> onAccept) {
    Prepare(std::move(message), std::move(onAccept), {this, &OutOfGamePopup::OnAcceptSimple});
}

void OutOfGamePopup::SetMessage(std::string message, std::string address, Callback<> onAccept) {
    url = std::move(address);
    Prepare(std::move(message), std::move(onAccept), {this, &OutOfGamePopup::OnAccept});
}

// The same popup can be filled again for another link, so the listener of the previous showing is
// taken off before the new one is stored. Otherwise one tap would run both.
void OutOfGamePopup::Prepare(std::string message, Callback<> onAccept, Callback<> newListener) {
    _acceptButton->onClick.Remove(listener);
    listener = std::move(newListener);
    _acceptButton->onClick.Add(listener);
    callback = std::move(onAccept);
    content->text = std::move(message);
}

void OutOfGamePopup::OnAcceptSimple() {
    callback();
    Marrow::PopUp()->PopNavigationItem();
}

void OutOfGamePopup::OnAccept() {
    // The address is opened first, then the simple path runs the callback and pops.
    Service<Links>().Open(url);
    OnAcceptSimple();
}
