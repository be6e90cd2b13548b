/*
 * Keeps the open popups as a stack, takes them from a cache or copies them from templates, and
 * records the visited screens. A popup is obtained first, then given its callbacks, then pushed; a
 * cached one leaves `_cachedPopups` when obtained and returns when it is taken off the stack.
 * Pushing covers the popup below and popping uncovers it, while presenting leaves the one below
 * alone. An entry goes empty when its popup is destroyed, so lookups skip such entries.
 */
#include "ui/popups/PopupNavigationController.h"

#include "device/Preferences.h"
#include "engine/App.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/input/Input.h"
#include "narrative/flowcharts/MarrowMenuDialog.h"
#include "services/analytics/MWAnalyticsAdapter.h"
#include "ui/popups/AlertPopup.h"

namespace {

constexpr std::string_view kPopupPath = "Popups/";
// Set by a push, and set to "Main" when the all-closed event is raised.
constexpr std::string_view kCurrentScreenKey = "Current_Visited_Screen";
constexpr std::string_view kLastScreenKey = "Last_Visited_Screen";

const ContentName kExitPopup{"popup", "AppExitPopup"};
const ContentName kGdprPopup{"popup", "GDPR_OptOut"};
const ContentName kCcpaPopup{"popup", "CCPA_OptOut"};
const ContentName kTrackingPopup{"popup", "IOS14PopUp"};

bool Exists(const Ref<NavigationItem>& popup) {
    return static_cast<bool>(popup);
}

std::string_view WithoutNamespace(std::string_view typeName) {
    // For "ui::Map", `rfind` gives 3 and "Map" remains. Without a colon it gives `npos`, which
    // wraps to 0 here and keeps the whole name.
    return typeName.substr(typeName.rfind(':') + 1);
}

}  // namespace

void PopupNavigationController::Describe(Schema<PopupNavigationController>& s) {
    using Self = PopupNavigationController;
    s.Field("_cachedPopups", &Self::_cachedPopups);
    s.Action("PopNavigationItem", &Self::PopNavigationItem);
    s.Action("PopPresentedNavigationItem", &Self::PopPresentedNavigationItem);
    s.Action("PopNavigationItemWithOutWaitingForAnimation", &Self::PopNavigationItemWithOutWaitingForAnimation);
    s.Action("CloseAll", &Self::CloseAll);
    s.Action("CloseAllWithoutTriggeringAllClosedEvent", &Self::CloseAllWithoutTriggeringAllClosedEvent);
    s.Action("GetGDPRPopup", &Self::GetGDPRPopup);
    s.Action("GetCCPAPopup", &Self::GetCCPAPopup);
    s.Action("GetIOS14Popup", &Self::GetIOS14Popup);
}

void PopupNavigationController::Init() {
    std::erase_if(_cachedPopups, std::not_fn(Exists));
    for (const Ref<NavigationItem>& popup : _cachedPopups) {
        popup->memoryType = MemoryPopupType::Cached;
        popup->controller = this;
    }
}

// By type, only the exact class will do, so a subclass in the cache is passed over.
Ref<NavigationItem> PopupNavigationController::FindInCache(const std::type_info& type, TypeTest test,
                                                           std::string_view name, Match match) const {
    for (const Ref<NavigationItem>& cached : _cachedPopups) {
        const NavigationItem* popup = cached.Get();
        if (!popup) continue;
        // By name, a popup may be asked for as one of its bases, as the HUD asks for its menus.
        const bool found =
            match == Match::Type ? typeid(*popup) == type : popup->Owner().Name() == name && test.Matches(*popup);
        if (found) return cached;
    }
    return {};
}

Ref<NavigationItem> PopupNavigationController::Obtain(const std::type_info& type, TypeTest test, std::string_view name,
                                                      Match match) {
    Ref<NavigationItem> popup = FindInCache(type, test, name, match);
    if (popup) {
        // Out of the cache while in use, so a second request meanwhile goes to the template.
        // `TakeTop` puts it back.
        std::erase(_cachedPopups, popup);
    } else {
        popup = CopyTemplate(test, match == Match::Type ? WithoutNamespace(name) : name, match);
    }
    if (popup) popup->Owner().SetActive(true);
    return popup;
}

