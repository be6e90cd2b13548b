/*
 * Runs the core helpers inside the shipped game instead of a bare engine. Some tests need only a
 * launch, while those about the clock and the tool registry first go on into the game scene. State
 * that has to outlast a session is checked by relaunching with a chosen time away.
 */
#include "cheats/server/CheatsManager.h"
#include "core/hub/Marrow.h"
#include "core/hub/MarrowManager.h"
#include "core/keys/KeysFile.h"
#include "core/time/NTimeManager.h"
#include "core/time/TimeTravelerController.h"
#include "core/time/TimerUtils.h"
#include "core/utils/Drawing.h"
#include "device/Settings.h"
#include "engine/base/Strings.h"
#include "engine/render/Drawable.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/ToolAnalitycsManager.h"
#include "support/PlayTest.h"
#include "ui/audio/ToolAudioManager.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

using ShippedCore = PlayTest;

TEST_F(ShippedCore, CountdownsShowTheTwoLargestUnits) {
    Launch();
    // Three arguments are hours, minutes and seconds, and four start with days. The second unit is
    // shown even at zero and smaller ones are dropped, so 2 h 0 min 9 s reads "2h 0m". A negative
    // span gives empty text.
    const std::pair<TimeSpan, const char*> cases[] = {{TimeSpan(1, 5, 3, 0), "1d 5h"},
                                                      {TimeSpan(2, 0, 9), "2h 0m"},
                                                      {TimeSpan(0, 4, 59), "4m 59s"},
                                                      {TimeSpan(0, 5, 0), "5m 0s"},
                                                      {TimeSpan(0, 0, -1), ""}};
    for (const auto& [span, text] : cases) EXPECT_EQ(Strings::Trim(TimerUtils::GetRaminingTimeForSpan(span)), text);
    const DateTime now = NTimeManager::CurrentTime();
    EXPECT_TRUE(TimerUtils::TimeHasPassed(now));
    // The number is the share already elapsed: 1 hour of 4 gives 25.
    EXPECT_EQ(TimerUtils::GetPercentageRemainingTime(now.AddHours(-1), now.AddHours(3)), 25);
}

TEST_F(ShippedCore, SettingTheClockBackBetweenLaunchesLeavesAMark) {
    LaunchIntoGame();
    // The mark counts backward jumps and is kept between launches. Going 5 hours forward neither
    // raises nor clears it, so the next step back makes it 2.
    for (const auto& [away, mark] : {std::pair{1h, ""}, {-2h, "-(1)*"}, {5h, "-(1)*"}, {-1h, "-(2)*"}}) {
        game.Relaunch(away);
        UntilInGame();
        EXPECT_EQ(TimeTravelerController::Mark(), mark);
    }
}

TEST_F(ShippedCore, TheToolRegistryStartsEveryToolOfTheGameScene) {
    LaunchIntoGame();
    const std::vector<std::string> log = game.TakeLog();
    EXPECT_EQ(std::ranges::count(log, "Init From Daily Reward Manager"), 1);
    // The registry finds tools by type and the hub by its wiring; both must lead to the same
    // object.
    EXPECT_EQ(MarrowManager::GetManager<PopupNavigationController>(), Marrow::PopUp());
    EXPECT_EQ(MarrowManager::GetManager<ToolAudioManager>(), Marrow::AudioManager());
    EXPECT_EQ(MarrowManager::GetManager<ToolAdsManager>(), Marrow::Ads());
    EXPECT_EQ(MarrowManager::GetManager<CheatsManager>(), Marrow::CheatsManager());
    EXPECT_TRUE(MarrowManager::GetManager<ToolAnalitycsManager>());
}

TEST_F(ShippedCore, ASettingOverridesTheKeysTable) {
    Launch();
    EXPECT_EQ(MarrowFramework::KeysFile::ProjectName.Text(), "Kelpnook");
    EXPECT_EQ(KeysFile::SignInWebClientId.Text(), "0");
    // Set after launch and read at once, so an override needs no relaunch. Its name is the class
    // and the key joined by a dot.
    Service<Settings>().Set("keys", Json::Parse(R"({"AttributionKeys.Token_IOS": "abc"})"));
    EXPECT_EQ(AttributionKeys::KeysFile::Token_IOS.Text(), "abc");
}

struct RedDiagonal : Drawable {
    // The rect is a corner and a size, so the line runs from (10, 20) to (110, 70).
    void Draw(Painter& painter) override { Drawing::DrawLine(painter, Rect{{10, 20}, {100, 50}}, {1, 0, 0}, 6); }
    bool IsOverlay() const override { return true; }
};

TEST_F(ShippedCore, LinesAreDrawnFromTheUpperLeft) {
    AddAsset("scenes/Empty.json", "{}");
    Launch("Empty");
    GameObject::Create("Line")->AddComponent<RedDiagonal>();
    const Bitmap picture = game.Capture();
    // Bitmap rows count from the bottom, so the distance from the top is turned round here.
    const auto at = [&](int x, int fromTop) { return picture.At(x, picture.Height() - fromTop); };
    // At x = 90 the line is 80 of 100 across, so it is 20 + 40 = 60 from the top. The point at 30
    // is background.
    EXPECT_NE(at(90, 60), at(90, 30));
    // This point lies on the line's extension but beyond its end at (110, 70), so it must still be
    // background.
    EXPECT_EQ(at(130, 80), at(90, 30));
}

}  // namespace
