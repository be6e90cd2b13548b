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
        EXPECT_GT(std::abs(Camera::Main()->Owner().Position().x), 20);

        game.Tap(back);
        game.UntilTappable(there, 1s);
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
