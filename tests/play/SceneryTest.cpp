/*
 * Checks at which dates and hours a gull sits on the terrace, on which perch and facing which way.
 * Each case moves the clock, starts a game in a folder of its own, walks out to the terrace,
 * compares what is in sight with its row and quits.
 */
#include "narrative/activities/NBackgroundActivityData.h"
#include "play/RestaurantPlay.h"

namespace {

/// The scenery of the terrace, which the left arrow leads to.
class SceneryPlay : public RestaurantPlay {
protected:
    void GoOutToTheTerrace() {
        game.UntilTappable("LeftArrow", 5s);
        game.Tap("LeftArrow");
        game.Wait(2s);
    }

    static Ref<NBackgroundActivityController> Gull() { return FindObjectOfType<NBackgroundActivityController>(); }

    static Ref<GameObject> Mark(std::string_view name) {
        for (const auto& mark : FindObjectsOfType<NBackgroundSpawnPoint>()) {
            if (mark->Owner().Name() == name) return &mark->Owner();
        }
        // Null tells the test that no spawn point has this name, and it stops there before reading
        // a position.
        return nullptr;
    }
};

struct GullCase {
    DateTime now;
    std::string_view perch;  // none: the gull is away
    bool facesRight;
};

TEST_F(SceneryPlay, TheGullSitsOnTheTerraceRailByDayInTheFairMonthsAtAnotherEndEachHour) {
    const GullCase cases[] = {
        {DateTime(2025, 4, 2, 7), "TerraceRailEast", false},
        {DateTime(2025, 6, 11, 12), "TerraceRailWest", true},
        {DateTime(2025, 6, 11, 13), "TerraceRailEast", false},
        {DateTime(2025, 6, 11, 21), "", false},
        {DateTime(2025, 12, 11, 12), "", false},
    };
    // The device's clock runs on from one launch to the next, and each case starts a new game.
    DateTime clock = game.options.now;
    for (const GullCase& gull : cases) {
        SCOPED_TRACE(gull.now.ToString("yyyy-MM-dd HH:mm"));
        // The clock moves by the difference from the case before: from 12:00 to 13:00 on the same
        // day is 3600 seconds.
        game.MoveClock((gull.now - clock).TotalSeconds());
        clock = gull.now;
        // A folder named by the hour, such as 2025061112, keeps one case's save out of the next.
        game.options.dataFolder = DataPath().parent_path() / gull.now.ToString("yyyyMMddHH");
        OpenEmpty();
        EXPECT_FALSE(game.Sees("TerraceGull(Clone)"));
        GoOutToTheTerrace();
        EXPECT_EQ(game.Sees("TerraceGull(Clone)"), !gull.perch.empty());
        if (!gull.perch.empty()) {
            const Ref<GameObject> mark = Mark(gull.perch);
            ASSERT_TRUE(mark);
            EXPECT_EQ(Gull()->Owner().Position(), mark->Position());
            // A negative horizontal scale mirrors the gull, which then faces right.
            EXPECT_EQ(Gull()->Owner().LocalScale().x < 0, gull.facesRight);
            EXPECT_FALSE(game.See("TerraceGull(Clone)").tappable);
        }
        game.Quit();
    }
}

}  // namespace
