/*
 * Visits the rooms at either side of a restaurant: it turns the noticeboard's pages, compares the
 * notes' layout on three screen shapes, boils the kettle, watches a boat pass behind a post and
 * reads the signs in two languages. SideRoomsPlay opens the room and the board and works in canvas
 * units, so the same figures serve each screen size. Size and language are set before
 * OpenStaffRoom or OpenEmpty, since those launch the game.
 */
#include "device/DeviceFacts.h"
#include "engine/render/Bitmap.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "play/RestaurantPlay.h"
#include "ui/popups/NavigationItem.h"

namespace {

/// The staff room's noticeboard, its kettle, and the bay beyond the terrace.
class SideRoomsPlay : public RestaurantPlay {
protected:
    void OpenStaffRoom() {
        OpenEmpty();
        // Set in the running game, before the wait for the arrow that leads to the room.
        game.SetVar("User:SideRoom_R1_Right", "true");
        game.UntilTappable("RightArrow", 2s);
        game.Tap("RightArrow");
        // The camera has come to rest once the top of the room is in view.
        game.Until([&] { return game.Sees("Noticeboard/Heading"); }, 3s);
    }

    void OpenNoticeboard() {
        game.Tap("Noticeboard");
        game.UntilTappable("Noticeboard(Clone)/Panel/Close", 2s);
        // The close button can take taps while the board is still moving, and a sweep measured
        // then would start from a shifting place.
        game.Until([] { return !FindObjectOfType<NavigationItem>()->Animating(); }, 1s);
    }

    /// The page of notes that the board shows, from 0, once it has settled.
    int PageInView() {
        game.Wait(0.5s);
        // The strip of pages slides left as the page number rises: at x = -880 page 1 is in view,
        // at -1760 page 2. Rounding absorbs a small remainder.
        return RoundToInt(-FindObjectNamed("Pages")->LocalPosition().x / kPageWidth);
    }

    /// A finger's sweep across the board, in the canvas's units.
    void Sweep(float units) {
        const Vec2 middle = game.See("Noticeboard(Clone)/Panel/Body/Board").rect.Center();
        // Negative units sweep to the left, towards the next page. The scale factor turns canvas
        // units into pixels: at a factor of 1.5, -300 units are 450 pixels to the left.
        game.Drag(middle, middle + Vec2(units * Canvas::ScaleFactor(), 0));
    }

    static constexpr float kPageWidth = 880;
};

class NoticeboardPlay : public SideRoomsPlay, public testing::WithParamInterface<PixelSize> {};

// Test names may hold only letters, digits and underscores, hence a form such as 1280x720.
std::string ScreenName(const testing::TestParamInfo<PixelSize>& size) {
    return fmt::format("{}x{}", size.param.width, size.param.height);
}

}  // namespace

TEST_P(NoticeboardPlay, TheStaffsNotesTurnAPageAtATimeByFingerOrByArrowWithinTheBoard) {
    game.options.size = GetParam();
    OpenStaffRoom();
    EXPECT_EQ(game.See("Noticeboard/Heading").text, "Notices");
    OpenNoticeboard();
    EXPECT_TRUE(game.SeesText("STAFF MEETING"));
    // Each step starts from the page that the last one left. Next on page 2 and Previous on page 0
    // change nothing, which shows the ends of the three pages. A sweep of 20 units falls back to
    // its page, while one of 80 is enough to turn it.
    const std::pair<std::function<void()>, int> steps[] = {
        {[&] { Sweep(-300); }, 1},          {[&] { game.Tap("Next"); }, 2}, {[&] { game.Tap("Next"); }, 2},
        {[&] { game.Tap("Previous"); }, 1}, {[&] { Sweep(300); }, 0},       {[&] { game.Tap("Previous"); }, 0},
        {[&] { Sweep(-20); }, 0},           {[&] { Sweep(-80); }, 1},       {[&] { Sweep(80); }, 0}};
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        steps[step].first();
        EXPECT_EQ(PageInView(), steps[step].second) << "after step " << step;
    }
    game.Tap("Noticeboard(Clone)/Panel/Close");
    game.Until([&] { return !game.Sees("Noticeboard(Clone)/Panel/Close"); }, 2s);
}

