/*
 * Wires the buttons of message popups to callbacks that the caller sets with `SetOnAccept` and
 * `SetOnCancel`. A click only runs its callback, so closing the popup is up to that callback.
 */
#include "ui/popups/AlertPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

void AlertPopup::Describe(Schema<AlertPopup>& s) {
    s.Field("_acceptButton", &AlertPopup::_acceptButton);
    s.Field("_title", &AlertPopup::_title);
    s.Field("_message", &AlertPopup::_message);
    s.Field("_acceptTitle", &AlertPopup::_acceptTitle);
    s.Action("OnAcceptButton", &AlertPopup::OnAcceptButton);
}

void AlertPopup::OnStart() {
    if (!_acceptButton) return Log::Warning("No Accept button attached to {} ({})", Owner().Name(), GetTypeInfo().name);
    _acceptButton->onClick.Add(this, &AlertPopup::OnAcceptButton);
}

void ConfirmationPopup::Describe(Schema<ConfirmationPopup>& s) {
    s.Extends<AlertPopup>();
    s.Field("_cancelButton", &ConfirmationPopup::_cancelButton);
    s.Field("_cancelTitle", &ConfirmationPopup::_cancelTitle);
    s.Action("OnCancelButton", &ConfirmationPopup::OnCancelButton);
}

void ConfirmationPopup::OnStart() {
    AlertPopup::OnStart();
    // A missing cancel button is accepted silently, while a missing accept button is logged by the
    // base.
    if (_cancelButton) _cancelButton->onClick.Add(this, &ConfirmationPopup::OnCancelButton);
}
