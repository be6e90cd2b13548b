/*
 * Moves a popup between hidden, open, covered and closed. With an animator, `Open`, `Close`,
 * `Save` and `ReOpen` only start a state, and the work at its end runs when the animator reports
 * leaving it, through `OnStateLeft` and the two links. Without one, `Open` and `Close` run that
 * end step themselves. `itemSaved` tells the end of a close whether the popup was covered or
 * really closed, and `animating` keeps the stack from popping it meanwhile.
 */
#include "ui/popups/NavigationItem.h"

#include "core/time/NTimeManager.h"
#include "device/Preferences.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/widgets/CanvasGroup.h"

namespace {

constexpr std::string_view kOpenState = "open";
constexpr std::string_view kCloseState = "close";

}  // namespace

void NavItemOpenLink::OnStateExit(const StateExit& exit) const {
    // `finished` is not asked for here: an opening cut short counts as ended, and its callback
    // still runs.
    if (item && exit.state == kOpenState) item->OnOpenAnimationEnds();
}

void NavItemCloseLink::OnStateExit(const StateExit& exit) const {
    if (item && exit.state == kCloseState && exit.finished) item->OnCloseAnimationEnds();
}

void NavigationItem::OnCreate() {
    _rectTransform = Owner().Rectangle();
    _animator = GetComponent<Animator>();
    _canvasGroup = GetComponent<::CanvasGroup>();
    if (_animator) _animator->OnStateLeft.Add(this, &NavigationItem::OnStateLeft);
    itemSaved = false;
    MakeInvisible();
}

void NavigationItem::OnShown() {
    if (!_animator) return;
    // A popup switched off in mid-animation would otherwise keep the flag and could not be popped.
    animating = false;
    openLink.SetNavItem(this);
    closeLink.SetNavItem(this);
}

void NavigationItem::CheckContent(ContentCheck& check) {
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->ExpectStates(check, {kOpenState, kCloseState});
}

void NavigationItem::Open() {
    Owner().SetAsLastSibling();
    if (_canvasGroup) {
        _canvasGroup->alpha = 1;
        _canvasGroup->blocksRaycasts = true;
    }
    if (_animator) return Animate(kOpenState);
    Owner().SetActive(true);
    OnOpenAnimationEnds();
}

void NavigationItem::OnOpenAnimationEnds() {
    animating = false;
    // Emptied before it runs, so that it runs once and may itself set a callback for the next
    // opening.
    std::exchange(_onOpenCallback, {})();
    if (_canvasGroup) {
        _canvasGroup->interactable = true;
        _canvasGroup->blocksRaycasts = true;
    }
}

void NavigationItem::Close() {
    // Cleared first, because without an animator the end step runs inside this call and would take
    // the popup for a covered one.
    itemSaved = false;
    if (memoryType == MemoryPopupType::Cached) Owner().SetAsFirstSibling();
    if (_animator) Animate(kCloseState);
    if (_canvasGroup) _canvasGroup->interactable = false;
    if (_animator) return;
    Owner().SetActive(false);
    OnCloseAnimationEnds();
}

void NavigationItem::CloseWithoutWaitingForAnimation() {
    MakeInvisible();
    Close();
}

// There are four outcomes. Cached and closed: the callback runs and the object is switched off.
// Cached and covered: it only turns invisible. Disposable and covered: the callback runs and the
// object is switched off, ready for `ReOpen`. Disposable and closed: it is destroyed as well.
void NavigationItem::OnCloseAnimationEnds() {
    animating = false;
    const bool disposable = memoryType == MemoryPopupType::Disposable;
    if (!disposable) MakeInvisible();
    if (!disposable && itemSaved) return;

    OnClose();
    // The callback may have opened this very popup again.
    if (animating) return;
    Owner().SetActive(false);
    if (disposable && !itemSaved) Owner().Destroy();
}

void NavigationItem::Save() {
    itemSaved = true;
    if (!_animator) return Log::Warning("ON CLOSE : No animator attached to Navigation Item");
    Animate(kCloseState);
}

void NavigationItem::ReOpen() {
    itemSaved = false;
    Owner().SetActive(true);
    if (_animator) {
        Animate(kOpenState);
    } else {
        Log::Warning("ON OPEN : No animator attached to Navigation Item");
    }
    Owner().SetAsLastSibling();
    if (_canvasGroup) _canvasGroup->alpha = 1;
}

void NavigationItem::HideIfUncovered() {
    // `Save` has already started the close animation, whose end hides the popup.
    if (itemSaved && _animator) return;
    MakeInvisible();
    Owner().SetActive(false);
}

void NavigationItem::SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose) {
    _onOpenCallback = std::move(onOpen);
    _onCloseCallback = std::move(onClose);
}

void NavigationItem::OnClose() {
    std::exchange(_onCloseCallback, {})();
}

void NavigationItem::CountTimeStarts() {
    startedTime = NTimeManager::CurrentTime();
}

int NavigationItem::CountTimeEnds() {
    // The cast drops the fraction: 12.9 seconds add 12 to the total.
    timeSpent = static_cast<int>((NTimeManager::CurrentTime() - startedTime).TotalSeconds());
    if (IsAlive()) Prefs().SetInt(TotalTimeKey(), GetTotalTimeOpened() + timeSpent);
    return timeSpent;
}

int NavigationItem::GetTotalTimeOpened() const {
    return Prefs().GetInt(TotalTimeKey());
}

std::string NavigationItem::ScreenName() const {
    return Strings::Replace(Owner().Name(), "(Clone)", "");
}

// The flag comes second: an opening that this cuts short ends inside `Play`, and clears it.
void NavigationItem::Animate(std::string_view state) {
    _animator->Play(state);
    animating = true;
}

void NavigationItem::OnStateLeft(const StateExit& exit) {
    openLink.OnStateExit(exit);
    closeLink.OnStateExit(exit);
}

void NavigationItem::MakeInvisible() {
    if (!_canvasGroup) return;
    _canvasGroup->alpha = 0;
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = false;
}

std::string NavigationItem::TotalTimeKey() const {
    // A copy named "BasicPopup(Clone)" and its original share one total, under
    // "Total_Time_Spent_Looking_BasicPopup".
    return "Total_Time_Spent_Looking_" + ScreenName();
}
