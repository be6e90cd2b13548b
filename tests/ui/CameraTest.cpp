/*
 * Drives the camera by finger strokes and by direct calls and checks where it ends up in world
 * units. DragCameraPlay builds a small scene with known bounds, GameCameraPlay takes the real game
 * through many window shapes, and PanPlay plays the restaurant at three screen sizes. The camera
 * moves against the finger, onDrag reports the steps while the finger leads, and a glide follows,
 * so most checks wait for it to run out. Room limits are checked at the edges of the view, because
 * its width changes with the window.
 */
#include "engine/render/Camera.h"

#include "core/hub/Marrow.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "play/RestaurantPlay.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "support/PlayTest.h"
#include "ui/camera/CameraCulling.h"
#include "ui/camera/CameraDrag.h"
#include "ui/camera/CameraMovementController.h"

namespace {

using Direction = CameraDrag::DragDirection;
using Room = CameraMovementController::CameraPoints;

MATCHER_P(IsAt, point, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    // At 72 pixels to a unit this is less than one pixel, so rounding passes and a visible shift
    // does not.
    return glm::distance(arg, point) < 0.01f;
}

/// Writes down what reaches it of a press: "d" for the press, "u" for the release and "c" for a tap.
class PressTally : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    static void Describe(Schema<PressTally>&) {}
    void OnPointerDown(const PointerEvent&) override { heard += 'd'; }
    void OnPointerUp(const PointerEvent&) override { heard += 'u'; }
    void OnPointerClick(const PointerEvent&) override { heard += 'c'; }
    std::string heard;
};

/// Takes taps alone.
class TapTally : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<TapTally>&) {}
    void OnPointerClick(const PointerEvent&) override { heard += 'c'; }
    std::string heard;
};

/// A camera over a field of 100 x 40 units, with a button behind its drag surface, and behind that a table in the
/// world, which takes presses, with a spot on it that takes taps.
class DragCameraPlay : public PlayTest {
protected:
    void SetUp() override {
        // The scene below names both tallies as components, so their types are registered before
        // it is launched.
        Types().Add<PressTally, TapTally>();
        AddAsset("scenes/Field.json", R"({"children": [
            {"name": "Events", "components": {"EventSystem": {}}},
            {"name": "Hub", "extends": "Game/Hub"},
            {"name": "Camera", "components": {"Camera": {}, "CameraDrag": {"eventsHandlerImage": "@Surface"}}},
            {"name": "Table", "position": [-6, 0], "components": {"BoxCollider": {"size": [4, 2]}, "PressTally": {}},
             "children": [{"name": "Spot", "position": [1, 0],
                           "components": {"BoxCollider": {"size": [0.8, 0.8]}, "TapTally": {}}}]},
            {"name": "Canvas", "rect": "fill", "components": {"Canvas": {}}, "children": [
                {"name": "Bell", "extends": "Kit/Button"},
                {"name": "Surface", "rect": "fill", "components": {"Image": {"color": "#00000000"}}}]}]})");
        Launch("Field");
        camera = Marrow::CameraDrag();
        camera->Initialize(preset);
    }

    /// Where a drag leaves the camera before it glides.
    Vec2 Pan(Vec2 pixels) {
        // Starts as the present position, so that a stroke which raises no onDrag reads as no
        // movement.
        Vec2 reached = camera->Position();
        camera->onDrag.Add([&] { reached = camera->Position(); });
        game.Drag(kMiddle, kMiddle + pixels);
        // The listener refers to a local of this call, so it has to go before the return. Clearing
        // drops any other listener of onDrag as well.
        camera->onDrag.Clear();
        // Lets the glide run out first; otherwise it could carry the camera off the origin, from
        // which the next stroke is measured.
        game.Wait(3s);
        camera->SetPosition({0, 0});
        return reached;
    }

    static constexpr Vec2 kMiddle{640, 360};
    // The bounds are a middle and extents to either side: 50 and 20 about (0, 0) make the field of
    // 100 x 40.
    CameraSettings preset{
        .focusTime = 1, .draggableAxis = CameraSettings::DragAxis::All, .frontMoveBounds = {{0, 0}, {50, 20}}};
    Ref<CameraDrag> camera;
};

