#pragma once

#include "core/hub/MarrowToolManager.h"
#include "ui/popups/NavigationItem.h"

/// The stack through which every popup is shown: `Marrow::PopUp()`. It also answers the back key. See docs/popups.md.
///
///     if (const auto popup = stack->GetPopup<AlertPopup>("Thanks")) {
///         popup->SetOnAccept(stack->PopCallback());
///         stack->PushNavigationItem(popup);
///     }
class PopupNavigationController : public MarrowToolManager {
public:
    using AllPopupsClosedDelegate = Event<>;

    static void Describe(Schema<PopupNavigationController>& s);

    /// Whoever clears it, for a dialogue or a tutorial, sets it again afterwards.
    static inline PerApp<bool> AllowBackButton{true};
    /// The variant of the tracking prompt's text, which its analytics events name.
    static inline PerApp<int> iOSpromptText;
    static inline PerApp<AllPopupsClosedDelegate> OnAllPopupsClosed;
    /// After each push; presenting does not raise it.
    static inline PerApp<AllPopupsClosedDelegate> OnAnyPopupOpened;

    void Init() override;
    void Tick() override;

    /// Takes the first cached popup that is exactly a `T`, else copies the template named after the type. The popup is
    /// active but not yet open. Empty when there is neither.
    template <std::derived_from<NavigationItem> T>
    Ref<T> GetPopup() {
        return Obtain(typeid(T), TypeTest::For<T>(), TypeOf<T>().name, Match::Type).template As<T>();
    }
    /// The same for the cached popup, or the template under "Popups/", of that name.
    template <std::derived_from<NavigationItem> T>
    Ref<T> GetPopup(std::string_view name) {
        return Obtain(typeid(T), TypeTest::For<T>(), name, Match::TypeAndName).template As<T>();
    }
    /// Leaves it in the cache, as it is.
    template <std::derived_from<NavigationItem> T>
    Ref<T> GetPopupReference(std::string_view name) const {
        return FindInCache(typeid(T), TypeTest::For<T>(), name, Match::TypeAndName).template As<T>();
    }

    /// The popup below goes out of sight, and comes back when this one is popped.
    void PushNavigationItem(Ref<NavigationItem> item);
    /// The popup below stays as it is.
    void PresentNavigationItem(Ref<NavigationItem> item);

    // The three pops do nothing while the top popup is animating.
    void PopNavigationItem();
    void PopPresentedNavigationItem();
    void PopNavigationItemWithOutWaitingForAnimation();
    /// `PopNavigationItem`, for a popup's buttons.
    Callback<> PopCallback() { return {this, &PopupNavigationController::PopNavigationItem}; }

    /// Disposable popups are destroyed at once, so their close callbacks do not run.
    void CloseAll();
    void CloseAllWithoutTriggeringAllClosedEvent();

    /// Both compare the top popup's object name as it is, so that of a copy ends in "(Clone)".
    bool IsPopupEnabled(std::string_view name) const { return static_cast<bool>(GetPopupIfIsOnTop(name)); }
    Ref<NavigationItem> GetPopupIfIsOnTop(std::string_view name) const;
    bool IsAnyPopupOpen() const { return NavigationStackCount() > 0; }
    int NavigationStackCount() const;

    // Each closes everything else first.
    void GetGDPRPopup();
    void GetCCPAPopup();
    void GetIOS14Popup();
    void AcceptIOS14Prompt();
    void DenyIOS14Prompt();

private:
    enum class Match { Type, TypeAndName };

    Ref<NavigationItem> FindInCache(const std::type_info& type, TypeTest test, std::string_view name,
                                    Match match) const;
    Ref<NavigationItem> Obtain(const std::type_info& type, TypeTest test, std::string_view name, Match match);
    Ref<NavigationItem> CopyTemplate(TypeTest test, std::string_view name, Match match);

    Ref<NavigationItem> Top() const;
    Ref<NavigationItem> TakeTop();
    Ref<NavigationItem> TakeTopIfStill();
    void EmptyStack();
    void ReOpenTop();
    void AnnounceAllClosed();

    bool IsMenuDialogOpen();
    void Ask(std::string_view name, Callback<> onAccept, Callback<> onCancel);

    /// The scene's reusable popups that are not in use.
    std::vector<Ref<NavigationItem>> _cachedPopups;
    /// The last is in front. One that was destroyed behind the stack's back counts for nothing.
    std::vector<Ref<NavigationItem>> _navigationStack;
    Ref<GameObject> menuDialog;
};
