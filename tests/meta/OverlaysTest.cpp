/*
 * Plays the overlays that celebrate or cover something: the end of a wave, the curtain, an
 * unlocked item, a new guest and the star card. Some tests reach them through a real service in
 * the kitchen, others call the overlay directly, and both then follow when it shows, what it says
 * and when it goes. Several overlays have to hold back while the kitchen, a story, the decoration
 * mode or the shop is open. The star card also moves the effects' volume, which must end at the
 * player's own level.
 */
#include "core/hub/Marrow.h"
#include "economy/rating/RatingManager.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Text.h"
#include "kitchen/serving/Order.h"
#include "meta/hud/MainHudController.h"
#include "meta/overlays/BFDsManager.h"
#include "meta/overlays/BasicCurtain.h"
#include "meta/overlays/NewCustomerBFD.h"
#include "meta/overlays/RatingBFD.h"
#include "meta/overlays/StarShineLevel.h"
#include "meta/overlays/UnlockBFD.h"
#include "meta/overlays/WaveEndBFD.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/flowcharts/NarrativeAssets.h"
#include "play/RestaurantPlay.h"
#include "staff/decoration/DecorationMenu.h"
#include "support/Videos.h"
#include "ui/audio/ToolAudioManager.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

class OverlaysPlay : public RestaurantPlay {
protected:
    static BFDsManager& Overlays() { return *KNGameManager::BFDs(); }
    static WaveEndBFD& WaveEnd() { return *Overlays().WaveEndBfd(); }

    /// Seats one customer for each sashimi, cooks and serves them all in a row, and comes back to the dining room.
    void ServeInARow(int dishes) {
        // All guests sit before the kitchen opens, so their dishes follow one another without a
        // break and count as one streak.
        for (int guest = 0; guest < dishes; ++guest) Seat("salmon_sashimi");
        game.Tap("Chef(Clone)");
        game.Wait(0.6);
        for (int balloon = 1; balloon <= dishes; ++balloon) {
            game.Tap("Buttons/salmon");
            for (int tap = 0; tap < 8; ++tap) game.Tap("Station");
            // The finished dish has to appear before it can be handed over, and has to be gone
            // before the next one is begun. The balloons are numbered from 1, in step with the
            // dishes.
            game.Until([] { return static_cast<bool>(FindObjectOfType<FinishedOrder>()); }, 1s);
            game.Tap(fmt::format("Drop{}", balloon));
            game.Until([] { return !FindObjectOfType<FinishedOrder>(); }, 1s);
        }
        game.Until([] { return !InKitchen(); }, 20s);
    }

    /// The seconds from now until the wave-end overlay hides.
    double UntilWaveEndCloses() {
        // Measured on the game's clock, so the result is the overlay's length in game time however
        // fast the test runs.
        const double shown = Time::Elapsed();
        game.Until([] { return !WaveEnd().IsPlaying(); }, 6s);
        return Time::Elapsed() - shown;
    }

    static float EffectsLevel() { return Marrow::AudioManager()->GetVolumeForTrack(ACollectionGroup::SFX); }
};

// A row gives the dishes served in one streak, whether that earns a combo, and how long the
// overlay must last from its opening.
struct WaveEndCase {
    int dishes;
    bool showsCombo;
    double seconds;
};

class WaveEndPlay : public OverlaysPlay, public testing::WithParamInterface<WaveEndCase> {};

TEST_P(WaveEndPlay, ABestStreakOfTwoShowsItsComboPaysItsTipsOnceAndLastsLonger) {
    const WaveEndCase& wave = GetParam();
    OpenEmpty();
    // A rewarded video counted as watched keeps the interstitial away, which would otherwise come
    // up at the wave's end.
    KNGameManager::Instance()->watchedAd = true;
    ServeInARow(wave.dishes);
    ASSERT_TRUE(WaveEnd().IsPlaying());
    const int tips = WaveEnd().CoinsToAdd();
    // Taken while the overlay still plays: the tips are promised by now but reach the purse only
    // when it closes.
    const int coins = Coins();
    EXPECT_TRUE(game.Logged("sound: SFX_Reward"));
    game.Wait(0.5);
    EXPECT_TRUE(game.SeesText("Well served!"));
    EXPECT_EQ(game.Sees("WaveEnd/Overlay/Combo"), wave.showsCombo);
    if (wave.showsCombo) {
        EXPECT_EQ(game.See("Combo/Count").text, "2");
        EXPECT_GE(tips, 2);
    }
    EXPECT_TRUE(game.See("Chef(Clone)").tappable) << "the cheer lets taps through";

    // Half a second had already passed before the measuring began, so it is added to reach the
    // whole length.
    EXPECT_NEAR(UntilWaveEndCloses() + 0.5, wave.seconds, 0.05);
    // A single dish pays nothing extra here, while a streak of two adds exactly the tips announced
    // at the start.
    EXPECT_EQ(Coins(), coins + (wave.showsCombo ? tips : 0));
    EXPECT_EQ(WaveEnd().CoinsToAdd(), 0);

    // A second overlay with no dish served in between must find the streak used up, or the same
    // tips would be paid again.
    WaveEnd().SetBFD();
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("WaveEnd/Overlay/Combo")) << "a streak is shown and paid once";
    EXPECT_EQ(WaveEnd().CoinsToAdd(), 0);
}