TEST_F(DragCameraPlay, TheWorldFollowsTheFingerWithinItsLocks) {
    // The view is 10 units high on 720 pixels, which is 72 pixels to a unit. So 288 pixels are 4
    // units and 144 are 2, both negative because the camera goes against the finger.
    EXPECT_THAT(Pan({288, 144}), IsAt(Vec2(-4, -2)));
    camera->SetDraggableDirection(Direction::Left);
    // This stroke would take the camera right to (4, -2). With the direction Left it moves on
    // neither axis.
    EXPECT_THAT(Pan({-288, 144}), IsAt(Vec2(0, 0)));
    preset.draggableAxis = CameraSettings::DragAxis::Horizontal;
    camera->Initialize(preset);
    // The axis lock drops the 144 pixels upward and keeps the 4 units sideways.
    EXPECT_THAT(Pan({288, 144}), IsAt(Vec2(-4, 0)));
    camera->SetRestrictPositionInsideBounds(false);
    // Lifting the restriction and setting it again is not neutral: the stroke that has just
    // reached (-4, 0) now leaves the camera in place.
    camera->SetRestrictPositionInsideBounds(true);
    EXPECT_THAT(Pan({288, 144}), IsAt(Vec2(0, 0)));
}

TEST_F(DragCameraPlay, GlidesOnAndStopsWithTheViewAtTheEdge) {
    game.Drag(kMiddle, kMiddle - Vec2(288, 0));
    game.Wait(3s);
    // The finger accounts for 4 units, so anything beyond that comes from the glide.
    EXPECT_GT(camera->Position().x, 5);
    // The finger brings the camera to 40.5. Half the view is 8.89 units wide, so its edge is then
    // at 49.39, and only the glide can take it to the limit of 50, where it has to stop.
    camera->SetPosition({36.5f, 0});
    game.Drag(kMiddle, kMiddle - Vec2(288, 0));
    game.Wait(3s);
    EXPECT_NEAR(Camera::Main()->WorldBounds().Max().x, 50, 0.01);
}

TEST_F(DragCameraPlay, PassesTapsThroughButNotDrags) {
    int rings = 0;
    FindObjectNamed("Bell")->GetComponent<Button>()->onClick.Add([&] { ++rings; });
    game.Tap(kMiddle);
    // Down in the corner there is only the surface and no bell, so this tap must not ring.
    game.Tap(Vec2(20, 20));
    // The stroke starts on the bell, but a press that becomes a drag is no click, so the count
    // stays at 1.
    game.Drag(kMiddle, kMiddle + Vec2(40, 0));
    EXPECT_EQ(rings, 1);
}

TEST_F(DragCameraPlay, BehindTheSurfaceATapReachesItsOwnHandlerAndAPanLetsGoOfThePressWithoutOne) {
    // Both are references, so each check below sees what has been heard up to that moment.
    const std::string& table = FindObjectOfType<PressTally>()->heard;
    const std::string& spot = FindObjectOfType<TapTally>()->heard;
    // The table spans x from -8 to -4 and the spot from -5.4 to -4.6, so the tap is over both. The
    // press and release go to the table, while the tap goes to the spot alone.
    game.Tap("Table/Spot");
    EXPECT_EQ(table, "du");
    EXPECT_EQ(spot, "c");

    // At x = -7 the finger is on the table but clear of the spot.
    const Vec2 onTable = Camera::Main()->WorldToScreen({-7, 0});
    game.Drag(onTable, onTable + Vec2(100, 0));
    // A second press and release arrive without a "c", although the table's tally also takes taps.
    EXPECT_EQ(table, "dudu");
    EXPECT_EQ(spot, "c");
}

