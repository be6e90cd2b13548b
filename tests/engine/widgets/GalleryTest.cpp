/*
 * Plays small scenes and checks them both through what the player can see or tap and through
 * captured pixels. The first test follows a popup from its opening to its closing animation, and
 * the second compares captures taken at rest, during a press and after it.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "support/PlayTest.h"

using GalleryPlay = PlayTest;

TEST_F(GalleryPlay, ThePopupSpringsInBlocksWhatIsBehindAndFadesAway) {
    UseFixture("gallery");
    game.options.size = {1024, 768};
    Launch("Gallery");
    game.Tap("Ask");
    // Measured straight after the tap, while the panel is still small, so that its growth can be
    // seen.
    const float startingWidth = game.See("Question/Panel").rect.size.x;
    const Ref<Animator> animator = FindObjectNamed("Question")->GetComponent<Animator>();
    game.Until([&] { return animator->IsInState("shown"); }, 1s);
    EXPECT_GT(game.See("Question/Panel").rect.size.x, startingWidth);
    EXPECT_TRUE(game.See("Panel/Close").tappable);
    EXPECT_FALSE(game.See("Ask").tappable);

    animator->Play("close");
    game.Until([&] { return animator->IsInState("closed"); }, 1s);
    EXPECT_FALSE(game.SeesText("Closing time?"));
}

TEST_F(GalleryPlay, GroupsFadeMasksClipAndAPressSquashesOnlyThePicture) {
    AddAsset("scenes/Shapes.json", R"({"children": [{"components": {"EventSystem": {}, "Canvas": {}}, "children": [
        {"position": [-400, 0], "rect": [100, 100], "components": {"ClipMask": {}, "CanvasGroup": {"alpha": 0.5}},
         "children": [{"rect": [200, 200], "components": {"Image": {"color": "red"}}}]},
        {"name": "Pad", "rect": [200, 200], "components": {"Image": {"color": "blue"}, "Button": {}}}]}]})");
    Launch("Shapes");
    const Bitmap resting = game.Capture();
    // Half-transparent red over black gives about 128. The next point lies 60 from the mask's
    // centre, outside its half-width of 50 but still inside the child's 100, so only clipping can
    // leave it black.
    EXPECT_NEAR(resting.At(240, 360).r, 128, 2);
    EXPECT_EQ(resting.At(300, 360).r, 0);
    EXPECT_EQ(resting.At(640, 456).b, 255);

    // The point is 4 pixels inside the pad's edge, so a slight shrink uncovers it while the pad's
    // own rect stays at 200.
    Service<Input>().PressPointer({640, 456});
    game.Wait(0.2);
    EXPECT_EQ(game.Capture().At(640, 456).b, 0);
    EXPECT_EQ(game.See("Pad").rect.size, Vec2(200, 200));
    Service<Input>().ReleasePointer({640, 456});
    game.Wait(0.5);
    // Every pixel must return, so the squash may leave no remainder behind.
    EXPECT_TRUE(game.Capture() == resting);
}