INSTANTIATE_TEST_SUITE_P(Streaks, WaveEndPlay,
                         testing::Values(WaveEndCase{1, false, WaveEndBFD::kLengthSeconds},
                                         WaveEndCase{2, true, WaveEndBFD::kLengthWithComboSeconds}));

TEST_F(OverlaysPlay, AnInterstitialFollowsTheFirstWaveEndThenWaitsFiveMinutes) {
    OpenEmpty();
    ServeInARow(1);
    EXPECT_TRUE(game.Logged("SHOW INTERSTINITIAL"));
    CloseVideo(game);
    // The spacing counts from the moment the video closes, not from when it opened, so the stored
    // time must be about now.
    const float closedAt = KNGameManager::Instance()->timePrevAd;
    EXPECT_NEAR(closedAt, Time::Elapsed(), 0.1);
    game.TakeLog();

    game.Wait(5s);
    WaveEnd().SetBFD();
    EXPECT_FALSE(game.Logged("SHOW INTERSTINITIAL"));
    EXPECT_TRUE(game.Logged("Seconds since the last interstitial"));
    EXPECT_TRUE(WaveEnd().IsPlaying()) << "the overlay plays all the same";
    game.Wait(5s);

    // A little more than the spacing, which the float that holds the time would round either way.
    KNGameManager::Instance()->timePrevAd =
        static_cast<float>(Time::Elapsed() - WaveEndBFD::kInterstitialSpacingSeconds - 0.1);
    // Clears the line left by the refused attempt, so the check after the next overlay reads only
    // what that one logs.
    game.TakeLog();
    WaveEnd().SetBFD();
    EXPECT_TRUE(game.Logged("SHOW INTERSTINITIAL"));
    CloseVideo(game);

    KNGameManager::Instance()->watchedAd = true;
    KNGameManager::Instance()->timePrevAd = 0;
    game.Wait(5s);
    game.TakeLog();
    WaveEnd().SetBFD();
    EXPECT_FALSE(game.Logged("SHOW INTERSTINITIAL")) << "not after a rewarded video";
}

TEST_F(OverlaysPlay, TheCurtainClosesOverTheHudAndCallsBackAtEachEnd) {
    OpenEmpty();
    const Ref<Animator> curtain = KNGameManager::MainHud()->BasicTransition();
    ASSERT_TRUE(curtain);
    BasicCurtain& events = *curtain->GetComponent<BasicCurtain>();
    int entered = 0;
    int exited = 0;
    events.OnEnterDone.Add([&] { ++entered; });
    events.OnExitDone.Add([&] { ++exited; });

    curtain->SetTrigger("Enter");
    // Two waits of 0.3 s bracket the end of the closing: not called back after the first, called
    // once after the second.
    game.Wait(0.3);
    EXPECT_EQ(entered, 0);
    game.Wait(0.3);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(game.See("MainButton").tappable) << "the curtain swallows taps";
    game.Shot(testing::TempDir() + "curtain.png");

    curtain->SetTrigger("Exit");
    game.Wait(0.6);
    EXPECT_EQ(exited, 1);
    // The opening must raise only its own event; the count of closings stays at one.
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(game.See("MainButton").tappable);
}