TEST_F(DragCameraPlay, ANewMoveTakesOverAndLeavesDraggingAlive) {
    std::string finished;
    const auto moveTo = [&](Vec2 point, std::string name) {
        // The name is copied into the callback, which runs long after this lambda has returned.
        camera->DoMoveSmoothly({0, camera->Position()}, {30, point}, 1, {}, EasingCurves::List::Linear,
                               [&finished, name] { finished += name; });
    };
    moveTo({10, 0}, "first");
    game.Wait(0.5s);
    // Halfway through a linear second from 0 to 10; the tolerance allows for the length of a
    // frame.
    EXPECT_NEAR(camera->Position().x, 5, 0.4);
    moveTo({-10, 3}, "second");
    game.Wait(1.1s);
    EXPECT_THAT(camera->Position(), IsAt(Vec2(-10, 3)));
    EXPECT_NEAR(camera->FOV(), 30, 0.01);

    moveTo({10, 0}, "third");
    // Cuts the third move off at its start, so its callback must not come later.
    camera->ResetToStateBeforeFocus();
    game.Wait(1.1s);
    // Only the second move ran its full time; the replaced first and the reset third report
    // nothing.
    EXPECT_EQ(finished, "second");
    EXPECT_NEAR(Camera::Main()->orthographicSize, 5, 0.001);
    // 288 pixels are 4 units only at size 5, and the result is -4 only from x = 0, so this shows
    // both zoom and position restored, with dragging still working.
    EXPECT_THAT(Pan({288, 0}), IsAt(Vec2(-4, 0)));
}

TEST_F(DragCameraPlay, RecordsBoundsEdgeByEdge) {
    CameraSettings recorded;
    recorded.SetSideOfBounds(*Camera::Main(), CameraSettings::Side::Left);
    // Moves up by 4 as well, to show that recording the right side leaves the vertical reach at 0.
    camera->SetPosition({12, 4});
    recorded.SetSideOfBounds(*Camera::Main(), CameraSettings::Side::Right);
    const Bounds reach = recorded.GetBoundsForCamera(*Camera::Main());
    // The result is the range for the camera's own position, not for the edges of its view: from x
    // = 0, where Left was recorded, to x = 12, where Right was.
    EXPECT_THAT(reach.Min(), IsAt(Vec2(0, 0)));
    EXPECT_THAT(reach.Max(), IsAt(Vec2(12, 0)));
}

using GameCameraPlay = PlayTest;

TEST_F(GameCameraPlay, ShowsTheWholeLayoutAndNoMoreThanTheArtInAnyWindow) {
    LaunchIntoGame();
    // At 960 x 720 the limits leave one answer: a width of at least 1280 makes the height at least
    // 960, which is also its maximum. At 1512 x 720 the height of 720 gives a width of 1512, just
    // inside 1536.
    for (const int width : {960, 1080, 1152, 1280, 1440, 1512}) {
        SCOPED_TRACE(width);
        Service<Screen>().SetResolution(width, 720, false);
        game.Step(2);
        Marrow::CameraDrag()->Initialize({});
        const Rect view = Camera::Main()->WorldBounds();
        EXPECT_THAT(view.Center(), IsAt(Vec2(0, 0)));
        EXPECT_THAT(view.size.x * kPixelsPerUnit, testing::AllOf(testing::Gt(1279.9), testing::Lt(1536.1)));
        EXPECT_THAT(view.size.y * kPixelsPerUnit, testing::AllOf(testing::Gt(719.9), testing::Lt(960.1)));
    }
}

TEST_F(GameCameraPlay, SlidesBetweenRoomsAndHidesThemOnRequest) {
    LaunchIntoGame();
    const auto rooms = FindObjectOfType<CameraMovementController>();
    const Ref<Camera> camera = Camera::Main();
    rooms->ChangeCamerasPosition(Room::Right, 0.5f);
    game.Wait(0.25s);
    // Halfway through the half second the camera should be near half of the 1536 pixels between
    // the rooms.
    EXPECT_NEAR(camera->Owner().Position().x * kPixelsPerUnit, 768, 60);
    game.Wait(0.5s);
    // All is no place to travel to: the camera stays at the right room, even with a time of 0.
    rooms->ChangeCamerasPosition(Room::All, 0);
    EXPECT_THAT(camera->Owner().Position() * kPixelsPerUnit, IsAt(Vec2(1536, 0)));
    rooms->ChangeCameraPositionInstant(Room::Center);
    EXPECT_THAT(camera->Owner().Position(), IsAt(Vec2(0, 0)));

    FindObjectOfType<CameraCulling>()->ToggleRestaurant();
    EXPECT_FALSE(View::Current().ShowsLayer(LayerNamed("Characters")));
    EXPECT_TRUE(View::Current().ShowsLayer(LayerNamed("UI")));
    FindObjectOfType<CameraCulling>()->ToggleRestaurant();
    // The second toggle has to bring back every layer, not just the one checked above.
    EXPECT_EQ(camera->cullingMask, ~0);
}

