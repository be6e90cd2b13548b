#pragma once

#include "core/hub/Marrow.h"
#include "support/PlayTest.h"
#include "ui/popups/PopupNavigationController.h"

/// A scene with nothing but the popup stack and the transitions. Its cached popups are the confirmation "Question", the
/// alerts "First" and "Second", and the `OutOfGamePopup` "Leaving".
class PopupStackTest : public PlayTest {
protected:
    void LaunchStack() {
        UseFixture("popups");
        Launch("Stack");
    }
    static PopupNavigationController& Stack() { return *Marrow::PopUp(); }
    /// Lets every popup finish opening or closing.
    void Settle() { game.Wait(0.5); }
};