TEST_F(OverlaysPlay, TheUnlockCelebrationTitlesEachKindAndClosesOnItsButton) {
    OpenEmpty();
    UnlockBFD& unlock = *Overlays().UnlockBfd();
    // Two cards are set below but only one is closed, so the count must end at 1.
    int done = 0;
    unlock.OnBfdDone.Add([&] { ++done; });

    // A thing of no kind has no title, so no empty ribbon either; the line says only that it is the player's.
    unlock.SetBfd(BfdType::Other, Assets().Load<Sprite>("icons/coin"));
    game.Wait(0.6);
    EXPECT_EQ(unlock.GetBfdString(BfdType::Other), "");
    EXPECT_FALSE(game.Sees("Unlock/Overlay/Panel/Ribbon"));
    EXPECT_EQ(game.See("Unlock/Overlay/Panel/Line").text, "It's yours now!");
    EXPECT_TRUE(game.Logged("sound: SFX_Reward"));

    // The key is given before the card is set, because the card's line is the name it stands for:
    // "Customer_Fern" reads "Fern".
    unlock.SetIngredientNameKey("Customer_Fern");
    unlock.SetBfd(BfdType::Ingredient, Assets().Load<Sprite>("icons/coin"));
    game.Wait(0.1);
    EXPECT_EQ(game.See("Unlock/Overlay/Panel/Ribbon/Title").text, "New ingredient!");
    EXPECT_EQ(game.See("Unlock/Overlay/Panel/Line").text, "Fern");
    EXPECT_EQ(unlock.GetBfdString(BfdType::SeasonFurniture), "New furniture!");

    game.Tap("Unlock/Overlay/Panel/Ok");
    game.Wait(0.5);
    EXPECT_FALSE(unlock.IsShowing());
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(game.See("MainButton").tappable);
}

TEST_F(OverlaysPlay, ANewGuestMetDuringTheKitchenIsShownOnceItHasClosed) {
    OpenEmpty();
    KNGameManager::Instance()->watchedAd = true;
    Seat("salmon_sashimi");
    game.Tap("Chef(Clone)");
    game.Wait(0.6);
    NewCustomerBFD& guest = *Overlays().NewCustomerBfd();
    // Asked for while the kitchen is open, so the card must be kept for later and neither shown at
    // once nor dropped.
    guest.SetBfd(Assets().Load<Sprite>("characters/portraits/mochi"), "Customer_Mochi");
    game.Wait(1s);
    EXPECT_FALSE(guest.IsShowing());

    game.Tap("Buttons/salmon");
    for (int tap = 0; tap < 8; ++tap) game.Tap("Station");
    game.Until([] { return static_cast<bool>(FindObjectOfType<FinishedOrder>()); }, 1s);
    game.Tap("Drop1");
    game.Until([] { return !InKitchen(); }, 20s);
    // The tenth of a second allows for the guest's last check falling just after the kitchen
    // closes, when a full waiting interval still has to pass.
    game.Until([&] { return guest.IsShowing(); }, NewCustomerBFD::kKitchenWaitSeconds + 0.1);
    game.Wait(0.6);
    EXPECT_EQ(game.See("NewCustomer/Overlay/Panel/Line").text, "Mochi");
    EXPECT_TRUE(game.SeesText("New guest!"));

    game.Tap("NewCustomer/Overlay/Panel/Ok");
    game.Wait(0.5);
    EXPECT_FALSE(guest.IsShowing());
}

TEST_F(OverlaysPlay, ANewGuestWaitsOutARunningStoryThoughAnotherDialogueHasGone) {
    OpenEmpty();
    KNGameManager::Instance()->watchedAd = true;
    const Ref<MarrowFlowchart> zozizi = NarrativeAssets::GetActiveFlowchart("1104_Employee_Taster_Flowchart");
    ASSERT_TRUE(zozizi->ExecuteBlock("Chat"));
    // A visitor's dialogue that the restaurant found at its start, gone since.
    NarrativeAssets::GetActiveFlowchart("GilVisit")->Owner().Destroy();
    NewCustomerBFD& guest = *Overlays().NewCustomerBfd();
    guest.SetBfd(Assets().Load<Sprite>("characters/portraits/mochi"), "Customer_Mochi");
    // Long enough for the overlay to look at the stories several times; it must stay away while
    // this one runs, and must cope with the destroyed one.
    game.Wait(3s);
    EXPECT_FALSE(guest.IsShowing());

    zozizi->StopAllBlocks();
    game.Until([&] { return guest.IsShowing(); }, NewCustomerBFD::kFlowchartWaitSeconds + 0.1);
    EXPECT_EQ(game.See("NewCustomer/Overlay/Panel/Line").text, "Mochi");
}

