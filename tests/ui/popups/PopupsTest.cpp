/*
 * Drives the popup stack with taps, key presses and direct calls, and checks what is in sight,
 * which events are raised and which preferences are written. Most tests open popups through Push,
 * which wires the accept button to pop the stack and waits for the opening to end. "First" and
 * "Second" are cached popups that survive their close, while "AlertPopup" and "Still" are copied
 * from templates and destroyed when closed. Two counters, fed by the controller's events, tell how
 * often a popup opened and how often the last one closed.
 */
#include "engine/animation/Animator.h"
#include "support/PopupStackTest.h"
#include "ui/popups/CurtainObject.h"
#include "ui/popups/ModalPopup.h"
#include "ui/popups/NotificationPopup.h"

namespace {

class Popups : public PopupStackTest {
protected:
    void SetUp() override {
        // The states are empty because the curtain test reads only the name of the current one.
        AddAsset("templates/Popups/CurtainObject.json", R"({ "components": { "CurtainObject": {} }, "children": [
            { "name": "Cloth", "components": { "Animator": { "controller":
                { "type": "AnimatorController", "states": { "Idle": {}, "Enter": {}, "Exit": {} } } } } } ] })");
        LaunchStack();
        PopupNavigationController::OnAllPopupsClosed->Add([this] { ++allClosed; });
        PopupNavigationController::OnAnyPopupOpened->Add([this] { ++opened; });
    }

    Ref<AlertPopup> Push(std::string_view name) {
        const Ref<AlertPopup> popup = Stack().GetPopup<AlertPopup>(name);
        // Without this, tapping Accept would not take the popup off the stack.
        popup->SetOnAccept(Stack().PopCallback());
        Stack().PushNavigationItem(popup);
        // Lets the opening finish, so that what a test does next does not interrupt it by
        // accident.
        Settle();
        return popup;
    }
    // Visited("Last") reads the preference "Last_Visited_Screen".
    std::string Visited(std::string_view which) { return game.Pref(std::string(which) + "_Visited_Screen").AsString(); }

    int allClosed = 0;
    int opened = 0;
};

