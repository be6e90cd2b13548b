/*
 * Feeds Input raw key and pointer events and checks the state it shows for a frame. Events only
 * queue up until BeginFrame, which turns them into down, held and up, so the tests call it once
 * for each frame they imagine. Consuming or cancelling hides a press from later readers until a
 * fresh one begins.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

TEST(Input, AKeyIsDownOnceHeldUntilReleasedAndRepeatsOnlyAsKeystrokes) {
    Input input;
    input.PressKey(Key::Left);
    EXPECT_FALSE(input.KeyHeld(Key::Left));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyDown(Key::Left));

    // A second press without a release is the keyboard's repeat: it counts as a keystroke, not as
    // a new down.
    input.PressKey(Key::Left);
    input.BeginFrame();
    EXPECT_FALSE(input.KeyDown(Key::Left));
    EXPECT_TRUE(input.KeyHeld(Key::Left));
    EXPECT_EQ(input.Keystrokes().size(), 1u);

    input.ReleaseKey(Key::Left);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyUp(Key::Left));
    EXPECT_FALSE(input.KeyHeld(Key::Left));
}

TEST(Input, AKeyLetGoInTheFrameOfItsPressIsHeldThereAndUpInTheNext) {
    Input input;
    input.PressKey(Key::Escape);
    // Both events fall into one frame. The release is put off to the next, or a reader of KeyHeld
    // would never see the key.
    input.ReleaseKey(Key::Escape);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyDown(Key::Escape));
    EXPECT_TRUE(input.KeyHeld(Key::Escape));
    EXPECT_FALSE(input.KeyUp(Key::Escape));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyUp(Key::Escape));
    EXPECT_FALSE(input.KeyHeld(Key::Escape) || input.KeyDown(Key::Escape));

    // Pressed again in the same frame, it stays down.
    input.PressKey(Key::Left);
    input.ReleaseKey(Key::Left);
    input.PressKey(Key::Left);
    input.BeginFrame();
    // The second frame would show a release wrongly carried over from the first.
    input.BeginFrame();
    EXPECT_TRUE(input.KeyHeld(Key::Left));
    EXPECT_FALSE(input.KeyUp(Key::Left));

    // Consumed in its frame, it leaves nothing behind for the next.
    input.PressKey(Key::Right);
    input.ReleaseKey(Key::Right);
    input.BeginFrame();
    input.ConsumeKey(Key::Right);
    input.BeginFrame();
    EXPECT_FALSE(input.KeyUp(Key::Right));
    input.PressKey(Key::Right);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyDown(Key::Right)) << "the next press is not taken for the rest of a consumed one";
}

TEST(Input, AConsumedPressStaysHiddenUntilTheNextOne) {
    Input input;
    input.PressKey(Key::Escape);
    input.BeginFrame();
    input.ConsumeKey(Key::Escape);
    EXPECT_FALSE(input.KeyDown(Key::Escape));

    // The key was never let go, so this is a repeat of the consumed press and stays hidden along
    // with its release.
    input.PressKey(Key::Escape);
    input.ReleaseKey(Key::Escape);
    input.BeginFrame();
    EXPECT_FALSE(input.KeyDown(Key::Escape) || input.KeyUp(Key::Escape));

    // "Back" names the same key as Escape.
    input.PressKey(*KeyFromName("Back"));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyDown(Key::Escape));
}

TEST(Input, FingersAreListedThroughTheirPhasesAndOnlyTheFirstIsPrimary) {
    Input input;
    input.PressPointer({10, 10}, 0);
    input.PressPointer({90, 90}, 1);
    input.BeginFrame();
    EXPECT_TRUE(input.PointerDown());

    input.MovePointer({12, 10}, 0);
    input.MovePointer({15, 10}, 0);
    input.ReleasePointer({90, 90}, 1);
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    // Two moves in one frame add up: from 10 over 12 to 15 gives 5.
    EXPECT_EQ(input.Touches()[0].deltaPosition, Vec2(5, 0));
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Ended);
    EXPECT_EQ(input.PointerPosition(), Vec2(15, 10));
    EXPECT_TRUE(input.PointerHeld());

    input.CancelAll();
    // The finger is already cancelled, so its release adds no step of its own.
    input.ReleasePointer({15, 10}, 0);
    input.BeginFrame();
    ASSERT_EQ(input.PointerSteps().size(), 1u);
    EXPECT_EQ(input.PointerSteps()[0].kind, PointerStep::Kind::Cancel);
    EXPECT_FALSE(input.PointerHeld());
}