/// How far from a room's middle a pan takes the edge of the view, and where the staff room's middle is.
constexpr float kPanReach = 11.25f;
// The 1536 pixels between rooms, at 72 pixels to a unit.
constexpr float kStaffRoom = 21.333333f;

Rect View() {
    return Camera::Main()->WorldBounds();
}

/// Whether the rooms' pictures reach every edge and corner of the screen, so that no bare background shows.
bool RoomsFillTheScreen() {
    // Any picture may cover any point, so neighbouring rooms can fill the screen together. With no
    // pictures at all the answer is false.
    std::vector<Rect> pictures;
    for (const DrawItem& item : DrawOrder()) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.drawable);
        if (sprite && sprite->sortingLayer == SortingLayer::Background && item.screenBounds) {
            pictures.push_back(*item.screenBounds);
        }
    }
    const Rect screen = Service<Screen>().Bounds();
    for (const float x : {0.0f, 0.5f, 1.0f}) {
        for (const float y : {0.0f, 0.5f, 1.0f}) {
            // The nine points are the corners, the middles of the sides and the centre, pulled in
            // by one pixel so that rounding at the rim does not count as a gap. On 1280 x 720 the
            // x values are 1, 640 and 1279.
            const Vec2 point =
                glm::clamp(screen.min + screen.size * Vec2(x, y), screen.min + 1.0f, screen.Max() - 1.0f);
            if (std::ranges::none_of(pictures, [&](const Rect& picture) { return picture.Contains(point); }))
                return false;
        }
    }
    return true;
}

TEST_F(GameCameraPlay, AtEveryShapeAPanReachesJustPastEachRoomOverItsPicturesAndTheViewStaysLevel) {
    LaunchIntoGame();
    const auto rooms = FindObjectOfType<CameraMovementController>();
    const struct {
        Room room;
        float middle;
    } kRooms[] = {{Room::Left, -kStaffRoom}, {Room::Center, 0}, {Room::Right, kStaffRoom}};
    for (const auto& [room, roomMiddle] : kRooms) {
        rooms->ChangeCameraPositionInstant(room);
        // The window changes its shape with the camera at one end of the room.
        for (const int width : {1280, 1512, 960}) {
            SCOPED_TRACE(fmt::format("{} wide, room {}", width, roomMiddle));
            Service<Screen>().SetResolution(width, 720, false);
            game.Step(2);
            // Checked before any stroke: the resize alone must bring a view that has become wider
            // back within the room.
            EXPECT_GE(View().min.x, roomMiddle - kPanReach - 0.01f);
            EXPECT_LE(View().Max().x, roomMiddle + kPanReach + 0.01f);
            const Vec2 middle = Service<Screen>().Size() * 0.5f;
            for (const float side : {-1, 1}) {
                // Two fifths of the width is more than the room allows, so the limit stops the
                // camera and not the end of the stroke. At 1280 that is 7.1 units, while the view
                // can travel only 22.5 - 17.8 = 4.7 from end to end.
                game.Drag(middle, middle - Vec2(side * width * 0.4f, 0));
                game.Wait(2s);
                EXPECT_NEAR(side > 0 ? View().Max().x : View().min.x, roomMiddle + side * kPanReach, 0.01);
                EXPECT_NEAR(View().Center().y, 0, 0.01);
                EXPECT_TRUE(RoomsFillTheScreen());
            }
        }
    }
}

TEST_F(GameCameraPlay, TheCameraKeepsStillWhileItGoesToARoomAndThenPansWithinThatRoom) {
    LaunchIntoGame();
    const Ref<CameraDrag> drag = Marrow::CameraDrag();
    int steps = 0;
    drag->onDrag.Add([&] { ++steps; });
    FindObjectOfType<CameraMovementController>()->ChangeCamerasPosition(Room::Right, 1);
    // The stroke falls within the one-second ride, so it must neither raise onDrag nor turn the
    // camera from its goal.
    game.Drag({640, 360}, {940, 360});
    EXPECT_EQ(steps, 0);
    game.Wait(1s);
    EXPECT_THAT(drag->Position(), IsAt(Vec2(kStaffRoom, 0)));

    game.Drag({640, 360}, {340, 360});
    game.Wait(2s);
    // The limits are now those of the room it has arrived in, not those of the one it left.
    EXPECT_NEAR(View().Max().x, kStaffRoom + kPanReach, 0.01);
}

