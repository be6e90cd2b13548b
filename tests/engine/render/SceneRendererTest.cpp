/*
 * Builds small scenes in code or from scene files and checks what is drawn, in what order and at
 * which pixels. Order and culling are read from the draw list by name, without drawing a picture.
 * Colours are read from a captured picture, whose centre is at column 640 and row 360 and whose
 * scale is 72 pixels to a unit. Sprites come from picture files that each test writes before it
 * launches the engine or loads a scene.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/DrawOrder.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SceneRendererTest : public EngineTest {
protected:
    SceneRendererTest() {
        // At 72 pixels the tile is one unit wide. Its pivot lies on its left edge, so it reaches
        // from the object's position to one unit right of it.
        WriteAsset("art/tile.svg", R"(<svg width="72" height="72" data-pivot="0 0">
            <rect width="72" height="72" fill="#fff"/></svg>)");
        Launch();
    }

    static Ref<SpriteRenderer> AddTile(std::string name, Ref<GameObject> parent = {}, Vec2 position = {}) {
        const Ref<GameObject> object = GameObject::Create(std::move(name), parent);
        object->SetLocalPosition(position);
        const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = Assets().Require<Sprite>("tile");
        return renderer;
    }

    static Ref<Camera> AddCamera() { return GameObject::Create("Camera")->AddComponent<Camera>(); }

    static std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (const DrawItem& item : DrawOrder()) names.push_back(item.drawable->Owner().Name());
        return names;
    }
};

TEST_F(SceneRendererTest, SortsByLayerOrderHeightAndTreeWithGroupsKeptTogether) {
    AddTile("sign")->sortingLayer = SortingLayer::Foreground;
    AddTile("near", {}, {0, -1})->sortByY = true;
    AddTile("far", {}, {0, 1})->sortByY = true;
    AddTile("counter")->sortingOrder = 2;
    const Ref<GameObject> guest = GameObject::Create("guest");
    guest->AddComponent<SortingGroup>()->sortingOrder = 1;
    AddTile("hat", guest)->sortingOrder = 99;
    AddTile("body", guest)->sortingOrder = -99;
    AddTile("floor");
    AddTile("rug");
    // The layer decides first, so sign is last though created first. Next comes the order: the
    // group counts as 1 and stands between the zeros and counter, while 99 and -99 sort only
    // within it. Among the zeros, tiles not sorted by height come first in tree order, then the
    // higher of the others.
    EXPECT_THAT(Drawn(), ElementsAre("floor", "rug", "far", "near", "body", "hat", "counter", "sign"));
}

TEST_F(SceneRendererTest, LeavesOutWhatIsHiddenOffScreenOrOnAMaskedLayer) {
    AddCamera()->cullingMask = ~(1 << 3);
    // Half the view is 640 / 72 = 8.89 units wide, so a tile from 8.5 to 9.5 still shows and one
    // from 9 to 10 does not.
    AddTile("shown", {}, {8.5f, 0});
    AddTile("off screen", {}, {9, 0});
    AddTile("disabled")->SetEnabled(false);
    AddTile("inactive")->Owner().SetActive(false);
    AddTile("clear")->color.a = 0;
    AddTile("no sprite")->sprite = nullptr;
    AddTile("destroyed")->Owner().Destroy();
    const Ref<GameObject> room = GameObject::Create("room");
    room->SetLayer(3);
    // This tile sets no layer itself and is masked through its parent's layer 3. The next one is
    // drawn because its own layer replaces that.
    AddTile("in the room", room);
    AddTile("on its own layer", room)->Owner().SetLayer(1);
    EXPECT_THAT(Drawn(), ElementsAre("shown", "on its own layer"));
}

TEST_F(SceneRendererTest, TheCameraMapsTheWorldToAScreenOfAnySize) {
    const Ref<Camera> camera = AddCamera();
    camera->Owner().SetPosition({2, 1});
    Service<Screen>().SetResolution(2000, 1000, false);
    // The view stays 10 units high, so 1000 pixels give 100 to a unit. The point is 1 right of and
    // 5 above the camera, which is (1000 + 100, 500 + 500).
    EXPECT_EQ(camera->WorldToScreen({3, 6}), Vec2(1100, 1000));
    EXPECT_LT(glm::distance(camera->ScreenToWorld({0, 0}), Vec2(-8, -4)), 1e-4f);

    const Ref<Camera> second = AddCamera();
    second->depth = 1;
    EXPECT_EQ(Camera::Main(), second);
    second->Owner().Destroy();
    // The fallback to the first camera must work at once, before a frame has run.
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(SceneRendererTest, ACaptureShowsMirroredChildrenAndMasksOverTheBackground) {
    AddCamera()->backgroundColor = {0, 0, 1, 1};
    const Ref<GameObject> mirror = GameObject::Create("mirror");
    mirror->SetLocalScale({-1, 1});
    const Ref<SpriteRenderer> bar = AddTile("bar", mirror, {1, 0});
    const Ref<SpriteMask> mask = bar->Owner().AddComponent<SpriteMask>();
    mask->method = FillMethod::Horizontal;
    mask->alphaCutoff = 0.5f;
    AddTile("unmasked");

    const Bitmap picture = Service<SceneRenderer>().Capture();
    const Pixel white = Pixel::From(kWhite);
    EXPECT_EQ(picture.At(640 - 72 - 30, 400), white);
    // Mirroring puts the bar between 72 and 144 pixels left of the centre. The mask keeps the half
    // next to the bar's origin, 36 pixels, so 30 in is white and 40 in shows the background.
    EXPECT_EQ(picture.At(640 - 72 - 40, 400), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(picture.At(640 + 30, 400), white);
    EXPECT_EQ(Bitmap::Decode(picture.EncodePng()), picture);
}

class SceneFileDrawingTest : public EngineTest {};

TEST_F(SceneFileDrawingTest, DrawsLinesAndTextsWithInlineSprites) {
    WriteAsset("art/inline/7.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00ff00"/></svg>)");
    LoadScene(R"([
        {"position": [0, 2], "components": {"WorldText": {"text": "12<sprite=7>", "color": "#ff0000", "fontSize": 40}}},
        {"position": [5, 5], "components": {"LineRenderer": {"points": [[-1, 0], [1, 0]], "useWorldSpace": true}}}])");
    const Bitmap picture = Service<SceneRenderer>().Capture();
    const Bitmap label = picture.Cropped(*DrawOrder().front().screenBounds);
    EXPECT_THAT(label.Rows(), testing::Contains(Pixel{255, 0, 0, 255}));
    EXPECT_THAT(label.Rows(), testing::Contains(Pixel{0, 255, 0, 255}));
    // With world space on, the object's position (5, 5) does not move the line: it runs from
    // column 568 to 712 on row 360.
    EXPECT_EQ(picture.At(700, 360), Pixel::From(kWhite));
}

class SpriteFileTest : public EngineTest {};

TEST_F(SpriteFileTest, ABadPictureIsOneFaultThatNamesItsFile) {
    // The stroke width must not be taken for the missing width.
    WriteAsset("art/sizeless.svg", R"(<svg stroke-width="3" height="4"/>)");
    WriteAsset("art/sliced.svg", R"(<svg width="9" height="9" data-slice="1 2"/>)");
    WriteAsset("art/photo.png", "no picture");
    Launch();
    for (const std::string name : {"sizeless", "sliced", "photo"}) {
        EXPECT_FALSE(Assets().Load<Sprite>(name));
        EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(name)));
    }
    EXPECT_EQ(Sprite::FromBytes("<html>"), nullptr);
}

}  // namespace