TEST_F(Popups, EscapeAsksToLeaveIsIgnoredWhileThatOpensAndThenClosesIt) {
    game.PressKey(Key::Escape);
    // Arrives while the exit popup is still opening; if it counted, the popup would be gone after
    // Settle.
    game.PressKey(Key::Escape);
    Settle();
    EXPECT_TRUE(Stack().IsPopupEnabled("AppExitPopup(Clone)"));
    // The lookup takes the name of the instance, with "(Clone)", not that of the template.
    EXPECT_FALSE(Stack().IsPopupEnabled("AppExitPopup"));

    game.PressKey(Key::Escape);
    Settle();
    EXPECT_FALSE(Stack().IsAnyPopupOpen());
    // A closed copy is destroyed, not just hidden.
    EXPECT_FALSE(FindObjectNamed("AppExitPopup(Clone)"));

    game.PressKey(Key::Escape);
    Settle();
    game.Tap("Accept");
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(Popups, TheBackKeyWaitsForPermissionAndForTheDialogueMenu) {
    *PopupNavigationController::AllowBackButton = false;
    game.PressKey(Key::Escape);
    *PopupNavigationController::AllowBackButton = true;
    const Ref<GameObject> menu = GameObject::Create("MenuDialog");
    // The check below covers both presses: the one made without permission must not be kept and
    // acted on once permission returns.
    game.PressKey(Key::Escape);
    EXPECT_FALSE(Stack().IsAnyPopupOpen());

    // Only an active menu holds the key back.
    menu->SetActive(false);
    game.PressKey(Key::Escape);
    EXPECT_TRUE(Stack().IsAnyPopupOpen());
}

TEST_F(Popups, TheOneBelowComesBackAndTakesTaps) {
    for (const std::string below : {"First", "AlertPopup", "Still"}) {
        SCOPED_TRACE(below);
        // All three passes share one game, so the counts start again for each.
        allClosed = opened = 0;
        const Ref<AlertPopup> popup = Push(below);
        // Built from the object's real name, since a copy's name differs from the one asked for.
        const std::string button = popup->Owner().Name() + "/Panel/Body/Accept";
        Push("Second");
        // "Still" is the one that stays in sight while another popup covers it.
        EXPECT_EQ(game.Sees(button), below == "Still");

        game.Tap("Second/Panel/Body/Accept");
        Settle();
        EXPECT_EQ(Visited("Last"), "Second");
        // Coming back to the popup below records no new visit, so Current changes only when the
        // stack empties and it becomes "Main".
        EXPECT_EQ(Visited("Current"), "Second");
        EXPECT_EQ(allClosed, 0);

        game.Tap(button);
        Settle();
        EXPECT_EQ(Visited("Last"), below);
        EXPECT_EQ(Visited("Current"), "Main");
        EXPECT_EQ(allClosed, 1);
        // The return of the covered popup is not counted as an opening; only the two pushes are.
        EXPECT_EQ(opened, 2);
        EXPECT_EQ(static_cast<bool>(popup), below == "First") << "only a cached popup outlives its close";
    }
}

TEST_F(Popups, TheCacheMatchesExactTypesInOrderAndFallsBackToTemplates) {
    const Ref<AlertPopup> first = Stack().GetPopup<AlertPopup>();
    EXPECT_EQ(first->Owner().Name(), "First");
    Stack().PushNavigationItem(first);
    Settle();
    Stack().PopNavigationItem();
    Settle();

    // A reference leaves the popup in the cache, which is why the loop below can still get
    // "First".
    EXPECT_FALSE(Stack().GetPopupReference<AlertPopup>("First")->Owner().ActiveSelf());
    // GetPopup takes a popup out of the cache. "First" was used and went to the back, so "Second"
    // leads; with both taken, the third call copies the template.
    for (const char* name : {"Second", "First", "AlertPopup(Clone)"}) {
        EXPECT_EQ(Stack().GetPopup<AlertPopup>()->Owner().Name(), name);
    }
    // The name is known but the type differs, so the result is empty.
    EXPECT_FALSE(Stack().GetPopup<ModalPopup>("AlertPopup"));
    EXPECT_FALSE(Stack().GetPopup<AlertPopup>("Nothing"));
    EXPECT_TRUE(game.Logged("There's no popup called Nothing on resources"));
}

TEST_F(Popups, CallbacksRunOnceAndOnlyACopyCountsBeingCoveredAsClosing) {
    for (const std::string name : {"First", "AlertPopup"}) {
        SCOPED_TRACE(name);
        std::string calls;
        const Ref<AlertPopup> popup = Stack().GetPopup<AlertPopup>(name);
        popup->SetOpenCloseCallbacks([&] { calls += "open "; }, [&] { calls += "close "; });
        Stack().PushNavigationItem(popup);
        Settle();
        Push("Second");
        // Being covered already runs the close callback of a copy, while a cached popup waits for
        // its real close.
        EXPECT_EQ(calls, name == "First" ? "open " : "open close ");
        // The first pop removes "Second" and the next the popup under test. Neither the copy's
        // return nor its final close may run a callback again.
        for (int pops = 0; pops < 2; ++pops) {
            Stack().PopNavigationItem();
            Settle();
        }
        EXPECT_EQ(calls, "open close ");
    }
}

TEST_F(Popups, ACloseCutShortByReopeningDoesNotComplete) {
    const Ref<AlertPopup> copy = Push("AlertPopup");
    Stack().PushNavigationItem(Stack().GetPopup<AlertPopup>("Still"));
    // Two frames leave the cover's arrival unfinished, so the pop turns the lower popup's closing
    // around midway.
    game.Step(2);
    Stack().PopNavigationItem();
    Settle();
    ASSERT_TRUE(copy);
    game.Tap("Accept");
    Settle();

    Push("First");
    Stack().PopNavigationItem();
    game.Step(2);
    // The same with a cached popup: it is fetched and pushed again while its own closing still
    // runs, and that closing must not take it away later.
    Push("First");
    game.Tap("First/Panel/Body/Accept");
    EXPECT_FALSE(Stack().IsAnyPopupOpen());
}

TEST_F(Popups, PresentingLeavesTheOneBelowInSight) {
    Push("First");
    Stack().PresentNavigationItem(Stack().GetPopup<AlertPopup>("Second"));
    Settle();
    EXPECT_TRUE(game.Sees("First/Panel"));
    Stack().PopPresentedNavigationItem();
    Settle();
    // Only the push of "First" counts: a presented popup raises neither event and leaves Current
    // alone.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(allClosed, 0);
    EXPECT_EQ(Visited("Current"), "First");

    // There is no animation to wait for, so the checks follow without Settle.
    Stack().PopNavigationItemWithOutWaitingForAnimation();
    EXPECT_FALSE(game.Sees("First/Panel"));
    EXPECT_EQ(allClosed, 1);
}

TEST_F(Popups, ClosingAllLeavesNothingInSightAndTheCachedOnesFitForUse) {
    Push("First");
    Push("Second");
    const Ref<AlertPopup> copy = Stack().GetPopup<AlertPopup>("AlertPopup");
    Stack().PresentNavigationItem(copy);
    Stack().CloseAll();
    // Checked before Settle: the copy is gone at once, and closing three popups raises the event
    // once.
    EXPECT_FALSE(copy);
    EXPECT_EQ(allClosed, 1);
    Settle();
    EXPECT_FALSE(game.Sees("Backdrop"));

    // Pushed in the opposite order, to show that both cached popups still open and take taps after
    // being closed together.
    Push("Second");
    Push("First");
    game.Tap("First/Panel/Body/Accept");
    Push("AlertPopup");
    Stack().CloseAllWithoutTriggeringAllClosedEvent();
    // Still 1 from the CloseAll above, as this variant raises no event.
    EXPECT_EQ(allClosed, 1);
    EXPECT_EQ(Visited("Last"), "Second");
}

TEST_F(Popups, APopupDestroyedBehindItsBackDoesNotJamTheStack) {
    // Goes round the stack, which must notice that the popup no longer exists.
    Push("AlertPopup")->Owner().Destroy();
    EXPECT_FALSE(Stack().IsAnyPopupOpen());
    Push("First");
    game.Tap("Accept");
    // The destroyed popup raised no event; the one counted is from closing "First".
    EXPECT_EQ(allClosed, 1);
}

TEST_F(Popups, TheSecondsOpenAddUpUnderTheTemplatesName) {
    for (int visit = 0; visit < 2; ++visit) {
        Push("AlertPopup");
        game.MoveClock(75s);
        Stack().PopNavigationItem();
    }
    // Two visits of 75 seconds make 150, stored without the "(Clone)" of the instances.
    EXPECT_EQ(game.Pref("Total_Time_Spent_Looking_AlertPopup").AsInt(), 150);
}

TEST_F(Popups, ThePrivacyPromptsStoreTheirAnswers) {
    // Each prompt opens over "First", and no popup at all may be left after the answer.
    const auto answer = [&](void (PopupNavigationController::*open)(), std::string_view button) {
        Push("First");
        (Stack().*open)();
        Settle();
        game.Tap(button);
        Settle();
        EXPECT_FALSE(Stack().IsAnyPopupOpen());
    };
    answer(&PopupNavigationController::GetIOS14Popup, "Cancel");
    EXPECT_THAT(game.Pref("AppTrackingAskAgain").AsString(), testing::HasSubstr("2025"));
    EXPECT_TRUE(game.Pref("HasiOS14PopupSent").IsNull());
    answer(&PopupNavigationController::GetIOS14Popup, "Accept");
    EXPECT_EQ(game.Pref("HasiOS14PopupSent").AsInt(), 1);
    answer(&PopupNavigationController::GetGDPRPopup, "Cancel");
    // Still null here, so the 1 below can only come from the CCPA prompt's Accept.
    EXPECT_TRUE(game.Pref("GDPROut").IsNull());
    answer(&PopupNavigationController::GetCCPAPopup, "Accept");
    EXPECT_EQ(game.Pref("GDPROut").AsInt(), 1);
}

TEST_F(Popups, AModalIgnoresAcceptWhileOpeningAndAQuickSecondClose) {
    int accepts = 0;
    int closes = 0;
    const auto popup = Stack().GetPopup<ModalWithClosePopup>("BasicPopup");
    // Neither callback pops the stack, so the popup stays open and its buttons can be tried again
    // after Settle.
    popup->SetOnAccept([&] { ++accepts; });
    popup->SetonClose([&] { ++closes; });
    Stack().PushNavigationItem(popup);
    popup->OnAcceptButton();
    popup->OnCloseButton();
    game.Wait(0.2);
    // Comes 0.2 seconds after the first close and must not count; after Settle, a further one
    // does.
    popup->OnCloseButton();
    EXPECT_EQ(accepts, 0);
    EXPECT_EQ(closes, 1);

    Settle();
    game.Tap("Accept");
    game.Tap("Close");
    EXPECT_EQ(accepts, 1);
    EXPECT_EQ(closes, 2);
}

// Counts the calls, so that a second report would show.
struct Asker : Component, IPopupHandler {
    void OnPopupFinish() override { ++finishes; }
    int finishes = 0;
};

TEST_F(Popups, ANotificationHoldsItsButtonBackOrCallsItsHandler) {
    const Ref<Asker> asker = GameObject::Create("Asker")->AddComponent<Asker>();
    for (const auto mode : {StoryAlertOpenMode::waitToCloseByUserInput, StoryAlertOpenMode::waitToAutoClose}) {
        const auto popup = Stack().GetPopup<NotificationPopup>();
        // No picture is given, and the time is 2 seconds; the waits below look at 1.9 and 2.1.
        popup->Configure({"Tide's in", {}, 2, asker, mode});
        Stack().PushNavigationItem(popup);
        game.Wait(1.9);
        EXPECT_TRUE(game.SeesText("Tide's in"));
        EXPECT_FALSE(game.Sees("Picture") || game.Sees("Accept"));
        // Also shows on the second pass that the first mode, ended by CloseAll, never called the
        // handler.
        EXPECT_EQ(asker->finishes, 0);

        game.Wait(0.2);
        const bool byItself = mode == StoryAlertOpenMode::waitToAutoClose;
        EXPECT_EQ(asker->finishes, byItself ? 1 : 0);
        EXPECT_EQ(game.Sees("Accept"), !byItself);
        Stack().CloseAll();
    }
}

TEST_F(Popups, ACurtainEntersWaitsAndExits) {
    const auto curtain = Stack().GetPopup<CurtainObject>();
    // The curtain runs without being pushed on the stack. The waits look at it 0.1 seconds either
    // side of the one second it is given.
    curtain->EnterExitOnTime(1);
    game.Wait(0.9);
    EXPECT_EQ(curtain->CurtainAnimator()->CurrentState(), "Enter");
    game.Wait(0.2);
    EXPECT_EQ(curtain->CurtainAnimator()->CurrentState(), "Exit");
}

}  // namespace