TEST(StarShineLevel, ClimbsToThePlayersLevelAndNeverAboveIt) {
    for (const float player : {0.0f, -6.0f, -40.0f, -80.0f}) {
        // Starts at -80 dB, the bottom of the range used here, so the first star may have any
        // level from there up.
        float previous = -80;
        for (int shone = 1; shone <= 5; ++shone) {
            const float level = StarShineLevel(player, shone, 5);
            // The small margin only absorbs rounding in the conversion to and from decibels; the
            // last star is then held to the player's level itself.
            EXPECT_LE(level, player + 1e-4f) << player << " dB, star " << shone;
            EXPECT_GE(level, previous) << player << " dB, star " << shone;
            previous = level;
        }
        EXPECT_FLOAT_EQ(StarShineLevel(player, 5, 5), player);
    }
    EXPECT_EQ(StarShineLevel(-80, 1, 5), -80) << "muted stays muted";
    // The first of two stars sounds at half the amplitude: 20 * log10(0.5) = -6.02 dB.
    EXPECT_NEAR(StarShineLevel(0, 1, 2), -6.02f, 0.01f);
}

class RatingPlay : public OverlaysPlay, public testing::WithParamInterface<float> {};

/// The player's level of the effects, in decibels, as their setting leaves it.
void SetPlayersLevel(float decibels) {
    Marrow::AudioManager()->SetVolumeLevelForTrack(ACollectionGroup::SFX, decibels);
}

// Each run takes one level of the player's, from full down to muted, and samples the volume until
// the star card closes.
TEST_P(RatingPlay, StarsShineInTurnNeverLouderThanThePlayerAndTheClipCloses) {
    const float player = GetParam();
    OpenEmpty();
    SetPlayersLevel(player);
    RatingBFD& rating = *Overlays().RatingBfd();
    // Starting from two stars, the upgrade makes three, which is why three shines are counted at
    // the end.
    KNGameManager::Rating()->SetRating(2);
    KNGameManager::Rating()->UpgradeCurrentRating({}, 1);
    ASSERT_TRUE(rating.IsShowing());
    float loudest = -80;
    bool lowered = false;
    game.Until(
        [&] {
            // Loudest and lowered are gathered at every check, as the level rises and returns
            // within the clip and a single look afterwards would find only the restored one.
            loudest = std::max(loudest, EffectsLevel());
            lowered = lowered || EffectsLevel() < player;
            return !rating.IsShowing();
        },
        6s);
    EXPECT_LE(loudest, player + 1e-3f);
    // At -80 there is nothing quieter to climb from, so only a muted player sees no drop.
    EXPECT_EQ(lowered, player > -80) << "the stars climb from quieter";
    EXPECT_FLOAT_EQ(EffectsLevel(), player);
    int shone = 0;
    // Each matching line adds one, since true counts as 1.
    for (const std::string& line : game.TakeLog()) shone += line.find("sound: SFX_StarShine") != std::string::npos;
    EXPECT_EQ(shone, 3);
}

INSTANTIATE_TEST_SUITE_P(PlayerLevels, RatingPlay, testing::Values(0.0f, -12.0f, -80.0f));

TEST_F(OverlaysPlay, ANewGuestMetWhileDecoratingIsShownOnceTheModeIsLeft) {
    OpenEmpty();
    KNGameManager::Instance()->watchedAd = true;
    // Waits until the mode has really reached the state asked for, as the button's tap only begins
    // the change.
    const auto toggleMode = [&](bool on) {
        game.Tap("Decoration/Button");
        game.Until([&] { return DecorationMenu::IsModeOn() == on; }, 3s);
        game.Wait(1s);
    };
    toggleMode(true);
    NewCustomerBFD& guest = *Overlays().NewCustomerBfd();
    guest.SetBfd(Assets().Load<Sprite>("characters/portraits/mochi"), "Customer_Mochi");
    game.Wait(3s);
    EXPECT_FALSE(guest.IsShowing());

    toggleMode(false);
    // The request made in the mode is still kept after leaving it, and the card follows within one
    // waiting interval and a margin.
    game.Until([&] { return guest.IsShowing(); }, NewCustomerBFD::kDecorationWaitSeconds + 0.1);
    EXPECT_EQ(game.See("NewCustomer/Overlay/Panel/Line").text, "Mochi");
}

