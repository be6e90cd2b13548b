#include "device/LocalDialogs.h"

#include "device/OverGame.h"
#include "device/StandIns.h"
#include "engine/App.h"
#include "engine/assets/ContentName.h"
#include "engine/input/Input.h"
#include "engine/widgets/Text.h"

namespace {

constexpr double kShortToastSeconds = 2;
constexpr double kLongToastSeconds = 3.5;

const ContentName kDialogTemplate{"asset", "Device/NativeDialog"};
const ContentName kToastTemplate{"asset", "Device/NativeToast"};

void SetTextIn(Ref<GameObject> holder, std::string text) {
    holder->GetComponentInChildren<Text>()->SetText(std::move(text));
}

// The queue must not be empty, as front and pop_front are undefined then; both callers check
// first.
template <class Item>
Item TakeFirst(std::deque<Item>& queue) {
    Item first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

void DialogView::Describe(Schema<DialogView>& s) {
    s.Field("title", &DialogView::title).Required();
    s.Field("message", &DialogView::message).Required();
    s.Field("acceptButton", &DialogView::acceptButton).Required();
    s.Field("declineButton", &DialogView::declineButton).Required();
    s.Action("Accept", &DialogView::Accept);
    s.Action("Decline", &DialogView::Decline);
}

void DialogView::Present(NativeDialog shown) {
    // The dialog is kept because its handlers run only when a button is pressed. Everything below
    // reads the kept one, as the parameter has been moved from.
    dialog = std::move(shown);
    title->SetText(dialog.title);
    // Without a title its whole object is switched off, not just left blank.
    title->Owner().SetActive(!dialog.title.empty());
    message->SetText(dialog.message);
    SetTextIn(acceptButton, dialog.accept.label);
    if (dialog.decline) SetTextIn(declineButton, dialog.decline->label);
    declineButton->SetActive(dialog.decline.has_value());
}

void DialogView::Accept() {
    Owner().Destroy();
    dialog.accept.onChosen();
}

void DialogView::Decline() {
    Owner().Destroy();
    // This would throw for a dialog without a decline choice, but Present hides the button then.
    dialog.decline.value().onChosen();
}

LocalDialogs::LocalDialogs() {
    App::On(Phase::Input).Add(this, &LocalDialogs::UpdateDialog);
    App::On(Phase::Input).Add(this, &LocalDialogs::UpdateToast);
}

void LocalDialogs::Show(NativeDialog dialog) {
    const std::string details = fmt::format("{}: {}", dialog.title, dialog.message);
    Service<StandIns>().Ask("Dialogs.Show", details, [this, dialog = std::move(dialog)](Outcome outcome) {
        if (outcome == Outcome::Succeed) dialogs.push_back(dialog);
        // A cancel chooses for the player without showing a view: the decline choice or, if there
        // is none, the accept choice. On any outcome other than these two, neither handler runs.
        if (outcome == Outcome::Cancel) dialog.decline.value_or(dialog.accept).onChosen();
    });
}

void LocalDialogs::ShowToast(std::string text, ToastLength length) {
    if (!Service<StandIns>().Call("Dialogs.Toast", text)) return;
    toasts.push_back({std::move(text), length == ToastLength::Long ? kLongToastSeconds : kShortToastSeconds});
}

void LocalDialogs::UpdateDialog() {
    // The next dialog waits in the queue until the one on show is gone.
    if (!shownDialog && !dialogs.empty()) {
        NativeDialog next = TakeFirst(dialogs);
        shownDialog = ShowOverGame(kDialogTemplate);
        shownDialog->GetComponent<DialogView>()->Present(std::move(next));
    }
    // The back key must neither reach the game behind the dialog nor make a choice for the player.
    if (shownDialog) Service<Input>().ConsumeKey(Key::Escape);
}

void LocalDialogs::UpdateToast() {
    if (Time::Real() < toastEndsAt) return;
    // The old toast goes before the queue is looked at, so that the last one disappears too.
    Destroy(shownToast);
    if (toasts.empty()) return;
    Toast next = TakeFirst(toasts);
    // A short toast shown at 10.0 ends at 12.0, and the first update from then on brings the next.
    // Each toast's time starts when it appears, not when it was asked for.
    toastEndsAt = Time::Real() + next.seconds;
    shownToast = ShowOverGame(kToastTemplate);
    SetTextIn(shownToast, std::move(next.text));
}
