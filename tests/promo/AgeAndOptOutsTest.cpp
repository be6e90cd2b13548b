/*
 * Checks how the stored age and two opt-out flags decide whether a player counts as a minor, and
 * how the age slider stores an age. The age limit lies between 17 and 18, and one flag is enough
 * to make an adult a minor.
 */
#include "core/privacy/CCPA.h"
#include "core/utils/AnalyticsHelper.h"
#include "device/EngineAnalytics.h"
#include "device/Preferences.h"
#include "device/StandIns.h"
#include "engine/widgets/Slider.h"
#include "support/PlayTest.h"

namespace {

using AgeAndOptOuts = PlayTest;

TEST_F(AgeAndOptOuts, AnAdultWhoOptsOutCountsAsAMinorUntilBothFlagsAreCleared) {
    Launch();
    EXPECT_FALSE(CCPA::isMinor());
    Prefs().SetInt("PlayerAge", 17);
    EXPECT_TRUE(CCPA::isMinor());
    Prefs().SetInt("PlayerAge", 18);
    EXPECT_FALSE(CCPA::isMinor());

    CCPA::CCPAOptOut(true);
    CCPA::GDPROptOut(false);
    EXPECT_TRUE(CCPA::isMinor());
    EXPECT_FALSE(Service<EngineAnalytics>().deviceStatsEnabled);
    // This event is dropped, not held back: after opting in again, the later one is all that
    // arrives.
    AnalyticsHelper::CustomEvent("OptedOut");
    CCPA::CCPAOptOut(false);
    AnalyticsHelper::CustomEvent("OptedIn");
    EXPECT_THAT(Service<StandIns>().Calls("EngineAnalytics.CustomEvent"), testing::ElementsAre("OptedIn"));
}

TEST_F(AgeAndOptOuts, TheSliderStoresAnAgeOnlyOnceOneIsChosen) {
    AddAsset("scenes/Age.json", R"({"children": [{"name": "Screen", "rect": "fill",
        "components": {"Canvas": {}, "EventSystem": {}},
        "children": [{"name": "AgeSlider", "extends": "Privacy/AgeSlider"}]}]})");
    Launch("Age");
    EXPECT_FALSE(game.Sees("Ok"));
    FindObjectOfType<Slider>()->SetValue(65);
    EXPECT_TRUE(game.SeesText("65+"));
    game.Tap("Ok");
    EXPECT_EQ(game.Pref("PlayerAge"), Json(65));
    // Going back to 0 takes the choice back, and the button disappears with it.
    FindObjectOfType<Slider>()->SetValue(0);
    EXPECT_TRUE(game.SeesText("- -"));
    EXPECT_FALSE(game.Sees("Ok"));
}

}  // namespace
