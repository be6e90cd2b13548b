/*
 * Sends presses, moves and releases through Input and checks which objects hear of them and in
 * what order. Show builds a scene from JSON, the probe components write each call into a shared
 * list, and TakeCalls hands that list over and empties it. Later tests ask HitTest and Collider
 * directly, without a tap, what lies at a point. Objects without a position sit at the world's
 * origin, which the screen shows at kMiddle.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/Collider.h"
#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"
#include "engine/widgets/CanvasGroup.h"
#include "support/PointerTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kMiddle{640, 360};

PerApp<std::vector<std::string>> calls;

// Emptying the list lets each expectation cover just what happened since the previous one.
std::vector<std::string> TakeCalls() {
    return std::exchange(*calls, {});
}

void Note(const Component& receiver, std::string_view call) {
    const std::string line = fmt::format("{} {}", receiver.Owner().Name(), call);
    // Equal calls in a row are kept once, so a drag or hover reported over several frames doesn't
    // make the expected list depend on their number.
    if (calls->empty() || calls->back() != line) calls->push_back(line);
}

}  // namespace

struct TapProbe : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler, DropHandler {
    void OnPointerDown(const PointerEvent&) override {
        Note(*this, "down");
        // Destroys the object from inside its own handler, while the event is still being
        // delivered.
        if (Owner().Tag() == "fragile") Owner().Destroy();
    }
    void OnPointerUp(const PointerEvent&) override { Note(*this, "up"); }
    void OnPointerClick(const PointerEvent&) override { Note(*this, "click"); }
    void OnDrop(const PointerEvent& event) override { Note(*this, "gets " + event.dragged->Name()); }
};

struct DragProbe : Component, BeginDragHandler, DragHandler, EndDragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note(*this, "begin"); }
    void OnDrag(const PointerEvent&) override { Note(*this, "drag"); }
    void OnEndDrag(const PointerEvent&) override { Note(*this, "end"); }
};

struct HoverProbe : Component, PointerEnterHandler, PointerExitHandler {
    void OnPointerEnter(const PointerEvent&) override { Note(*this, "enter"); }
    void OnPointerExit(const PointerEvent&) override { Note(*this, "exit"); }
};

class Pointers : public PointerTest {
protected:
    Pointers() { registry.Add<TapProbe, DragProbe, HoverProbe>(); }

    // Gives an empty string where nothing is hit, which an unnamed object would give as well.
    static std::string Front(Vec2 point = kMiddle) {
        const Ref<GameObject> object = HitTest::FrontAt(point).object;
        return object ? object->Name() : "";
    }
};

TEST_F(Pointers, ATapBubblesToTheNearestHandlerAndClicksOnlyIfReleasedOnIt) {
    Show(R"({"name": "Room", "components": {"TapProbe": {}}, "children": [
        {"name": "Chef", "components": {"TapProbe": {}}, "children": [{"components": {"CircleCollider": {}}}]}]})");
    // The collider belongs to an unnamed child without handlers, so the event climbs to Chef and
    // stops there; Room also has a handler but hears nothing.
    Tap(kMiddle);
    EXPECT_THAT(TakeCalls(), ElementsAre("Chef down", "Chef up", "Chef click"));

    // Let go outside the circle, the press still gets its up but no click.
    DragAcross(kMiddle, kMiddle + Vec2(30, 30));
    Release();
    EXPECT_THAT(TakeCalls(), ElementsAre("Chef down", "Chef up"));

    // A drag to its own starting point is a press that stays held. Cancelling it brings the up at
    // once, and the later release adds nothing.
    DragAcross(kMiddle, kMiddle);
    Service<Input>().CancelAll();
    Release();
    EXPECT_THAT(TakeCalls(), ElementsAre("Chef down", "Chef up"));
}

TEST_F(Pointers, ADragPastTheThresholdTakesOverThePressAndDropsOnWhatIsUnderIt) {
    Show(R"({"name": "Tray", "components": {"DragProbe": {}}, "children": [
                {"name": "Dish", "components": {"TapProbe": {}, "BoxCollider": {}}}]},
            {"name": "Bin", "position": [2, 0], "components": {"TapProbe": {}, "BoxCollider": {}}})");
    // Eight pixels stay below the drag threshold, so this still counts as a tap.
    DragAcross(kMiddle, kMiddle + Vec2(8, 0));
    Release();
    EXPECT_THAT(TakeCalls(), ElementsAre("Dish down", "Dish up", "Dish click"));

    // Dish has no drag handler, so its parent Tray takes the drag. Dish then gets its up without a
    // click, and Bin, two units to the right, gets the drop before Tray hears that the drag has
    // ended.
    DragAcross(kMiddle, kMiddle + Vec2(144, 0));
    Release();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Dish down", "Tray begin", "Dish up", "Tray drag", "Bin gets Tray", "Tray end"));
}

TEST_F(Pointers, AHandlerMayDestroyItsObjectAndNothingBehindGetsTheClick) {
    Show(R"({"name": "Floor", "components": {"TapProbe": {}, "BoxCollider": {}}},
            {"name": "Coin", "tag": "fragile", "components": {"TapProbe": {}, "BoxCollider": {}}})");
    DragAcross(kMiddle, kMiddle);
    Release();
    // Coin is gone before the release. Floor lies behind it at the same point, yet gets neither
    // the up nor the click.
    EXPECT_THAT(TakeCalls(), ElementsAre("Coin down"));
}

TEST_F(Pointers, TheMouseHoversButALiftedFingerLeaves) {
    Show(R"({"name": "Link", "components": {"HoverProbe": {}, "BoxCollider": {}}})");
    // Without a finger's number this moves the mouse, which hovers with nothing pressed.
    Service<Input>().MovePointer(kMiddle);
    Frames();
    EXPECT_THAT(TakeCalls(), ElementsAre("Link enter"));
    // The tap in the corner takes the pointer off Link, which gives the first exit.
    Tap({0, 0});
    // Pressed and released before the next frame, the finger must still enter and then leave,
    // although the mouse would have stayed.
    Service<Input>().PressPointer(kMiddle, 0);
    Service<Input>().ReleasePointer(kMiddle, 0);
    Frames();
    EXPECT_THAT(TakeCalls(), ElementsAre("Link exit", "Link enter", "Link exit"));
}

TEST_F(Pointers, ATriggerCallsWhatItsDataWiresToATap) {
    Show(R"({"name": "Kettle", "components": {"CircleCollider": {},
                "EventTrigger": {"onPointerClick": {"call": "@Steam.SetActive", "arg": true}}},
             "children": [{"name": "Steam", "active": false}]})");
    // This far to the right the tap misses the collider, so Steam stays inactive.
    Tap(kMiddle + Vec2(200, 0));
    EXPECT_FALSE(At("Kettle/Steam")->ActiveSelf());
    Tap(kMiddle);
    EXPECT_TRUE(At("Kettle/Steam")->ActiveSelf());
}

TEST_F(Pointers, OfTwoEventSystemsOneDeliversAndTheOtherTakesOver) {
    Show(R"({"name": "Second", "components": {"EventSystem": {}}},
            {"name": "Chef", "components": {"TapProbe": {}, "BoxCollider": {}}})");
    // The first tap finds both systems alive, the second only Second. Once that is destroyed too,
    // a tap reaches nobody.
    for (const char* system : {"Events", "Second"}) {
        Tap(kMiddle);
        EXPECT_THAT(TakeCalls(), ElementsAre("Chef down", "Chef up", "Chef click"));
        Destroy(At(system));
    }
    Tap(kMiddle);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Pointers, TheFrontColliderThatTheCameraSeesIsHitUnlessAWidgetCoversIt) {
    Show(R"({"name": "Eye", "components": {"Camera": {}}},
            {"name": "Veil", "components": {"Canvas": {"renderMode": "Camera", "sortingLayer": "Background"},
                                            "CanvasGroup": {"alpha": 0}, "Image": {}}},
            {"name": "Guest", "layer": 3, "components": {"SortingGroup": {"sortingOrder": 1}, "BoxCollider": {}}},
            {"name": "Table", "components": {"BoxCollider": {}}})");
    // A widget comes before colliders even on the Background layer and with an alpha of 0; only
    // blocksRaycasts takes it out.
    EXPECT_EQ(Front(), "Veil");
    EXPECT_EQ(HitTest::AllAt(kMiddle).size(), 3u);
    At("Veil")->GetComponent<CanvasGroup>()->blocksRaycasts = false;
    // Guest beats Table by its sorting order of 1.
    EXPECT_EQ(Front(), "Guest");
    EXPECT_FALSE(HitTest::IsOverWidget(kMiddle));
    // A mask of 1 has only bit 0 set. Guest is on layer 3, which would need bit 3, so the camera
    // no longer sees it.
    Camera::Main()->cullingMask = 1;
    EXPECT_EQ(Front(), "Table");
    // Without any width the collider can't be hit.
    At("Table")->SetLocalScale({0, 1});
    EXPECT_EQ(Front(), "");
}

TEST_F(Pointers, ClipMasksCutTapsOffButACanvasThatSortsItselfEscapesThem) {
    // The mask reaches 50 to each side of the middle. List spans 25 to each side and from 0 to 200
    // upwards, and so sticks out of the mask at the top.
    Show(R"({"components": {"Canvas": {}}, "children": [
        {"rect": [100, 100], "components": {"ClipMask": {}}, "children": [
            {"name": "List", "position": [0, 100], "rect": [50, 200],
             "components": {"Canvas": {"overrideSorting": true, "sortingOrder": 1}, "Image": {}}},
            {"name": "Wide", "rect": [400, 400], "components": {"Image": {}}},
            {"name": "Caption", "rect": [400, 400], "components": {"Text": {"text": "Hello"}}}]}]})");
    // Caption covers this point too and comes after Wide, but text doesn't take the hit.
    EXPECT_EQ(Front(kMiddle + Vec2(40, 0)), "Wide");
    EXPECT_EQ(Front(kMiddle + Vec2(60, 0)), "");
    // List wins inside the mask through its sorting order, and 150 above the middle it is hit
    // although the mask ends at 50.
    EXPECT_EQ(Front(kMiddle + Vec2(0, 20)), "List");
    EXPECT_EQ(Front(kMiddle + Vec2(0, 150)), "List");
}

TEST_F(Pointers, CollidersOverlapByTheirShapes) {
    // Beside touches the box from 1.4 away along one axis. The bounds of OffTheCorner therefore
    // overlap the box as well, and just its round shape keeps it clear of the corner.
    Show(R"({"name": "Box", "scale": 2, "components": {"BoxCollider": {}}},
            {"name": "Beside", "position": [1.4, 0], "components": {"CircleCollider": {}}},
            {"name": "OffTheCorner", "position": [1.4, 1.4], "components": {"CircleCollider": {}}},
            {"name": "Disabled", "components": {"BoxCollider": {"enabled": false}}})");
    const Ref<Collider> box = At("Box")->GetComponent<Collider>();
    // Neither the collider itself nor a disabled one is listed.
    EXPECT_TRUE(box->Overlapping() == std::vector{At("Beside")->GetComponent<Collider>()});
    EXPECT_TRUE(Collider::AllAt({0, 0}) == std::vector{box});
}