Ref<NavigationItem> PopupNavigationController::CopyTemplate(TypeTest test, std::string_view name, Match match) {
    const Ref<GameObject> original = Assets().Load<GameObject>(fmt::format("{}{}", kPopupPath, name));
    if (!original) {
        // Only a lookup by name is logged; one by type just comes back empty.
        if (match == Match::TypeAndName) Log::Error("There's no popup called {} on resources", name);
        return {};
    }
    for (const Ref<NavigationItem>& candidate : original->GetComponents<NavigationItem>()) {
        if (!test.Matches(*candidate)) continue;
        const Ref<NavigationItem> popup = Instantiate(candidate, &Owner());
        popup->memoryType = MemoryPopupType::Disposable;
        popup->controller = this;
        return popup;
    }
    return {};
}

void PopupNavigationController::PushNavigationItem(Ref<NavigationItem> item) {
    if (!item) return Log::Fault("There is no popup to push");
    // Read before opening, since without an animator the open callback runs inside
    // `PresentNavigationItem` and may close the popup.
    const std::string screen = item->ScreenName();
    // `Top` has to be asked before the new popup goes on the stack, or the new one would be saved.
    if (const Ref<NavigationItem> below = Top()) below->Save();
    PresentNavigationItem(item);
    OnAnyPopupOpened->Raise();
    Prefs().SetString(kCurrentScreenKey, screen);
}

void PopupNavigationController::PresentNavigationItem(Ref<NavigationItem> item) {
    if (!item) return Log::Fault("There is no popup to present");
    _navigationStack.push_back(item);
    // Activation goes first, because `OnShown` clears the `animating` flag that `Open` then sets.
    item->Owner().SetActive(true);
    item->Open();
    item->CountTimeStarts();
}

void PopupNavigationController::PopNavigationItem() {
    const Ref<NavigationItem> popup = TakeTopIfStill();
    if (!popup) return;
    // Name and time are taken before `Close`, which destroys a disposable popup on the spot when
    // it has no animator.
    Prefs().SetString(kLastScreenKey, popup->ScreenName());
    popup->CountTimeEnds();
    popup->Close();
    ReOpenTop();
}

void PopupNavigationController::PopPresentedNavigationItem() {
    const Ref<NavigationItem> popup = TakeTopIfStill();
    if (!popup) return;
    popup->CountTimeEnds();
    popup->Close();
    // Presenting did not cover the popup below, so there is nothing to reopen.
    if (!IsAnyPopupOpen()) AnnounceAllClosed();
}

void PopupNavigationController::PopNavigationItemWithOutWaitingForAnimation() {
    const Ref<NavigationItem> popup = TakeTopIfStill();
    if (!popup) return;
    popup->CloseWithoutWaitingForAnimation();
    ReOpenTop();
}

void PopupNavigationController::CloseAll() {
    EmptyStack();
    // Raised even when the stack was already empty.
    AnnounceAllClosed();
}

void PopupNavigationController::CloseAllWithoutTriggeringAllClosedEvent() {
    const auto bottom = std::ranges::find_if(_navigationStack, Exists);
    // With three popups open, the one pushed first is stored as the last screen.
    if (bottom != _navigationStack.end()) Prefs().SetString(kLastScreenKey, (*bottom)->ScreenName());
    EmptyStack();
}

Ref<NavigationItem> PopupNavigationController::GetPopupIfIsOnTop(std::string_view name) const {
    const Ref<NavigationItem> top = Top();
    // Compares the object's full name, with a "(Clone)" if it has one, unlike `ScreenName`.
    return top && top->Owner().Name() == name ? top : nullptr;
}

int PopupNavigationController::NavigationStackCount() const {
    return static_cast<int>(std::ranges::count_if(_navigationStack, Exists));
}

Ref<NavigationItem> PopupNavigationController::Top() const {
    const auto top = std::find_if(_navigationStack.rbegin(), _navigationStack.rend(), Exists);
    return top == _navigationStack.rend() ? nullptr : *top;
}

