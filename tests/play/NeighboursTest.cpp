#include <array>
#include <functional>

#include "narrative/activities/NActivityController.h"
#include "narrative/scenes/NSceneData.h"
#include "play/StoryPlay.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr int kMiraArrives = 1210;
constexpr int kMiraSketches = 1211;
constexpr int kBrunoArrives = 1212;
constexpr int kBrunoBench = 1213;
constexpr int kMiraPainting = 1214;
constexpr int kLanternNight = 1215;
constexpr int kNightTalk = 1216;
constexpr int kMiraPaintsTheNight = 1217;
constexpr int kBrunoTickets = 1218;
constexpr int kBrunoFerry = 1219;
constexpr int kCrossing = 1220;
constexpr int kMiraActor = 1040;
constexpr int kBrunoActor = 1041;
constexpr int kBrunoInTheOldTown = 2210;

constexpr std::string_view kTicket = "Items:Items_110_ferry_ticket";
constexpr std::string_view kLantern = "WallDecorations:WallDecorations_502_lantern_5";
// Mira's sketching, open from the day she arrived.
constexpr std::string_view kSketching =
    R"({"members":[{"activityId":1211,"dateRange":"start: 0001-01-01 00:00:00.0000000, end: 9999-12-31 23:59:59.9999999","recentlySet":false}]})";
// What the restaurant shows of itself in its dining room, and puts away while a story holds the room.
constexpr std::array kDiningRoomControls{
    "Hud/SafeArea/Promote", "Hud/SafeArea/MainButton", "Hud/SafeArea/Decoration/Button", "Hud/CurrencyBar",
    "Hud/Rating",           "Hud/SafeArea/LeftArrow",  "Hud/SafeArea/RightArrow",        "WaveTimer"};
constexpr std::string_view kOwnsTheRamenHouse = "13264faf-b17f-485b-9ae7-60e7c38fff53";

/// Mira and Bruno's story in the shipped restaurants, played by taps from saves that set the day and how far it has
/// come.
class NeighboursPlay : public StoryPlay {
protected:
    /// Writes how far the story has come, and comes back to the game that much later.
    void Progress(std::initializer_list<std::pair<std::string_view, std::string_view>> variables,
                  Driver::Duration away = 0) {
        for (const auto& [name, value] : variables) game.SetVar(name, value);
        ComeBack(away);
    }

    /// From a first star at ten on the eve of Bruno's ferry, through Mira's arrival to its end.
    void MeetMiraTheMorningBeforeHerBrothersFerry() {
        game.options.now = DateTime(2025, 6, 11, 10);
        LaunchIntoGame();
        Progress({{"Ratings:R1_Rating", "1"}});
        TalkTo("MiraArrives");
        Choose("Any time");
        ReadToTheEnd();
    }

    void ComeBack(Driver::Duration away = 0) {
        game.Relaunch(away);
        UntilInGame();
        Celebrate();
    }

    /// Taps away the celebrations that a launch or a gift shows.
    void Celebrate() {
        for (int shown = 0; shown < 10; ++shown) {
            game.Wait(1);
            if (!game.Sees("Overlay/Panel/Ok")) return;
            game.Tap("Overlay/Panel/Ok");
        }
    }

    /// Reads on through a dialogue's gifts to its end.
    void ReadThroughGifts() {
        ReadUntil([&] {
            Celebrate();
            return !AnyoneOnStage();
        });
    }

    void SpendAnHour() {
        game.MoveClock(1h);
        game.Wait(1);
        NSceneManager::ReloadCurrentSceneWithoutTransition();
    }

    static ActivityIds Shown() {
        ActivityIds shown;
        for (const Ref<NActivityController>& activity : NSceneManager::CurrentScene()->GeneratedActivityControllers()) {
            shown.push_back(activity->Id());
        }
        return shown;
    }

    static int SceneId() { return NSceneManager::CurrentScene()->SceneData()->Id(); }