TEST_P(NoticeboardPlay, APageIsAsHighAsTheBoardAndItsTwoNotesShareItByTheScreensShape) {
    game.options.size = GetParam();
    OpenStaffRoom();
    OpenNoticeboard();
    const SeenObject board = game.See("Noticeboard(Clone)/Panel/Body/Board");
    // Heights are compared in the objects' own units, not as rectangles on the screen.
    EXPECT_EQ(game.See("Page1").object->Rectangle()->Size().y, board.object->Rectangle()->Size().y);
    const Rect first = game.See("Page1/Notes/First").rect;
    const Rect second = game.See("Page1/Notes/Second").rect;
    // The overlap with the board equals the note itself only when no part of the note sticks out.
    for (const Rect& note : {first, second}) EXPECT_EQ(board.rect.Intersection(note), note) << "within the board";
    // On the two wide screens the first note lies left of the second. On the 720 by 1000 screen it
    // lies above, and since y grows upwards its lower edge is higher than the second's upper edge.
    if (GetParam().width > GetParam().height) {
        EXPECT_LT(first.Max().x, second.min.x);
    } else {
        EXPECT_GT(first.min.y, second.Max().y);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, NoticeboardPlay,
                         testing::Values(PixelSize{1280, 720}, PixelSize{2100, 1000}, PixelSize{720, 1000}),
                         ScreenName);

TEST_F(SideRoomsPlay, TheKettleBoilsAtATapAndFallsQuietAgain) {
    OpenStaffRoom();
    EXPECT_FALSE(game.Sees("Kettle/Steam"));
    // The log is taken just before the tap, since the whistle is expected as the tap's own effect.
    game.TakeLog();
    game.Tap("Kettle");
    EXPECT_TRUE(game.Logged("sound: SFX_KettleWhistle"));
    game.Wait(0.5s);
    EXPECT_TRUE(game.Sees("Kettle/Steam/Puff1"));
    game.Until([&] { return !game.Sees("Kettle/Steam"); }, 2.5s);
    EXPECT_TRUE(game.Logged("sound: SFX_KettleSettle"));
}

// Where the boat crosses a post of the terrace the post stays as it was; beside it the boat shows.
TEST_F(SideRoomsPlay, ABoatSailsAcrossTheBayAndPassesBehindTheTerracesPosts) {
    OpenEmpty();
    game.SetVar("User:SideRoom_R1_Left", "true");
    game.UntilTappable("LeftArrow", 2s);
    game.Tap("LeftArrow");
    game.UntilTappable("RightArrow", 3s);
    const Ref<GameObject> bay = FindObjectNamed("Bay");
    // The left post stands at a quarter of the bay's width; the boat's hull a little above its waterline.
    const Vec2 post = ToScreen(*bay).Point({-0.25f, -0.2f});
    // Gives nothing while the hull is out of sight, so the waits below go on instead of asking for
    // an object that is not there.
    const auto boat = [&]() -> std::optional<float> {
        if (!game.Sees("Bay/Boat/Hull")) return std::nullopt;
        return game.See("Bay/Boat/Hull").rect.Center().x;
    };
    const auto at = [](const Bitmap& picture, Vec2 point) {
        return picture.At(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    // The comparison picture is taken with the boat's centre more than 60 pixels left of the post,
    // before it crosses.
    game.Until([&] { return boat() && *boat() < post.x - 60; }, 60s);
    const Bitmap without = game.Capture();
    game.Until([&] { return boat() && std::abs(*boat() - post.x) < 3; }, 20s);
    const Bitmap behind = game.Capture();
    EXPECT_EQ(at(behind, post), at(without, post));
    // This point, 20 pixels to the right, has to change. Without that, an unchanged post would
    // prove nothing, as the boat might not have been drawn at all.
    const Vec2 beside = post + Vec2(20, 0);
    EXPECT_NE(at(behind, beside), at(without, beside));
}

namespace {

// One language code and the words that each sign should show in it.
struct Signs {
    std::string_view language;
    std::string_view noticeboard;
    std::string_view selfService;
};

class SignsPlay : public SideRoomsPlay, public testing::WithParamInterface<Signs> {};

}  // namespace

// In the ramen house, whose staff room has the same noticeboard as the sushi bar's.
TEST_P(SignsPlay, TheSideRoomsSignsSpeakThePlayersLanguage) {
    // The device's language is set before the start, so the whole launch runs in it.
    BeforeStart([] { Service<DeviceFacts>().language = GetParam().language; });
    OpenEmpty();
    for (const auto& [name, value] : {std::pair<std::string_view, std::string_view>{"Ratings:R1_Rating", "5"},
                                      {kOwnsRamenHouse, "1"},
                                      {"BrokenItems:R2_MainBar_0", R"({"state":0,"waitTime":""})"},
                                      {"14053c60-e9b3-4d34-ad1f-c25509c6ebc8", "True"},
                                      {"User:SideRoom_R2_Left", "true"},
                                      {"User:SideRoom_R2_Right", "true"},
                                      // Its arrows show only once its kitchen has been taught.
                                      {"TutorialsExtras:R2_KitchenTutorialComplete", "True"}}) {
        game.SetVar(name, value);
    }
    TravelToRamenHouse();
    // The walk goes left to the self-service sign, right to the main room again, and right once
    // more to the noticeboard. The middle stop has an empty sign and is only passed through.
    for (const auto& [arrow, sign, words] : {std::tuple{"LeftArrow", "ServiceSign/Words", GetParam().selfService},
                                             {"RightArrow", "", ""},
                                             {"RightArrow", "Noticeboard/Heading", GetParam().noticeboard}}) {
        game.UntilTappable(arrow, 5s);
        game.Tap(arrow);
        if (*sign == '\0') continue;
        game.Until([&] { return game.Sees(sign); }, 3s);
        EXPECT_EQ(game.See(sign).text, words);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SignsPlay,
                         testing::Values(Signs{"en", "Notices", "Self-service"}, Signs{"es", "Avisos", "Autoservicio"}),
                         [](const auto& signs) { return std::string(signs.param.language); });
