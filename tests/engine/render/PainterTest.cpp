/*
 * Paints small scenes into an offscreen window and judges them by single pixels, by the number of
 * inked pixels and by the window's statistics. The constructor writes a few SVG sprites and
 * launches the engine; a test then gives Paint a lambda that draws, and reads the Bitmap that
 * comes back, with y growing upwards. Later tests watch the cost: how often shapes are rasterised,
 * how much texture memory is taken and how many draw calls are made. The pictures of one test
 * share its window, so textures from earlier ones can still be there.
 */
#include "engine/render/Painter.h"

#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kInk{255, 255, 255, 255};
// Covers 10,000 pixels, which the tests on shares and sweeps count against.
constexpr Rect kSquare{{0, 0}, {100, 100}};

class PainterTest : public EngineTest {
protected:
    PainterTest() {
        // Red above blue, so that a picture turned upside down shows at once.
        WriteAsset("art/flag.svg", R"(<svg width="40" height="40">
            <rect width="40" height="20" fill="#FF0000"/><rect y="20" width="40" height="20" fill="#0000ff"/></svg>)");
        // Each of the 3 by 3 cells is 10 pixels wide, so the slice borders match the red rim
        // around the blue middle.
        WriteAsset("art/frame.svg", R"(<svg width="30" height="30" viewBox="0 0 3 3" data-slice="10 10 10 10">
            <rect width="3" height="3" fill="#ff0000"/><rect x="1" y="1" width="1" height="1" fill="#0000ff"/></svg>)");
        WriteAsset("art/disc.svg", R"(<svg width="20" height="20"><circle cx="10" cy="10" r="7" fill="#fff"/></svg>)");
        // The two colours trade places, which works only if both are replaced in one go; one after
        // the other would leave a single colour. The keys also differ in letter case.
        WriteAsset("art/swapped.json",
                   R"({"type": "Sprite", "source": "flag", "recolor": {"#ff0000": "#0000ff", "#0000FF": "#ff0000"}})");
        Launch();
    }

    const Sprite& Art(std::string_view path) { return *Assets().Require<Sprite>(path); }
    Bitmap Paint(const Window::Paint& paint) { return window.Capture({1280, 720}, paint); }

    static int CountInked(const Bitmap& picture) {
        // A pixel at a soft edge counts once it is at least half covered.
        return static_cast<int>(std::ranges::count_if(picture.Rows(), [](Pixel pixel) { return pixel.a > 127; }));
    }

    Window window{{.size = {64, 720}, .offscreen = true}};
};

TEST_F(PainterTest, SpritesStandUprightMirrorAndTakeTheirTintAndRecolouring) {
    const Bitmap picture = Paint([&](Painter& painter) {
        painter.DrawSprite(Art("flag"), kSquare);
        painter.DrawSprite(Art("swapped"), {{100, 0}, {100, 100}});
        painter.DrawSprite(Art("disc"), {{200, 0}, {100, 100}}, {1, 0, 0, 1});
        // The flip sends a height y to 100 - y, so the square still fills 0 to 100, and the pixel
        // at 25 shows what was at 75: the red half.
        painter.SetTransform(Affine::Compose({300, 100}, 0, {1, -1}));
        painter.DrawSprite(Art("flag"), kSquare);
    });
    EXPECT_EQ(picture.At(0, 99), kRed);
    EXPECT_EQ(picture.At(99, 0), kBlue);
    EXPECT_EQ(picture.At(150, 75), kBlue);
    EXPECT_EQ(picture.At(150, 25), kRed);
    EXPECT_EQ(picture.At(250, 50), kRed);
    EXPECT_EQ(picture.At(350, 25), kRed);
    // The first row above the square must stay empty.
    EXPECT_EQ(picture.At(50, 100).a, 0);
}

TEST_F(PainterTest, WhiteOnWhiteLeavesNoDarkFringe) {
    // A single white pixel amid transparent ones. If filtering mixed in the colour of its empty
    // neighbours, the edge would turn grey.
    Bitmap dot({4, 4});
    dot.At(1, 1) = kInk;
    const auto sprite = Sprite::FromBytes(dot.EncodePng());
    const Bitmap picture = Paint([&](Painter& painter) {
        painter.FillRect(painter.Viewport(), kWhite);
        // The odd offset and the turn by 17 degrees make pixels fall between those of the sprite,
        // so that edges are blended.
        painter.SetTransform(Affine::Compose({200.3f, 100.6f}, 17, {1, 1}));
        painter.DrawSprite(*sprite, kSquare);
        painter.DrawSprite(Art("disc"), kSquare);
    });
    // Two steps below 255 are left for rounding.
    EXPECT_GE(std::ranges::min(picture.Rows(), {}, &Pixel::r).r, 253);
}

TEST_F(PainterTest, SlicesKeepTheirBordersAndTilesRepeat) {
    const Bitmap picture = Paint([&](Painter& painter) {
        painter.DrawSliced(Art("frame"), {{0, 0}, {300, 100}});
        painter.DrawTiled(Art("flag"), {{400, 0}, {100, 110}});
    });
    EXPECT_EQ(picture.At(8, 50), kRed);
    // Simply stretched to 300, the sprite would have a border 100 wide and be red here.
    EXPECT_EQ(picture.At(30, 50), kBlue);
    EXPECT_EQ(picture.At(150, 92), kRed);
    // Tiles are 40 high and start at the bottom: 50 is 10 into the second one, its blue half, and
    // 109 is 29 into the third, its red half.
    EXPECT_EQ(picture.At(499, 50), kBlue);
    EXPECT_EQ(picture.At(499, 109), kRed);
    // The count is the full area of both rectangles, so there are no gaps between pieces and
    // nothing spills over where the last tiles are cut off.
    EXPECT_EQ(CountInked(picture), 300 * 100 + 100 * 110);
}

TEST_F(PainterTest, FillsAndHolesCoverTheirShare) {
    struct Case {
        Fill fill;
        int x, y;
    };
    // Each point lies inside its fill. A radial fill starts at the top and runs clockwise, so a
    // quarter covers the upper right; with the flag set it runs the other way, and 0.375 takes in
    // the upper left.
    for (const auto& [fill, x, y] :
         {Case{{FillMethod::Horizontal, 0.3f}, 5, 50}, Case{{FillMethod::Vertical, 0.3f, true}, 50, 95},
          Case{{FillMethod::Radial, 0.25f}, 90, 90}, Case{{FillMethod::Radial, 0.375f, true}, 10, 90},
          Case{{FillMethod::Radial, 0.75f, false, 90}, 90, 10}}) {
        // The same pieces as a hole must leave exactly the opposite share, and the chosen point
        // bare.
        for (const bool isHole : {false, true}) {
            const Bitmap picture = Paint([&](Painter& painter) {
                painter.PushClip({Mask::Of(kSquare, fill).pieces, isHole});
                painter.FillRect(kSquare, kWhite);
            });
            EXPECT_NEAR(CountInked(picture) / 10000.0, isHole ? 1 - fill.amount : fill.amount, 0.01);
            EXPECT_EQ(picture.At(x, y) == kInk, !isHole);
        }
    }
}

TEST_F(PainterTest, ClipsNestAndShareOneDrawCallWithTextAndPlainShapes) {
    TextLayout label;
    label.Set("Clipped", {}, {100, 100});
    const Bitmap picture = Paint([&](Painter& painter) {
        painter.PushClip(Rect{{0, 0}, {60, 100}});
        // The new clip is cut with the one before, which leaves 20 to 60 across and 20 to 100 up:
        // 40 * 80 pixels.
        painter.PushClip(Rect{{20, 20}, {100, 100}});
        painter.DrawSprite(Art("flag"), kSquare);
        label.Draw(painter, {0, 0}, {});
        painter.PopClip();
        // After one pop the first clip still holds, so 60 of the 100 pixels of width are painted.
        painter.FillRect({{0, 0}, {100, 10}}, kWhite);
    });
    EXPECT_EQ(CountInked(picture), 40 * 80 + 60 * 10);
    EXPECT_EQ(picture.At(25, 25), kBlue);
    EXPECT_EQ(picture.At(5, 5), kInk);
    // A change of clip, a sprite, text and a plain rectangle must not break the batch.
    EXPECT_EQ(window.Stats().drawCalls, 1);
}

TEST_F(PainterTest, ASweepCoversDarkPartsFirstAndAHoleSparesItsInside) {
    Bitmap ramp({256, 1});
    // Brightness rises evenly from 0 at the left to 1 at the right, so a threshold of 0.5 covers
    // the left half first.
    for (int x = 0; x < 256; ++x) ramp.At(x, 0) = Pixel::From({x / 255.0f, x / 255.0f, x / 255.0f});
    const auto shape = Sprite::FromBitmap(ramp);
    const auto swept = [&](Sweep sweep) {
        return Paint([&](Painter& p) { p.DrawSweep(*shape, kSquare, sweep, kWhite); });
    };
    EXPECT_EQ(CountInked(swept({0})), 0);
    EXPECT_EQ(CountInked(swept({1})), 10000);
    EXPECT_EQ(swept({0.5f}).At(10, 50), kInk);
    EXPECT_EQ(swept({.threshold = 0.5f, .negative = true}).At(10, 50).a, 0);

    const Bitmap around = Paint([](Painter& painter) { painter.FillAround({{200, 200}, {100, 100}}, 50, 0, kWhite); });
    // With a corner radius of 50 the square of 100 becomes a circle, and about 8,012 pixels stay
    // bare.
    EXPECT_NEAR(1280 * 720 - CountInked(around), std::numbers::pi * 50.5 * 50.5, 60);
}

TEST_F(PainterTest, ATypewriterShowsOnlyTheFirstCharactersWhereTheyWillStay) {
    TextLayout label;
    label.Set("<color=red>Hello</color> world", {}, {400, 100});
    const Bitmap whole = Paint([&](Painter& painter) { label.Draw(painter, {0, 0}, {}); });
    const Bitmap begun = Paint([&](Painter& painter) { label.Draw(painter, {0, 0}, {.maxVisibleCharacters = 5}); });
    // Characters are counted without the markup, so 0 to 4 is "Hello".
    const Rect firstWord = label.CharacterRect(0).Union(label.CharacterRect(4));
    EXPECT_THAT(whole.Cropped(firstWord).Rows(), testing::Contains(kRed));
    // Equal pixels mean that the hidden rest still takes part in the layout and nothing moves when
    // it appears.
    EXPECT_EQ(begun.Cropped(firstWord), whole.Cropped(firstWord));
    // Equal counts mean that there is no ink outside the word.
    EXPECT_EQ(CountInked(begun), CountInked(whole.Cropped(firstWord)));
}

TEST_F(PainterTest, AChangingScaleIsRasterisedRarelyAndASteadyOneSharply) {
    TextLayout label;
    label.Set("A", {}, {100, 100});
    int rasterised = 0;
    const auto show = [&](float scale) {
        window.Present([&](Painter& painter) {
            painter.SetTransform(Affine::Compose({0, 0}, 0, Vec2(scale)));
            painter.DrawSprite(Art("flag"), {{0, 0}, {8, 8}});
            label.Draw(painter, {-50, -50}, {});
        });
        // The statistics are those of one frame, so they are added up here.
        rasterised += window.Stats().rasterised;
    };
    // The scale swings between 0.8 and 1.2. Rasterising for each new size would cost hundreds of
    // passes instead of eight.
    for (int frame = 0; frame < 240; ++frame) show(1 + 0.2f * std::sin(frame * 0.2f));
    EXPECT_LE(rasterised, 8);

    // These frames give the new scale time to settle; the count starts afresh after them.
    for (int frame = 0; frame < 10; ++frame) show(1.7f);
    rasterised = 0;
    for (int frame = 0; frame < 10; ++frame) show(1.7f);
    EXPECT_EQ(rasterised, 0);

    // The flag is 40 pixels high in its file and 700 here. A stretched small texture would blur
    // the edge at 350 far beyond the rows tested.
    const Bitmap large = Paint([&](Painter& painter) { painter.DrawSprite(Art("flag"), {{0, 0}, {700, 700}}); });
    EXPECT_EQ(large.At(10, 352), kRed);
    EXPECT_EQ(large.At(10, 347), kBlue);
}

TEST_F(PainterTest, TheAtlasReusesTheRoomOfWhatIsNoLongerDrawn) {
    // Together these would fill the page twice over.
    for (int frame = 0; frame < 64; ++frame) {
        const int side = 600 + frame % 3 * 110;
        // Its own colour for each frame shows up a texture left over from an earlier one.
        const Pixel color{static_cast<std::uint8_t>(frame), 0, 0, 255};
        // Dies at the end of each turn, which is what frees its room in the atlas.
        const auto passing = Sprite::FromBitmap(Bitmap({side, side}, color));
        const Bitmap picture = Paint([&](Painter& painter) {
            painter.DrawSprite(*passing, {{0, 0}, Vec2(side)});
            // Drawn in each frame, so it must survive whatever is cleared away around it.
            painter.DrawSprite(Art("flag"), kSquare);
        });
        ASSERT_EQ(picture.At(300, 300), color);
        ASSERT_EQ(picture.At(50, 75), kRed);
    }
    // The squares come to about 124 MiB in all at four bytes a pixel, so room must have been
    // reused.
    EXPECT_LE(window.Stats().textureBytes, 64u << 20);
}

TEST_F(PainterTest, AScreenOfWideBackdropsLeavesTheAtlasPageAtItsFirstSize) {
    // Each of the wide ones would take a whole shelf of the first page, and together they would overflow it.
    const std::vector<PixelSize> sizes{{1600, 450}, {1600, 420}, {1600, 220}, {1900, 240},
                                       {1900, 200}, {600, 600},  {560, 260},  {320, 350}};
    std::vector<std::unique_ptr<Sprite>> pieces;
    pieces.reserve(sizes.size());
    for (const PixelSize size : sizes) pieces.push_back(Sprite::FromBitmap(Bitmap(size, kBlue)));
    const Bitmap picture = Paint([&](Painter& painter) {
        // Drawn at their own pixel size, so none can be kept in a smaller texture.
        for (std::size_t i = 0; i < sizes.size(); ++i) painter.DrawSprite(*pieces[i], {{0, 0}, sizes[i].ToVec2()});
    });
    EXPECT_EQ(picture.At(100, 100), kBlue);
    // The first page is 16 MiB, and the wide ones' own textures about 10 MiB; a grown page alone would be 32 MiB.
    EXPECT_LT(window.Stats().textureBytes, 32u << 20);
}

TEST_F(PainterTest, SmallPiecesStackBesideTallOnesAndThePageStaysAtItsFirstSize) {
    // As a room does: a few tall pieces of many heights and a crowd of small ones. On shelves as wide as the page the
    // tall ones alone would take more than its height.
    std::vector<PixelSize> sizes{{98, 894},  {210, 640}, {214, 384}, {460, 288}, {350, 352},
                                 {300, 448}, {120, 320}, {500, 224}, {260, 176}, {180, 256}};
    // Widths run from 24 to 126 and heights from 16 to 106, in cycles of 7 and 11 that mix the
    // shapes.
    for (int i = 0; i < 400; ++i) sizes.push_back({24 + i % 7 * 17, 16 + i % 11 * 9});
    const auto colorOf = [](std::size_t i) {
        // There are 410 pieces, more than one byte can tell apart, so green holds the upper part:
        // index 409 gives red 153 and green 1.
        return Pixel{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 200, 255};
    };
    std::vector<std::unique_ptr<Sprite>> pieces;
    pieces.reserve(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) pieces.push_back(Sprite::FromBitmap(Bitmap(sizes[i], colorOf(i))));
    // Each piece in turn is drawn last, so that it is the one seen in the corner.
    for (const bool isReversed : {false, true}) {
        const Bitmap picture = Paint([&](Painter& painter) {
            for (std::size_t n = 0; n < sizes.size(); ++n) {
                const std::size_t i = isReversed ? sizes.size() - 1 - n : n;
                painter.DrawSprite(*pieces[i], {{0, 0}, sizes[i].ToVec2()});
            }
        });
        // Forwards the last index ends up on top, backwards index 0.
        EXPECT_EQ(picture.At(5, 5), colorOf(isReversed ? 0 : sizes.size() - 1));
        EXPECT_LE(window.Stats().drawCalls, 4);
    }
    // The first page is 16 MiB, the two tallest pieces' own textures less than 1 MiB; a grown page alone would be 32.
    EXPECT_LT(window.Stats().textureBytes, 20u << 20);
}

TEST_F(PainterTest, APictureThatNeedsALittleMoreRoomThanThePageHasLeavesItAtItsFirstSize) {
    // Four squares fill the first page, and the small piece drawn over them has no room left on it.
    std::vector<PixelSize> sizes{{900, 900}, {900, 900}, {900, 900}, {900, 900}, {300, 300}};
    // Colours stay distinct for the eight pieces used later: index 7 gives 280, which wraps to 24.
    const auto colorOf = [](std::size_t i) { return Pixel{static_cast<std::uint8_t>(40 * i), 90, 200, 255}; };
    std::vector<std::unique_ptr<Sprite>> pieces;
    const auto show = [&] {
        // Creates only the sprites still missing, so the second call goes on with the squares
        // already drawn.
        for (std::size_t i = pieces.size(); i < sizes.size(); ++i) {
            pieces.push_back(Sprite::FromBitmap(Bitmap(sizes[i], colorOf(i))));
        }
        // Several frames, because the picture must be right both while pieces are moved about and
        // afterwards.
        for (int frame = 0; frame < 3; ++frame) {
            const Bitmap picture = Paint([&](Painter& painter) {
                for (std::size_t i = 0; i < sizes.size(); ++i) {
                    painter.DrawSprite(*pieces[i], {{i * 100.0f, 0}, sizes[i].ToVec2()});
                }
            });
            // Each piece starts 100 further right than the one before, so this point lies in the
            // strip that the next one leaves open.
            for (std::size_t i = 0; i < sizes.size(); ++i) ASSERT_EQ(picture.At(i * 100 + 50, 50), colorOf(i)) << i;
        }
    };
    show();
    // The first page is 16 MiB; a grown one would be 32.
    EXPECT_LT(window.Stats().textureBytes, 20u << 20);

    // Much more than a little: the page grows, and holds it all again.
    sizes.pop_back();
    // Must follow sizes, or the small sprite would stay at index 4 and be stretched to a square of
    // 900.
    pieces.pop_back();
    // Eight such squares need almost 25 MiB, well over the 16 of the first page.
    sizes.resize(8, {900, 900});
    show();
    EXPECT_LE(window.Stats().drawCalls, 2);
}

}  // namespace
