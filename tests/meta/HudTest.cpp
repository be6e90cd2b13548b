/*
 * Drives the main HUD by taps and the back key in a restaurant without guests, and checks what is
 * visible and tappable after them. The tests cover the camera's trips to the side rooms, the way
 * out of the settings, the layout of the star rating and the reach of the shop button. Most steps
 * let a transition run out before the next tap.
 */
#include "engine/render/Camera.h"
#include "meta/hud/MainHudController.h"
#include "play/RestaurantPlay.h"

using HudPlay = RestaurantPlay;

TEST_F(HudPlay, TheArrowsLeadToTheSideRoomsAndBack) {
    OpenEmpty();
    for (const char* room : {"User:SideRoom_R1_Left", "User:SideRoom_R1_Right"}) game.SetVar(room, "true");
    for (const auto& [there, back] : {std::pair{"LeftArrow", "RightArrow"}, {"RightArrow", "LeftArrow"}}) {
        game.Tap(there);
        EXPECT_FALSE(game.Sees(back));
        game.UntilTappable(back, 1s);
        EXPECT_FALSE(game.Sees(there));
        // The absolute value serves both rooms, on whichever side of the dining room's x = 0 they
        // lie.
        EXPECT_GT(std::abs(Camera::Main()->Owner().Position().x), 20);

        game.Tap(back);
        game.UntilTappable(there, 1s);
        // Exactly 0, not nearly: a remainder from one trip would shift the start of the next.
        EXPECT_EQ(Camera::Main()->Owner().Position().x, 0);
    }
}

TEST_F(HudPlay, AnArrowsTapSoundsThroughTheOlderCallOfItsOwn) {
    OpenEmpty();
    game.TakeLog();
    game.Tap("LeftArrow");
    EXPECT_TRUE(
        game.Logged("'ToolAudioManager.PlaySFXByName(ACollectionType, string)' is obsolete: "
                    "'Use PlaySoundOneShotByName instead.'"));
    EXPECT_FALSE(game.Logged("PlaySoundFromCollection"));
    EXPECT_TRUE(game.Logged("SFX_NoIngredient"));
}

TEST_F(HudPlay, ItIsUsableAgainHoweverTheSettingsAreClosed) {
    OpenEmpty();
    // The key comes round again after the tap, so each way of closing is followed by another
    // opening.
    for (const bool byKey : {true, false, true}) {
        if (!KNGameManager::MainHud()->IsMainButtonOpen()) game.Tap("MainButton");
        game.Wait(1s);
        game.Tap("Menu/Settings");
        game.Wait(1s);
        ASSERT_TRUE(game.Sees("Panel/Close"));
        EXPECT_FALSE(game.Sees("LeftArrow"));
        byKey ? game.PressKey(Key::Escape) : game.Tap("Panel/Close");
        game.Wait(1s);
        EXPECT_TRUE(game.Sees("LeftArrow"));
    }
}

TEST_F(HudPlay, TheStarsPointsStandClearOfTheirBar) {
    OpenEmpty();
    const Rect points = game.See("Hud/Rating/Points").rect;
    EXPECT_TRUE(points.Intersection(game.See("Hud/Rating/Bar").rect).IsEmpty());
    EXPECT_LE(points.Max().x, game.See("Hud/Rating").rect.Max().x);
}

TEST_F(HudPlay, TheShopButtonTakesATapJustBesideIt) {
    OpenEmpty();
    const Rect button = game.See("Hud/CurrencyBar/ShopButton").rect;
    // Six units past the right edge and six below the lower one, as y grows upwards: a right edge
    // at 100 is tapped at 106.
    const Vec2 beside[] = {{button.Max().x + 6, button.Center().y}, {button.Center().x, button.min.y - 6}};
    for (const Vec2& point : beside) {
        game.Tap(point);
        game.UntilTappable("Menu_Shop(Clone)/Panel/Close", 3s);
        game.Wait(0.5s);
        game.Tap("Menu_Shop(Clone)/Panel/Close");
        game.Until([&] { return !game.Sees("Menu_Shop(Clone)"); }, 3s);
    }
}
