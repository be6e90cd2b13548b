/*
 * Asks the player to confirm leaving the app. For an `OutAppMessage` the caller creates a copy
 * from a template, sets its text and accept handler with one of the two `SetMessage` forms, and
 * then activates it; accepting or cancelling destroys the copy. While it is shown, the popup
 * stack's back button is off and Escape cancels the message instead. `OutOfAppPopup` is the
 * reusable kind, which only switches its panel on and off.
 */
#include "promo/links/OutAppMessage.h"

#include "device/Links.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr int kSortingOrder = 11;

/// A label that has a key of its own would write that text again when it is shown.
void Overwrite(Text& label, std::string text) {
    if (const Ref<LocalizedText> localized = label.GetComponent<LocalizedText>()) localized->SetKey({});
    label.text = std::move(text);
}

}  // namespace

void OutAppMessage::Describe(Schema<OutAppMessage>& s) {
    // The required parts are used below without a null test. The close buttons may be missing,
    // which leaves Escape as the way to cancel.
    s.Field("title", &OutAppMessage::title).Required();
    s.Field("message", &OutAppMessage::message).Required();
    s.Field("acceptButton", &OutAppMessage::acceptButton).Required();
    s.Field("closeButtons", &OutAppMessage::closeButtons);
    s.Field("sortingLayerName", &OutAppMessage::sortingLayerName);
}

Ref<OutAppMessage> OutAppMessage::Create(std::string_view route) {
    const Ref<OutAppMessage> original = Assets().Load<OutAppMessage>(route);
    // A copy is made so that the texts and listeners set later do not change the loaded template.
    // A route that loads nothing gives null, which the caller must test.
    return original ? Instantiate(original) : nullptr;
}

void OutAppMessage::OnCreate() {
    // Added once for the copy's lifetime; `Prepare` clears only the accept button, so these stay
    // when the message is set again.
    for (const Ref<Button>& button : closeButtons) button->onClick.Add(this, &OutAppMessage::OnCancel);
}

void OutAppMessage::OnShown() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
        canvas->renderMode = RenderMode::Camera;
        canvas->worldCamera = Camera::Main();
        // Falls back to the "OverUI" layer when the template names none.
        canvas->SetSortingLayerName(sortingLayerName.empty() ? "OverUI" : sortingLayerName);
        canvas->sortingOrder = kSortingOrder;
    }
    *PopupNavigationController::AllowBackButton = false;
}

// Undoes what `OnShown` did. The flag is shared by the whole popup stack, so without this the back
// button would stay off after the message is gone.
void OutAppMessage::OnHidden() {
    *PopupNavigationController::AllowBackButton = true;
}

void OutAppMessage::Tick() {
    Input& input = Service<Input>();
    if (!input.KeyDown(Key::Escape)) return;
    // Cancelling hands the back key to the popup stack again, which may not have had its turn in this frame.
    input.ConsumeKey(Key::Escape);
    OnCancel();
}

void OutAppMessage::SetMessageSimple(std::string text, Callback<> onAccept, std::string newTitle) {
    Prepare(std::move(text), std::move(onAccept), std::move(newTitle), &OutAppMessage::OnAcceptSimple);
}

void OutAppMessage::SetMessage(std::string text, std::string address, Callback<> onAccept, std::string newTitle) {
    // Kept in a member because the button's listener takes no arguments. `SetMessageSimple` leaves
    // it alone, as its listener does not open an address.
    url = std::move(address);
    Prepare(std::move(text), std::move(onAccept), std::move(newTitle), &OutAppMessage::OnAccept);
}

void OutAppMessage::Prepare(std::string text, Callback<> onAccept, std::string newTitle,
                            void (OutAppMessage::*listener)()) {
    // Leaves one accept listener however often the message is set. Without it, `SetMessage`
    // followed by `SetMessageSimple` would make one tap run both.
    acceptButton->onClick.Clear();
    acceptButton->onClick.Add(this, listener);
    callback = std::move(onAccept);
    Overwrite(*message, std::move(text));
    // An empty title keeps the one in the template.
    if (!newTitle.empty()) Overwrite(*title, std::move(newTitle));
}

// Opens nothing by itself: the callback has to do it, as `GoToWebsiteWithCCPA` does with
// `GoToWeb`.
void OutAppMessage::OnAcceptSimple() {
    callback();
    Owner().Destroy();
}

// `url` and `callback` are read after `Destroy`, so this order relies on the object staying usable
// until the method returns.
void OutAppMessage::OnAccept() {
    Owner().Destroy();
    Service<Links>().Open(url);
    callback();
}

// The callback is not called, so whoever asked is not told of a refusal.
void OutAppMessage::OnCancel() {
    Owner().Destroy();
}

void OutOfAppPopup::Describe(Schema<OutOfAppPopup>& s) {
    s.Field("panel", &OutOfAppPopup::panel).Required();
    s.Action("Accept", &OutOfAppPopup::Accept);
    s.Action("Cancel", &OutOfAppPopup::Cancel);
}

// A second call replaces the callback, so accepting runs only the latest one.
void OutOfAppPopup::Show(Callback<> onAccept) {
    callback = std::move(onAccept);
    Owner().SetAsLastSibling();
    panel->SetActive(true);
}

// The object and its callback stay, so the panel can be shown again. Because the panel is hidden
// last, a callback that calls `Show` again would have its panel hidden straight away.
void OutOfAppPopup::Accept() {
    callback();
    panel->SetActive(false);
}
