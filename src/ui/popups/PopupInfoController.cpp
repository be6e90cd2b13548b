/*
 * Shows one message at a time on a band whose animator is driven by a pair of opposite flags.
 * While `isEnabled` is set, `ShowFor` and `ShowPopup` drop new messages; while it is clear,
 * `HidePopup` does nothing. `ShowFor` is `ShowPopup` plus a timer that ends in `HidePopup`.
 */
#include "ui/popups/PopupInfoController.h"

#include "core/hub/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

constexpr std::string_view kEnter = "Enter";
constexpr std::string_view kExit = "Exit";

}  // namespace

Ref<PopupInfoController> PopupInfoController::Toast() {
    return FindCached<PopupInfoController, Include::Inactive>();
}

void PopupInfoController::Describe(Schema<PopupInfoController>& s) {
    s.Field("animator", &PopupInfoController::animator).Required();
    s.Field("glyphtext", &PopupInfoController::glyphtext).Required();
    s.Field("closeButton", &PopupInfoController::closeButton);
}

void PopupInfoController::ShowFor(std::string_view key, float seconds) {
    // Checked here as well, or the timer of a dropped message would close the one that shows.
    if (isEnabled) return;
    ShowPopup(key);
    StartRoutine(WaitToClose(seconds));
}

void PopupInfoController::ShowPopup(std::string_view key) {
    if (isEnabled) return;
    // A timer outlives an early `HidePopup`: one of 5 seconds, hidden after 2, would otherwise
    // close a message shown at 3 when it ran out at 5.
    StopAllRoutines();
    SetShown(true);
    SetText(key);
}

void PopupInfoController::HidePopup() {
    if (!isEnabled) return;
    SetShown(false);
    ClearText();
    if (!closeButton) return;
    closeButton->Owner().SetActive(false);
    // The next message must not inherit this one's handlers.
    closeButton->onClick.Clear();
}

void PopupInfoController::SetText(std::string_view key) {
    glyphtext->text = Localization::Get().GetText(key);
}

void PopupInfoController::ClearText() {
    glyphtext->text.clear();
}

Routine PopupInfoController::WaitToClose(float waitSeconds) {
    co_await Seconds{waitSeconds};
    HidePopup();
}

void PopupInfoController::SetShown(bool shown) {
    isEnabled = shown;
    animator->SetBool(kEnter, shown);
    animator->SetBool(kExit, !shown);
}

void PopupInfoController::CheckContent(ContentCheck& check) {
    if (animator) animator->ExpectParameters(check, {kEnter, kExit});
}