    /// From Bruno's bench, where he asks, to the pier.
    void GoToTheLanternNight() {
        TalkTo("BrunoBench");
        Choose("I wouldn't miss it");
        ReadThroughGifts();
        game.Until([] { return Has(kNightTalk); }, 10s);
    }

    /// The lantern night's end, from the tap on Mira to the room that she paints it in.
    void SpendTheLanternNight() {
        TalkTo("LanternNight");
        Choose("Calm seas");
        ReadThroughGifts();
        game.Until([] { return Has(kMiraPaintsTheNight); }, 10s);
    }

    /// The dining room's controls that are in sight.
    std::vector<std::string_view> ControlsInSight() const {
        std::vector<std::string_view> seen;
        for (const std::string_view path : kDiningRoomControls) {
            if (game.Sees(path)) seen.push_back(path);
        }
        return seen;
    }

    /// The analytics events of that name sent since the last call, with their parameters.
    std::vector<std::string> Sent(std::string_view event) {
        for (std::string& line : game.TakeLog()) log.push_back(std::move(line));
        std::vector<std::string> sent;
        const std::string start = fmt::format("Analytic: {} ", event);
        for (const std::string& line : std::exchange(log, {})) {
            if (line.starts_with(start)) sent.push_back(line);
        }
        return sent;
    }

    std::vector<std::string> log;
};