Ref<NavigationItem> PopupNavigationController::TakeTop() {
    std::erase_if(_navigationStack, std::not_fn(Exists));
    if (_navigationStack.empty()) return {};
    const Ref<NavigationItem> popup = _navigationStack.back();
    _navigationStack.pop_back();
    // The count keeps a popup from entering the cache twice.
    if (popup->memoryType == MemoryPopupType::Cached && std::ranges::count(_cachedPopups, popup) == 0) {
        _cachedPopups.push_back(popup);
    }
    return popup;
}

Ref<NavigationItem> PopupNavigationController::TakeTopIfStill() {
    const Ref<NavigationItem> top = Top();
    // A pop during the top popup's animation is dropped, not put off for later.
    return top && !top->Animating() ? TakeTop() : nullptr;
}

// Works from the top down without waiting for animations. The top popup gets its `Close`,
// disposable ones are destroyed, and cached ones below the top are hidden without running their
// close callbacks.
void PopupNavigationController::EmptyStack() {
    bool onTop = true;
    while (const Ref<NavigationItem> popup = TakeTop()) {
        if (onTop) popup->Close();
        if (popup->memoryType == MemoryPopupType::Disposable) {
            Destroy(&popup->Owner());
        } else if (!onTop) {
            popup->HideIfUncovered();
        }
        onTop = false;
    }
}

void PopupNavigationController::ReOpenTop() {
    if (const Ref<NavigationItem> top = Top()) return top->ReOpen();
    AnnounceAllClosed();
}

void PopupNavigationController::AnnounceAllClosed() {
    OnAllPopupsClosed->Raise();
    Prefs().SetString(kCurrentScreenKey, "Main");
}

void PopupNavigationController::Tick() {
    // The dialog check stands last, so its scene searches run only on a key press.
    if (!Service<Input>().KeyDown(Key::Escape) || !*AllowBackButton || IsMenuDialogOpen()) return;
    // A press while the top popup animates ends here without effect, and does not bring up the
    // exit question.
    if (IsAnyPopupOpen()) return PopNavigationItem();
    Ask(kExitPopup, App::Quit, PopCallback());
}

bool PopupNavigationController::IsMenuDialogOpen() {
    // Found once and kept; the search is repeated only while the reference is empty.
    if (!menuDialog) menuDialog = FindObjectNamed(MenuDialog::kDefaultName);
    return (menuDialog && menuDialog->ActiveInHierarchy()) || FindObjectOfType<MarrowMenuDialog>();
}

void PopupNavigationController::Ask(std::string_view name, Callback<> onAccept, Callback<> onCancel) {
    const Ref<ConfirmationPopup> popup = GetPopup<ConfirmationPopup>(name);
    // Without the popup nothing is asked, and neither callback runs.
    if (!popup) return;
    popup->SetOnAccept(std::move(onAccept));
    popup->SetOnCancel(std::move(onCancel));
    PushNavigationItem(popup);
}

void PopupNavigationController::GetGDPRPopup() {
    // Raises the all-closed event before the question appears. It is raised again when the answer
    // empties the stack.
    CloseAll();
    Ask(kGdprPopup, PopCallback(), PopCallback());
}

void PopupNavigationController::GetCCPAPopup() {
    CloseAll();
    Ask(kCcpaPopup, PopCallback(), PopCallback());
}

void PopupNavigationController::GetIOS14Popup() {
    CloseAll();
    Ask(kTrackingPopup, {this, &PopupNavigationController::AcceptIOS14Prompt},
        {this, &PopupNavigationController::DenyIOS14Prompt});
}

void PopupNavigationController::AcceptIOS14Prompt() {
    PopNavigationItem();
    Prefs().SetInt("HasiOS14PopupSent", 1);
    MWAnalyticsAdapter::SendEvent(fmt::format("iOS14_PopUp_{}_AUTHORIZED", *iOSpromptText));
}

void PopupNavigationController::DenyIOS14Prompt() {
    PopNavigationItem();
    // The backend knows this event with an en dash.
    MWAnalyticsAdapter::SendEvent(fmt::format("iOS14_PopUp–{}_Denied", *iOSpromptText));
    // A refusal leaves "HasiOS14PopupSent" untouched and stores the device's time instead.
    Prefs().SetString("AppTrackingAskAgain", Time::DeviceNow().ToString());
}
