/*
 * Moves the camera onto an activity and back again, checking position and zoom at both ends and
 * that each of the two moves calls back once.
 */
#include "core/hub/Marrow.h"
#include "engine/render/Camera.h"
#include "narrative/NarrativePlay.h"
#include "narrative/activities/NActivityController.h"
#include "ui/camera/CameraDrag.h"

namespace {

using CameraFocusPlay = NarrativePlay;

TEST_F(CameraFocusPlay, FramesAnActivityAndReturnsAlongItsResetAxis) {
    sceneFields[0].Set("cameraSettings", Json::Parse(R"({"focusTime": 1, "frontMoveBounds": {"extents": [50, 20]}})"));
    Add(1001, {}, R"("object": {"position": [12, 3]}, "focusSettings":
        {"fov": 30, "positionAxis": "Everything", "positionOffset": [1, 0], "positionResetAxis": "Y"})");
    Start();
    const Ref<CameraDrag> camera = Marrow::CameraDrag();
    Enter(1, {1001});
    EXPECT_EQ(camera->Position(), Vec2(12, 0));

    int finished = 0;
    camera->FocusSmoothly(
        NSceneManager::CurrentScene()->FocusedActivity(), [&] { ++finished; }, true);
    // Half of the focusTime of 1 second; the next wait brings the total to 1.1 and so past the
    // end.
    game.Wait(0.5s);
    EXPECT_TRUE(camera->Focusing);
    game.Wait(0.6s);
    // The object's (12, 3) plus the offset (1, 0).
    EXPECT_EQ(camera->Position(), Vec2(13, 3));
    EXPECT_NEAR(camera->FOV(), 30, 0.01);

    camera->ResetToStateBeforeFocusSmoothly([&] { ++finished; });
    game.Wait(1.1s);
    // Only Y, the reset axis, goes back to 0; x keeps the focused 13, not the 12 from before the
    // focus.
    EXPECT_EQ(camera->Position(), Vec2(13, 0));
    EXPECT_NEAR(Camera::Main()->orthographicSize, 5, 0.001);
    EXPECT_FALSE(camera->ProcessingFocus());
    EXPECT_EQ(finished, 2);
}

}  // namespace