TEST_F(NeighboursPlay, MiraNamesTheDayOfHerBrothersFerryAndHeComesBeforeHerThatDay) {
    game.options.now = DateTime(2025, 6, 11, 10);
    LaunchIntoGame();
    EXPECT_FALSE(Has(kMiraArrives)) << "she comes to a sushi bar with a star, or after two days";
    Progress({{"Ratings:R1_Rating", "1"}});
    ASSERT_TRUE(Has(kMiraArrives));
    EXPECT_EQ(NSceneManager::CurrentScene()->FocusedActivity()->Id(), kMiraArrives);

    TalkTo("MiraArrives");
    Choose("Did you come");
    ReadUntil("tomorrow's ferry");
    ReadToTheEnd();
    EXPECT_THAT(Sent("Story_MiraArrived"), SizeIs(1));
    for (int hour = 11; hour < 24; ++hour) {
        SCOPED_TRACE(hour);
        SpendAnHour();
        EXPECT_FALSE(Has(kMiraArrives) || Has(kBrunoArrives));
    }

    // On his day he comes, and he takes Mira's day from her sketching until he is spoken to.
    ComeBack(11h);
    int sketches = 0;
    for (int hour = 10; hour < 18; ++hour) {
        SCOPED_TRACE(hour);
        EXPECT_TRUE(Has(kBrunoArrives));
        sketches += Has(kMiraSketches);
        SpendAnHour();
    }
    EXPECT_EQ(sketches, 0);
    TalkTo("BrunoArrives");
    ReadToTheEnd();
    EXPECT_EQ(game.Var("Neighbours:BrunoMovedIn"), "True");
    EXPECT_THAT(Sent("Story_BrunoArrived"), ElementsAre(HasSubstr(R"("DaysPlayed":")")));

    ComeBack(14h);
    for (int hour = 8; hour < 18; ++hour) {
        EXPECT_FALSE(Has(kBrunoArrives));
        sketches += Has(kMiraSketches);
        SpendAnHour();
    }
    EXPECT_GT(sketches, 0);
}

TEST_F(NeighboursPlay, MiraSaysHerBrothersFerryIsDueTomorrowOnTheEveAndTodayOnHisDayBeforeHisHour) {
    MeetMiraTheMorningBeforeHerBrothersFerry();

    // His ferry is due at ten the next morning.
    struct Visit {
        Driver::Duration away;
        std::string_view says;
        std::string_view never;
    };
    for (const Visit& visit : {Visit{6h, "due tomorrow", "today"}, Visit{16h, "comes in today", "tomorrow"}}) {
        SCOPED_TRACE(visit.says);
        ComeBack(visit.away);
        ASSERT_FALSE(Has(kBrunoArrives));
        Meet(kMiraSketches);
        TalkTo("MiraSketches");
        ReadUntil("Bruno's");
        EXPECT_TRUE(game.SeesText(visit.says));
        EXPECT_FALSE(game.SeesText(visit.never));
        ReadToTheEnd();
    }
}

TEST_F(NeighboursPlay, BrunoLetsInWhoeverWaitsOnTheStepToAskForWork) {
    MeetMiraTheMorningBeforeHerBrothersFerry();
    ComeBack(24h);
    // A waitress queued behind another newcomer, who waits for her turn on a day that no visitor holds it up.
    Progress({{"Unlocks:R1_SnipCame", "True"},
              {"Unlocks:R1_GilCame", "True"},
              {"Unlocks:R1_TeakCame", "True"},
              {"Unlocks:R1_HanabiCame", "True"},
              {"Unlocks:R1_DoubloonCame", "True"}});
    game.SetVar("Unlocks:SavedCharacters", R"([{"character":2,"scene":0}])");
    game.SetVar("Unlocks:NewEmployeePending", "False");
    TalkTo("BrunoArrives");
    ReadToTheEnd();
    game.Until([&] { return game.Var("Unlocks:NewEmployeePending") == "True"; }, 5s);
    EXPECT_TRUE(game.Logged("1102_Employee_Waitress_Flowchart(Clone) - story given"));
}

TEST_F(NeighboursPlay, MiraSendsBrunoOverWithTheRoomCarryingOnAndHeNeedsAHelperToFoldLanterns) {
    game.options.now = DateTime(2025, 6, 11, 9);
    LaunchIntoGame();
    Progress({{"Neighbours:BrunoMovedIn", "True"}, {"Activities:ActivitiesAppearDates", kSketching}});
    // Through a morning: at the door by day only with Percy on his break or Minnow to lend a hand.
    bool sketched = false;
    for (int hour = 9; hour < 18 && !sketched; ++hour) {
        SCOPED_TRACE(hour);
        EXPECT_EQ(Has(kBrunoBench), Has(1202) || Has(1204));
        EXPECT_FALSE(Has(kMiraSketches) && Has(1204)) << "Minnow's seat at the porthole";
        sketched = Has(kMiraSketches) && !Has(kBrunoBench);
        if (!sketched) SpendAnHour();
    }
    ASSERT_TRUE(sketched);
    const Ref<NActivityController> percy = NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(1021);
    TalkTo("MiraSketches");
    ReadUntil("send him over");
    ReadToTheEnd();
    game.Until([] { return Has(kBrunoBench); }, 5s);
    EXPECT_TRUE(Has(kMiraSketches));
    EXPECT_TRUE(percy) << "the room carried on";
}

TEST_F(NeighboursPlay, TheLanternNightTakesTheRoomOverUntilItsEndAndLeavesAPaintingForTheNextDay) {
    game.options.now = DateTime(2025, 6, 11, 20);
    LaunchIntoGame();
    // Four stars, with newcomers still to meet, and a waitress on the staff.
    Progress({{"Neighbours:BrunoMovedIn", "True"},
              {"Ratings:R1_Rating", "4"},
              {"Ratings:R1_CurrentPoints", "34"},
              {"Staff:R1_Waitress_FriendshipLevel", "1"},
              {"Employees:Employees_102_R1_Waitress", "1"}});
    TalkTo("BrunoBench");
    Choose("I wouldn't miss it");
    ReadUntil([&] { return game.SeesText("New outfit"); });
    EXPECT_THAT(game.Var("EmployeesGameplay:R1_Waitress"), HasSubstr(R"("skinSelected":8)"));
    ReadThroughGifts();
    game.Until([] { return Has(kNightTalk); }, 10s);
    EXPECT_THAT(Shown(), UnorderedElementsAre(kLanternNight, kNightTalk, kMiraActor, kBrunoActor));

    ComeBack();
    EXPECT_THAT(Shown(), UnorderedElementsAre(kLanternNight, kNightTalk, kMiraActor, kBrunoActor));
    TalkTo("LanternNight");
    Choose("Calm seas");
    ReadUntil([&] { return game.SeesText("New furniture"); });
    EXPECT_EQ(game.Var("WallDecorations:WallDecorations_502_lantern_5"), "1");
    ReadThroughGifts();
    game.Until([] { return Has(kMiraPaintsTheNight); }, 10s);
    EXPECT_TRUE(Has(1021));
    EXPECT_EQ(game.Var("Activities:OverwrittenWaitActivity"), "");
    EXPECT_THAT(Sent("Story_LanternWish"), ElementsAre(HasSubstr(R"("Wish":"Seas")")));

    // The night closed Bruno's bench for good, and put Mira's sketching aside until her painting is dry.
    ComeBack(13h);
    for (int hour = 9; hour < 19; ++hour) {
        SCOPED_TRACE(hour);
        EXPECT_FALSE(Has(kBrunoBench) || Has(kMiraSketches) || Has(kMiraPainting));
        SpendAnHour();
    }
    ComeBack(14h);
    TalkTo("MiraPainting");
    ReadUntil([&] { return game.SeesText("New furniture"); });
    EXPECT_EQ(game.Var("WallDecorations:WallDecorations_12_picture_4"), "1");
    ReadThroughGifts();
    bool sketches = false;
    for (int hour = 0; hour < 10 && !sketches; ++hour) {
        SpendAnHour();
        EXPECT_FALSE(Has(kMiraPainting));
        sketches = Has(kMiraSketches);
    }
    EXPECT_TRUE(sketches);
}

TEST_F(NeighboursPlay, BrunoSentOverForTheLanternNightIsNotBackWithinItsHourForASecondNight) {
    game.options.now = DateTime(2025, 6, 11, 9);
    LaunchIntoGame();
    Progress({{"Neighbours:BrunoMovedIn", "True"}, {"Activities:ActivitiesAppearDates", kSketching}});
    for (int hour = 9; hour < 18 && !(Has(kMiraSketches) && !Has(kBrunoBench)); ++hour) SpendAnHour();
    TalkTo("MiraSketches");
    ReadUntil("send him over");
    ReadToTheEnd();
    game.Until([] { return Has(kBrunoBench); }, 5s);
    GoToTheLanternNight();
    SpendTheLanternNight();
    ASSERT_EQ(game.Var(kLantern), "1");

    // In again a few minutes later, in the same hour: Mira still paints, and her brother's bench is gone.
    ComeBack(5min);
    EXPECT_TRUE(Has(kMiraPaintsTheNight));
    EXPECT_FALSE(Has(kBrunoBench));
    EXPECT_EQ(game.Var(kLantern), "1");
}

TEST_F(NeighboursPlay, TheLanternNightPutsTheDiningRoomsControlsAwayUntilTheRoomIsBack) {
    game.options.now = DateTime(2025, 6, 11, 20);
    LaunchIntoGame();
    Progress({{"Neighbours:BrunoMovedIn", "True"}, {"Restaurants:R1_SecondRoomEnabled", "True"}});
    const std::vector<std::string_view> controls = ControlsInSight();
    ASSERT_THAT(controls, SizeIs(kDiningRoomControls.size()));

    GoToTheLanternNight();
    game.Wait(2);
    EXPECT_THAT(ControlsInSight(), IsEmpty());
    ComeBack();
    game.Wait(2);
    EXPECT_THAT(ControlsInSight(), IsEmpty()) << "a launch into the night";

    SpendTheLanternNight();
    game.Until([&] { return ControlsInSight() == controls; }, 5s);
}

TEST_F(NeighboursPlay, ALanternNightThatNobodyComesToIsOverWithItsWindow) {
    game.options.now = DateTime(2025, 6, 11, 20);
    LaunchIntoGame();
    Progress({{"Neighbours:BrunoMovedIn", "True"}});
    struct Away {
        std::string_view how;
        std::function<void()> pass;
    };
    for (const Away& away :
         {Away{"playing on", [&] { game.MoveClock(1h + 1min); }}, Away{"two days away", [&] { ComeBack(47h); }}}) {
        SCOPED_TRACE(away.how);
        Meet(kBrunoBench);
        GoToTheLanternNight();
        ComeBack(1h);
        ASSERT_TRUE(Has(kLanternNight)) << "within its two hours";
        away.pass();
        game.Until([] { return !Has(kLanternNight) && Has(1021); }, 10s);
        game.Until([&] { return game.Sees("Hud/SafeArea/Promote"); }, 5s);
        EXPECT_NE(game.Var("Neighbours:LanternNightDone"), "True");
        EXPECT_NE(game.Var(kLantern), "1");
    }
}

TEST_F(NeighboursPlay, BrunosFerryTakesOneTicketAcrossToTheOldTownAndBack) {
    game.options.now = DateTime(2025, 6, 11, 10);
    LaunchIntoGame();
    Progress({{"Neighbours:LanternNightDone", "True"},
              {kOwnsTheRamenHouse, "1"},
              {"User:MainBarRepaired_R2", "True"},
              {"TutorialsExtras:R2_KitchenTutorialComplete", "True"},
              {"Currency:Currency_1_cash", "0"}});
    ASSERT_TRUE(Has(kBrunoTickets));
    TalkTo("BrunoTickets");
    // The gift's card says only that the ticket is the player's: it is neither in a store nor of a kind with a title.
    ReadUntil([&] { return game.Sees("Unlock/Overlay/Panel/Line"); });
    EXPECT_EQ(game.See("Unlock/Overlay/Panel/Line").text, "It's yours now!");
    EXPECT_FALSE(game.Sees("Unlock/Overlay/Panel/Ribbon"));
    EXPECT_EQ(game.Var(kTicket), "1");
    ReadThroughGifts();

    // With a ticket in hand the ferry calls in place of the ticket desk, and spends it on the crossing.
    ComeBack();
    EXPECT_TRUE(Has(kBrunoFerry) && !Has(kBrunoTickets));
    TalkTo("BrunoFerry");
    Choose("All aboard");
    ReadToTheEnd();
    game.Until([] { return Has(kCrossing); }, 10s);
    EXPECT_THAT(Shown(), UnorderedElementsAre(kCrossing, kBrunoActor));
    EXPECT_EQ(game.Var(kTicket), "0");
    TalkTo("FerryCrossing");
    ReadUntil([&] { return game.SeesText("Shio broth"); });
    ReadThroughGifts();
    game.Until([] { return SceneId() == 2 && Has(kBrunoInTheOldTown); }, 10s);
    EXPECT_EQ(game.Var("User:CurrentRestaurant"), "2");
    EXPECT_EQ(game.Var("IngredientsR2:IngredientsR2_5_shio_broth"), "1");

    TalkTo("BrunoOldTown");
    Choose("Back to the harbour");
    ReadToTheEnd();
    game.Until([] { return SceneId() == 1 && Has(kBrunoTickets); }, 10s);
    EXPECT_EQ(game.Var("User:CurrentRestaurant"), "1");
    EXPECT_FALSE(Has(kCrossing)) << "the hour still names the crossing, but there is no ticket for it";

    // Short of bills, he points to the shop and to the other offers.
    struct Elsewhere {
        std::string_view option;
        std::string_view close;
    };
    for (const Elsewhere& elsewhere : {Elsewhere{"To the shop", "Menu_Shop(Clone)/Panel/Close"},
                                       Elsewhere{"See the other offers", "Offerwall/Wall/Panel/Close"}}) {
        SCOPED_TRACE(elsewhere.option);
        TalkTo("BrunoTickets");
        Choose("Ferry ticket");
        ReadUntil("Short of bills");
        Choose(elsewhere.option);
        game.UntilTappable(elsewhere.close, 5s);
        EXPECT_EQ(game.Var(kTicket), "0");
        // Once it has sprung in.
        game.Wait(1);
        game.Tap(elsewhere.close);
        game.Until([&] { return !game.Sees(elsewhere.close); }, 5s);
    }
}

}  // namespace
