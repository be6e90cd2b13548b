/*
 * Checks the screen fade by measuring captured pictures and by recording its events. Here a fade
 * in covers the screen and a fade out clears it. Events and callbacks append words to one string,
 * so a single comparison checks both what ran and in which order.
 */
#include "engine/input/EventSystem.h"
#include "engine/render/Bitmap.h"
#include "support/PopupStackTest.h"
#include "ui/transitions/CameraFade.h"
#include "ui/transitions/TransitionController.h"

namespace {

class Transition : public PopupStackTest {
protected:
    void SetUp() override {
        // CoveredShare visits every pixel, 57,600 at this size.
        game.options.size = {320, 180};
        LaunchStack();
        Fader().EndFadeIn.Add([this] { calls += "covered "; });
        Fader().EndFadeOut.Add([this] { calls += "clear "; });
    }
    static TransitionController& Fader() { return *Marrow::Transitions(); }

    /// The share of the screen that is darker than the empty scene.
    float CoveredShare() {
        const Bitmap picture = game.Capture();
        int dark = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            // The comparison adds 1 for each pixel whose green is below 160. The empty scene must
            // be brighter than that, which the first test confirms by expecting 0.
            for (int x = 0; x < picture.Width(); ++x) dark += picture.At(x, y).g < 160;
        }
        return static_cast<float>(dark) / static_cast<float>(picture.Width() * picture.Height());
    }

    std::string calls;
};

TEST_F(Transition, CoversInItsTimeWithInputOffAndThenCallsBack) {
    EXPECT_EQ(CoveredShare(), 0);
    Fader().FadeIn(1, [&] { calls += "callback"; });
    game.Wait(0.5);
    EXPECT_NEAR(CoveredShare(), 0.5, 0.1);
    EXPECT_FALSE(EventSystem::Current());
    EXPECT_EQ(calls, "");

    // An event system created during the fade must not switch input back on: it is destroyed by
    // the end, when the usual one returns.
    const Ref<GameObject> stray = GameObject::Create("Stray");
    stray->AddComponent<EventSystem>();
    game.Wait(0.6);
    EXPECT_EQ(CoveredShare(), 1);
    EXPECT_EQ(calls, "covered callback");
    EXPECT_FALSE(stray);
    EXPECT_TRUE(EventSystem::Current());
}

TEST_F(Transition, ANewFadeReplacesTheRunningOneAndStartsFromItsOwnEnd) {
    Fader().FadeIn(1, [&] { calls += "dropped "; });
    game.Wait(0.5);
    Fader().FadeOut(1);
    game.Step(2);
    // The fade out starts from full cover, not from the half reached by the fade it replaced.
    EXPECT_GT(Fader().FadeValue(), 0.9);
    game.Wait(1.1);
    EXPECT_EQ(calls, "clear ");
    EXPECT_TRUE(EventSystem::Current());
}

TEST_F(Transition, ForcingRaisesNothingAndLeavesAFadeInNothingToDo) {
    Fader().ForceTransition();
    EXPECT_EQ(CoveredShare(), 1);
    EXPECT_EQ(calls, "");
    Fader().FadeIn(5);
    // With the screen already covered, one step ends the fade instead of 5 seconds.
    game.Step();
    EXPECT_EQ(calls, "covered ");
}

TEST_F(Transition, ACallbackMayStartTheNextFade) {
    FindObjectOfType<CameraFade>()->Fade();
    game.Wait(3.3);
    EXPECT_FALSE(EventSystem::Current());
    Settle();
    EXPECT_EQ(calls, "covered clear ");
    EXPECT_TRUE(EventSystem::Current());
}

}  // namespace
