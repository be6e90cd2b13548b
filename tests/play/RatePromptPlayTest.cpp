#include "core/hub/Marrow.h"
#include "engine/Time.h"
#include "play/PlayBot.h"
#include "promo/rating/RateMeManager.h"
#include "ui/popups/NavigationItem.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

class RatePromptPlay : public PlayBot {
protected:
    static bool PromptShows() { return Marrow::PopUp()->IsPopupEnabled("RateUsPopup"); }
    void UntilPromptOnTop(Driver::Duration within) {
        game.Until(
            [] {
                const Ref<NavigationItem> top = Marrow::PopUp()->GetPopupIfIsOnTop("RateUsPopup");
                return top && !top->Animating();
            },
            within);
    }
    /// Opens the shop at the daily gift that the end of the first run offers, and claims it.
    void ClaimTheDailyGift() {
        for (double waited = 0; !game.Sees("Hud/ShopAlert"); waited += 1) {
            if (waited > 200) throw DriverError("no daily gift after the first run");
            AnswerAll();
            Pass(1);
        }
        game.Tap("ShopButton");
        game.UntilTappable("DailyReward/Claim", 10s);
        // The shop scrolls to the gift first.
        game.Wait(2s);
        game.Tap("DailyReward/Claim");
    }
    void Relaunch(Driver::Duration away) {
        game.Relaunch(away);
        UntilInGame();
        game.Wait(1);
    }
};

// The first run keeps the prompt away, but its first start still starts the wait, so "Later" on the prompt that the
// daily gift brings holds the prompt off for six hours from then, and no longer.
TEST_F(RatePromptPlay, LaterOnTheDailyGiftsPromptHoldsTheNextOneOffForItsHours) {
    const DateTime firstStart = game.options.now - game.options.utcOffset;
    PlayTheFirstRun();
    EXPECT_EQ(game.Pref("RateManager_ShowPrompAfter"), Json(2));
    // The game scene's first frame, once the start-up's questions are answered.
    const std::optional<DateTime> stamp =
        RateMeManager::ParseStamp(game.Pref("RateManager_PromptLastShown").AsString());
    EXPECT_TRUE(stamp && *stamp - firstStart < TimeSpan::FromMinutes(1))
        << game.Pref("RateManager_PromptLastShown").AsString();
    ClaimTheDailyGift();
    UntilPromptOnTop(5s);
    game.Tap("RateUsPopup/Panel/Body/RemindMeLater");
    game.Until([] { return !PromptShows(); }, 3s);
    ASSERT_EQ(game.Pref("RateManager_ShowPrompAfter"), Json(6));

    const double played = (Time::DeviceUtcNow() - firstStart).TotalSeconds();
    Relaunch(6 * 3600 - played - 120);
    EXPECT_FALSE(PromptShows()) << "within the six hours";
    Relaunch(3min);
    UntilPromptOnTop(5s);
    EXPECT_FALSE(game.Logged("cannot be read"));
}

}  // namespace