TEST_F(OverlaysPlay, TheStarsAtTheTopAnswerTheNewStarCardAsItPlays) {
    OpenEmpty();
    // Two stars with 19 points put the player just short of the third, so the look bought below
    // brings it. The empty part name further down stands for the whole rating panel.
    game.SetVar("Ratings:R1_Rating", "2");
    game.SetVar("Ratings:R1_CurrentPoints", "19");
    game.SetVar("Currency:Currency_0_coins", "260");
    const auto width = [&](std::string_view part) { return game.See(fmt::format("Hud/Rating{}", part)).rect.size.x; };
    const std::string parts[] = {"/Star1", "/Star2", "/Star3", "/Star4", ""};
    std::map<std::string, float> rest;
    // The sizes at rest are taken before anything moves; a part counts as grown beyond a tenth
    // more, so one 40 wide must pass 44.
    for (const std::string& part : parts) rest[part] = width(part);
    const auto grown = [&](const std::string& part) { return width(part) > rest[part] * 1.1f; };
    ToggleDecorationMode();
    BuyLook("Table10(Clone)", 2);

    // Three stars: the fourth stays as it is.
    bool fourthGrew = false;
    for (const std::string star : {"/Star1", "/Star2", "/Star3"}) {
        game.Until(
            [&] {
                // Sampled at every check while the others are awaited, or a short swelling of the
                // fourth star would go unseen.
                fourthGrew = fourthGrew || grown("/Star4");
                return grown(star);
            },
            5s);
        EXPECT_FALSE(grown("")) << star << " shines while the card is up";
    }
    EXPECT_FALSE(fourthGrew);
    game.Until([&] { return grown(""); }, 5s);
    EXPECT_TRUE(game.Sees("Overlays/Rating/Overlay")) << "the panel answers as the card goes";
}

TEST_F(OverlaysPlay, ACutShortOrRestartedStarSequenceGivesThePlayerTheirLevelBack) {
    OpenEmpty();
    const float player = -20;
    SetPlayersLevel(player);
    RatingBFD& rating = *Overlays().RatingBfd();
    KNGameManager::Rating()->SetRating(5);
    rating.SetBFD();
    game.Wait(0.8);
    ASSERT_LT(EffectsLevel(), player);
    // The second sequence starts while the first has the volume lowered. If it took that level for
    // the player's own, the checks below would find less than -20 dB.
    rating.SetCurrentRatingStars();
    game.Wait(0.3);
    ASSERT_LT(EffectsLevel(), player);

    // Switching the object off cuts the sequence before its own end, and the level has to come
    // back at that very moment.
    rating.Owner().SetActive(false);
    EXPECT_FLOAT_EQ(EffectsLevel(), player);
    rating.Owner().SetActive(true);
    rating.CloseBFD();
    EXPECT_FLOAT_EQ(EffectsLevel(), player);
}

TEST_F(OverlaysPlay, AStarGainedOverTheShopWaitsUntilEveryPopupHasBeenClosedASecond) {
    // Puts a plain popup in the shop's place, registered before the game opens so that the HUD's
    // button finds it.
    AddAsset("templates/Popups/Menu_Shop.json", R"({ "extends": "Popups/BasicPopup" })");
    OpenEmpty();
    RatingBFD& rating = *Overlays().RatingBfd();
    KNGameManager::MainHud()->OnClickCurrencyButton();
    game.Wait(1s);
    KNGameManager::Rating()->UpgradeCurrentRating({}, 1);
    game.Wait(0.5);
    EXPECT_FALSE(rating.IsShowing());
    EXPECT_TRUE(rating.IsWaitingToOpen());

    game.Tap("Menu_Shop(Clone)/Panel/Close");
    game.Until([] { return !Marrow::PopUp()->IsAnyPopupOpen(); }, 2s);
    // 0.8 s and then 0.3 s more bracket the second that has to pass after the last popup has gone.
    game.Wait(0.8);
    EXPECT_FALSE(rating.IsShowing());
    game.Wait(0.3);
    EXPECT_TRUE(rating.IsShowing());
    // The first card must be gone, or the check below would be met by it and not by the next star.
    game.Until([&] { return !rating.IsShowing(); }, 6s);

    KNGameManager::MainHud()->OnClickSettingsButton();
    game.Wait(1s);
    KNGameManager::Rating()->UpgradeCurrentRating({}, 1);
    EXPECT_TRUE(rating.IsShowing()) << "only the shop holds it back";
}

}  // namespace