/// The shipped sushi bar after the first run, at the usual, the squarest and the longest shape of screen.
class PanPlay : public RestaurantPlay, public testing::WithParamInterface<PixelSize> {
protected:
    // The size is set in the constructor so that it is in place before the game is launched.
    PanPlay() { game.options.size = GetParam(); }
};

TEST_P(PanPlay, AFingerPansTheRoomWhichGlidesOnAndTheGuestsAndArrowsStillTakeTaps) {
    OpenEmpty();
    const Customer guest = Seat("salmon_nigiri");
    UntilOrderShows(guest);
    const Ref<CameraDrag> drag = Marrow::CameraDrag();
    const Vec2 screen = GetParam().ToVec2();
    const Vec2 middle = screen * 0.5f;

    // The finger takes the room to the right, as far as it goes: the door's end.
    game.Drag(middle, middle + Vec2(screen.x * 0.3f, 0));
    game.Wait(2s);
    EXPECT_NEAR(View().min.x, -kPanReach, 0.01);

    // A short stroke back, and the room slides on after the finger has left it.
    Vec2 atRelease = drag->Position();
    // This listener stays for the rest of the test and the last stroke would overwrite atRelease,
    // so the value is used before then.
    drag->onDrag.Add([&] { atRelease = drag->Position(); });
    game.Drag(middle, middle - Vec2(screen.x / 30, 0));
    game.Wait(2s);
    // At the left end the camera stands half a view right of -kPanReach; being past that shows
    // that the finger itself moved the room.
    EXPECT_GT(atRelease.x, -kPanReach + View().size.x / 2 + 0.1f);
    EXPECT_GT(drag->Position().x, atRelease.x + 0.1f);
    EXPECT_GT(View().min.x, -kPanReach);

    TapOrder(guest);
    EXPECT_FALSE(guest->IdleBehaviour()->OrderReady());

    game.SetVar("User:SideRoom_R1_Right", "true");
    game.UntilTappable("Hud/SafeArea/RightArrow", 3s);
    game.Tap("Hud/SafeArea/RightArrow");
    // A stroke during the ride would be ignored, so the next one waits until the camera has
    // arrived.
    game.Until([&] { return glm::distance(drag->Position(), Vec2(kStaffRoom, 0)) < 0.01f; }, 3s);
    game.Drag(middle, middle - Vec2(screen.x * 0.3f, 0));
    game.Wait(2s);
    EXPECT_NEAR(View().Max().x, kStaffRoom + kPanReach, 0.01);
}

TEST_P(PanPlay, AFlickedRoomGivesWayToAKitchenSquareOnThatNoFingerPans) {
    OpenEmpty();
    Seat("salmon_nigiri");
    const Ref<CameraDrag> drag = Marrow::CameraDrag();
    const Vec2 screen = GetParam().ToVec2();
    const Vec2 middle = screen * 0.5f;
    game.Drag(middle, middle - Vec2(screen.x / 30, 0));
    // Tapped without a wait, so that the room is still gliding when the kitchen opens; the glide
    // must not carry the kitchen off its middle.
    game.Tap("Chef(Clone)");
    game.Wait(2s);
    // Outside the kitchen the checks below would say nothing, so the test ends here if it did not
    // open.
    ASSERT_TRUE(InKitchen());
    EXPECT_THAT(drag->Position(), IsAt(Vec2(0, 0)));

    game.Drag(middle, middle + Vec2(screen.x * 0.3f, 0));
    game.Wait(2s);
    EXPECT_THAT(drag->Position(), IsAt(Vec2(0, 0)));
}

// Width to height these are 1.78, 1.33 and 2.1.
INSTANTIATE_TEST_SUITE_P(Shapes, PanPlay,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1600, 1200}, PixelSize{2100, 1000}));

}  // namespace
