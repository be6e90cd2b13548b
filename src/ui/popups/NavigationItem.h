#pragma once

#include "engine/scene/Component.h"

class Animator;
class CanvasGroup;
class NavigationItem;
class PopupNavigationController;
struct StateExit;

/// A `Cached` popup stands in the scene and is hidden for reuse; a `Disposable` one is a copy that destroys itself.
enum class MemoryPopupType { Cached, Disposable };

/// Tells a popup that its animator has left the state "open".
class NavItemOpenLink {
public:
    void SetNavItem(Ref<NavigationItem> popup) { item = popup; }
    void OnStateExit(const StateExit& exit) const;

private:
    Ref<NavigationItem> item;
};

/// Tells a popup that its animator has played the state "close" to its end. A close cut short does not count.
class NavItemCloseLink {
public:
    void SetNavItem(Ref<NavigationItem> popup) { item = popup; }
    void OnStateExit(const StateExit& exit) const;

private:
    Ref<NavigationItem> item;
};

/// The base of every popup: how the stack opens, covers, uncovers and closes it. See docs/popups.md.
///
/// Its object may have a `CanvasGroup`, and an `Animator` whose states "open" and "close" end by themselves. Without an
/// animator it opens and closes inside the call. A subclass that overrides a hook calls this one too.
class NavigationItem : public Component {
public:
    using OpenCloseEvent = Callback<>;

    void OnCreate() override;
    void OnShown() override;
    void CheckContent(ContentCheck& check) override;

    virtual void Open();
    virtual void Close();
    /// Vanishes at once, and plays its close unseen.
    virtual void CloseWithoutWaitingForAnimation();
    virtual void OnOpenAnimationEnds();
    virtual void OnCloseAnimationEnds();
    /// Goes out of sight under a pushed popup, until `ReOpen`.
    void Save();
    virtual void ReOpen();
    /// Takes it out of sight without closing it, unless `Save` has seen to that.
    void HideIfUncovered();

    /// Each runs once, at the end of its animation. A disposable popup's `onClose` also runs when it is covered.
    void SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose);
    void OnClose();

    virtual void CountTimeStarts();
    /// Adds the whole seconds since `CountTimeStarts` to the stored total, and returns them.
    virtual int CountTimeEnds();
    int GetTotalTimeOpened() const;

    /// The object's name without "(Clone)".
    std::string ScreenName() const;
    /// The stack does not pop a popup while this holds.
    bool Animating() const { return animating; }
    Ref<::CanvasGroup> CanvasGroup() const { return _canvasGroup; }

    /// The stack sets both when it takes the popup in.
    MemoryPopupType memoryType = MemoryPopupType::Cached;
    Ref<PopupNavigationController> controller;

protected:
    NavigationItem() = default;

    bool animating = false;
    /// Covered by a popup that was pushed over it.
    bool itemSaved = false;
    Ref<RectTransform> _rectTransform;
    Ref<::CanvasGroup> _canvasGroup;
    Ref<Animator> _animator;
    OpenCloseEvent _onOpenCallback;
    OpenCloseEvent _onCloseCallback;

private:
    void Animate(std::string_view state);
    void OnStateLeft(const StateExit& exit);
    void MakeInvisible();
    std::string TotalTimeKey() const;

    NavItemOpenLink openLink;
    NavItemCloseLink closeLink;
    DateTime startedTime;
    int timeSpent = 0;
};
