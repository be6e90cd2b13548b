/*
 * Adds sounds and guarded buttons to the popup base. Activation plays the open sound and `Close`
 * the closing one. Clicks reach the stored callbacks through two different guards: the accept
 * button is ignored while `animating` holds, and the close button goes by the time since its last
 * counted press. Neither button closes the popup by itself.
 */
#include "ui/popups/ModalPopup.h"

#include "core/hub/Marrow.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/audio/ToolAudioManager.h"

namespace {

constexpr double kSecondsBetweenClosePresses = 0.3;

void PlaySound(const std::string& name) {
    const Ref<ToolAudioManager> audio = Marrow::AudioManager();
    if (audio && !name.empty()) audio->PlaySoundOneShotByName(name, true);
}

}  // namespace

void ModalPopup::Describe(Schema<ModalPopup>& s) {
    s.Field("_acceptButton", &ModalPopup::_acceptButton);
    s.Field("_title", &ModalPopup::_title);
    s.Field("_message", &ModalPopup::_message);
    s.Field("openSFX", &ModalPopup::openSFX).Names("sound");
    s.Field("closeSFX", &ModalPopup::closeSFX).Names("sound");
    s.Action("OnAcceptButton", &ModalPopup::OnAcceptButton);
}

void ModalPopup::OnShown() {
    NavigationItem::OnShown();
    // Tied to activation and not to `Open`, so a popup still active when `ReOpen` shows it again
    // makes no sound.
    PlaySound(openSFX);
}

void ModalPopup::OnStart() {
    if (_acceptButton) _acceptButton->onClick.Add(this, &ModalPopup::OnAcceptButton);
}

void ModalPopup::Close() {
    NavigationItem::Close();
    PlaySound(closeSFX);
}

void ModalPopup::OnAcceptButton() {
    if (!animating) _onAcceptButton();
}

Ref<Text> ModalPopup::Title() const {
    if (!_title) Log::Warning("Title text not set, but its trying to access it!");
    return _title;
}

Ref<Text> ModalPopup::Message() const {
    if (!_message) Log::Warning("Message text not set, but its trying to access it!");
    return _message;
}

void ModalWithClosePopup::Describe(Schema<ModalWithClosePopup>& s) {
    s.Extends<ModalPopup>();
    s.Field("_closeButton", &ModalWithClosePopup::_closeButton);
    s.Action("OnCloseButton", &ModalWithClosePopup::OnCloseButton);
}

void ModalWithClosePopup::OnStart() {
    if (_closeButton) _closeButton->onClick.Add(this, &ModalWithClosePopup::OnCloseButton);
    ModalPopup::OnStart();
}

void ModalWithClosePopup::OnCloseButton() {
    const double now = Time::SinceSceneLoad();
    // Measured from the last press that counted: after one at 10.0, a press at 10.2 is ignored and
    // one at 10.35 runs the callback. The initial -1 lets even a press at 0 through.
    if (now - waitToClose < kSecondsBetweenClosePresses) return;
    waitToClose = now;
    _onCloseButton();
}
