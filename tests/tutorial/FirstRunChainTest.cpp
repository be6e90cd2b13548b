/*
 * Plays the whole first run in the game by looking at the screen and tapping what it asks for.
 * `FollowTheTutorial` drives most tests: it repeats a tap, a pause and a reading of the log until
 * a condition on the tutorial's state holds. `Record` gathers the known step events in `sent` and
 * all log lines in `lines`, which tests compare afterwards. Other tests stop the app in a step and
 * launch it again, or mark steps as finished through `BeforeStart`, which has to be called ahead
 * of `Start`.
 */
#include "support/PlayTest.h"

#include "core/tutorial/TutorialManager.h"
#include "device/Preferences.h"
#include "engine/input/Key.h"
#include "engine/render/Bitmap.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Canvas.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/tables/CollectCurrency.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/blocks/CookingTutorialBlock.h"
#include "tutorial/blocks/GrabCoinsTutorialBlock.h"
#include "tutorial/blocks/IdleTutorialBlock.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

/// The first run played as its player would: a tap on each line of dialogue, and on whatever a hand points at.
class FirstRunChainPlay : public PlayTest {
protected:
    void SetUp() override { PlayFirstRun(); }

    void Start() {
        LaunchIntoGame();
        // Drops what the launch logged, so that `Record` starts with the lines that follow.
        game.TakeLog();
    }

    /// Taps through dialogue and hands until `done` holds, and fails if it does not within `limit`.
    void FollowTheTutorial(const std::function<bool()>& done, double limitSeconds = 240) {
        // Only the pauses count towards the limit: 240 s allow 960 rounds of 0.25 s. The condition
        // is tested ahead of the tap, so nothing more is tapped once it holds.
        for (double spent = 0; spent < limitSeconds; spent += kPause) {
            if (done()) return;
            TapWhatIsAskedFor();
            game.Wait(kPause);
            Record();
        }
        // Ends this helper only; the calling test runs on with its next line.
        FAIL() << "the first run did not get there; it asked for " << Asked();
    }

    // Makes one tap at most. Dialogue gets a full pass of its own first, so it goes before a hand
    // wherever the two stand in the list that `Look` gives. With neither on the screen nothing is
    // tapped, and the caller's pause lets the game go on.
    void TapWhatIsAskedFor() {
        for (const SeenObject& seen : game.Look()) {
            if (seen.path == "SayDialog/Panel" && seen.tappable) return game.Tap(seen.rect.Center());
        }
        for (const SeenObject& seen : game.Look()) {
            // A hand's mask is open where it points.
            if (IsMask(seen)) return game.Tap(seen.rect.Center());
            // The idle step's hand stands in the world beside the guest: its fingertip is in its upper left.
            if (seen.path.ends_with("IdleHand/Finger"))
                return game.Tap(seen.rect.min + seen.rect.size * Vec2{0.2f, 0.9f});
        }
    }

    static bool IsMask(const SeenObject& seen) {
        return std::ranges::find(seen.components, "Cutout") != seen.components.end();
    }

    // Names the hands only, for the failure message; a line of dialogue that is still waiting is
    // not listed, so the answer can be "nothing" while one shows.
    std::string Asked() const {
        std::string asked;
        for (const SeenObject& seen : game.Look()) {
            if (IsMask(seen) || seen.path.ends_with("IdleHand/Finger"))
                asked += fmt::format("{} at {} {} ", seen.path, seen.rect.min.x, seen.rect.min.y);
        }
        return asked.empty() ? "nothing" : asked;
    }

    /// The tutorial's step events, in the order sent.
    void Record() {
        for (const std::string& line : game.TakeLog()) {
            lines.push_back(line);
            for (const std::string_view step : kSteps) {
                // The space after the name makes the whole name match, so an event that merely
                // begins like a step is left out. A step sent twice is stored twice, and so fails
                // the exact comparisons with `sent`.
                if (line.starts_with(fmt::format("Analytic: {} ", step))) sent.emplace_back(step);
            }
        }
    }

    static bool Finished(TutorialKeys key) { return TutorialManager::Finished(key); }
    // A step counts as running while it could be finished now, which is also how `RunningStep`
    // looks for it.
    static bool Running(TutorialKeys key) { return TutorialManager::CanFinish(key); }

    static constexpr double kPause = 0.25;
    // Serves both as the filter in `Record` and as the expected order of a complete run, so a new
    // step event has to be put in at its place.
    static constexpr std::string_view kSteps[] = {"4_EnterKitchen",    "6_TapIngredient_1", "7_TapIngredient_2",
                                                  "8_TapIngredient_3", "10_DragFood_1",     "11_DragFood_2",
                                                  "12_DragFood_3",     "14_TapHammerIn",    "18_TapHammerOut",
                                                  "21_TapTopMenu",     "28_TapAd",          "29_TapIdle"};
    std::vector<std::string> sent;
    std::vector<std::string> lines;
};

TEST_F(FirstRunChainPlay, ANewGameLeadsFromTheFirstGuestsThroughThreeDishesToTheCoins) {
    Start();
    EXPECT_TRUE(Running(TutorialKeys::Intro));
    EXPECT_FALSE(*PopupNavigationController::AllowBackButton);
    FollowTheTutorial([] { return Running(TutorialKeys::GrabCoins); });
    EXPECT_THAT(sent, testing::ElementsAre("4_EnterKitchen", "6_TapIngredient_1", "7_TapIngredient_2",
                                           "8_TapIngredient_3", "10_DragFood_1", "11_DragFood_2", "12_DragFood_3"));
    // The preference follows the number at the head of the last step event, negated:
    // `12_DragFood_3` leaves -12.
    EXPECT_EQ(game.Pref("FTUE").AsInt(), -12);
    // Reads as null until the tutorial is over; a finished run sets it to 1.
    EXPECT_EQ(game.Pref("TutorialFinished"), Json());

    // The first guests' money waits on the tables for the coin step to let it collect itself, and lets go once picked.
    const Ref<GrabCoinsTutorialBlock> coins = KNTutorialManager::Instance()->GrabCoins();
    game.Until([] { return FindObjectOfType<CustomerTableCurrency>() != nullptr; }, 30s);
    ASSERT_TRUE(FindObjectOfType<CustomerTableCurrency>());
    EXPECT_TRUE(coins->OnAutocollectAvailable.HasHandlers());
    FollowTheTutorial([] { return Finished(TutorialKeys::GrabCoins); });
    game.Until([] { return FindObjectOfType<CustomerTableCurrency>() == nullptr; }, 10s);
    EXPECT_FALSE(coins->OnAutocollectAvailable.HasHandlers());
}

TEST_F(FirstRunChainPlay, ANewGameIsPlayedThroughByDialogueAndHandsAlone) {
    Start();
    FollowTheTutorial([] { return KNTutorialManager::isTutorialFinished(); });
    Record();
    EXPECT_THAT(sent, testing::ElementsAreArray(kSteps));
    EXPECT_EQ(game.Pref("TutorialFinished").AsInt(), 1);
    // The streamed `order` tells which block failed, since the loop's own line would be the same
    // for each.
    for (const auto& [key, block] : TutorialManager::Blocks()) EXPECT_TRUE(block->Finished()) << block->order;
    EXPECT_FALSE(TutorialManager::AnyTriggered());
}

TEST_F(FirstRunChainPlay, TheFirstKitchenShowsOnlyWhatItsLessonNeeds) {
    Start();
    FollowTheTutorial([] { return Running(TutorialKeys::Cooking); });
    // Waits until the kitchen has its buttons; before that, a missing cookbook would prove
    // nothing.
    game.Until([&] { return game.Sees("Sushi(Clone)/Buttons"); }, 5s);
    EXPECT_FALSE(game.Sees("CookBook")) << "the cookbook waits for the end of the first run";
}

TEST_F(FirstRunChainPlay, TheKitchensHintDrawsOverTheHandsDimming) {
    Start();
    FollowTheTutorial([] { return Running(TutorialKeys::Cooking); });
    // The hint and the cooking hand have to be on the screen together, or there would be no
    // dimming for the band to be drawn over.
    FollowTheTutorial(
        [&] { return game.Sees("Hud/Toast/Band/Message") && game.Sees("FirstRunCooking/Hands/Cooking"); });
    game.Wait(1);
    // The band is drawn alike with the dimming and without it; its rounded ends, which show what is behind, are left
    // out.
    const Rect band = game.See("Hud/Toast/Band").rect;
    const Bitmap dimmed = game.Capture();
    // The canvas sits on the parent of the cooking block's object. Switching it off takes away the
    // hands and their dimming for the second capture, with no wait in between, and it is switched
    // on again afterwards.
    const Ref<Canvas> hands = FindObjectOfType<CookingTutorialBlock>()->Owner().Parent()->GetComponent<Canvas>();
    hands->SetEnabled(false);
    const Bitmap clear = game.Capture();
    hands->SetEnabled(true);
    int differing = 0;
    int compared = 0;
    // Leaves out 16 pixels at the top and bottom and 40 at each side. A band of 600 x 80 would
    // have 520 x 48 = 24960 pixels compared.
    for (int y = static_cast<int>(band.min.y) + 16; y < static_cast<int>(band.Max().y) - 16; ++y) {
        for (int x = static_cast<int>(band.min.x) + 40; x < static_cast<int>(band.Max().x) - 40; ++x) {
            const Pixel a = dimmed.At(x, y);
            const Pixel b = clear.At(x, y);
            ++compared;
            // Allows a small difference summed over the three channels: 4 + 4 + 4 = 12 still
            // passes, 13 counts as differing.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12) ++differing;
        }
    }
    // Guards the check below: with a band no wider than 80 pixels the loops would compare nothing,
    // and zero differences would pass.
    ASSERT_GT(compared, 1000);
    EXPECT_EQ(differing, 0) << "of " << compared << " pixels of the hint's band";
}

TEST_F(FirstRunChainPlay, StrayTapsAndTheBackKeyLeaveTheCookingHandWhereItIs) {
    Start();
    FollowTheTutorial([] { return Running(TutorialKeys::Cooking); });
    FollowTheTutorial([] {
        const Ref<CookingTutorialBlock> cooking = FindObjectOfType<CookingTutorialBlock>();
        // The block may not exist yet when this is first asked, hence the null test. Index 1 is
        // the stage whose hand points at the rice.
        return cooking && cooking->Index() == 1;
    });
    // The rice is pointed at: the trash, the board, the salmon and an empty corner take no tap, nor does the back key.
    for (const Vec2& stray : {Vec2{1190, 70}, Vec2{640, 200}, Vec2{910, 250}, Vec2{5, 715}, Vec2{1275, 5}}) {
        game.Tap(stray);
        game.Wait(0.3);
    }
    game.PressKey(Key::Escape);
    game.Wait(1);
    EXPECT_EQ(FindObjectOfType<CookingTutorialBlock>()->Index(), 1);
    EXPECT_TRUE(game.Sees("FirstRunCooking/Hands/Cooking/Rice"));
    EXPECT_TRUE(KNGameManager::KitchenIsOpen());
    // Plays on to the coins, so the stray taps have also left the step in a state that can be
    // completed.
    FollowTheTutorial([] { return Running(TutorialKeys::GrabCoins); });
}

/// Where a first run that stopped resumes: each launch plays up to a step, stops the app there, and starts it again.
/// A killed app resumes from what it last saved, which may be a step earlier than where a quit resumes.
struct Resume {
    TutorialKeys stoppedIn;
    bool killed;
    // After a quit this is the exact step that must run; after a kill it is the latest one
    // allowed.
    TutorialKeys resumesAt;
};

/// The step that runs, or none.
std::optional<TutorialKeys> RunningStep() {
    for (const auto& [key, block] : TutorialManager::Blocks()) {
        if (block->CanFinish()) return key;
    }
    return std::nullopt;
}

// Steps are compared by their block's `order`, not by the values of the enumeration.
int Order(TutorialKeys key) {
    return TutorialManager::Block(key).order;
}

class FirstRunChainResume : public FirstRunChainPlay, public testing::WithParamInterface<Resume> {};

TEST_P(FirstRunChainResume, AStoppedRunPicksUpWhereItsStepAllowsAndCanStillBePlayedOn) {
    const Resume resume = GetParam();
    Start();
    FollowTheTutorial([&] { return Running(resume.stoppedIn); });
    game.Wait(1);
    if (resume.killed) {
        game.Kill();
    } else {
        game.Quit();
    }
    LaunchIntoGame();
    game.Wait(1);
    const std::optional<TutorialKeys> running = RunningStep();
    ASSERT_TRUE(running);
    if (resume.killed) {
        // For `GrabCoins`, killed, both `FirstWave` and a step before it would pass.
        EXPECT_LE(Order(*running), Order(resume.resumesAt)) << TutorialKeyName(*running);
    } else {
        EXPECT_EQ(*running, resume.resumesAt) << TutorialKeyName(*running);
    }
    // The step in which the app was stopped has to be reached again and finished, even where the
    // run resumed earlier: a quit in `Cooking` goes back to `FirstWave` and must come through the
    // kitchen once more.
    FollowTheTutorial([&] { return Finished(resume.stoppedIn); });
}

using enum TutorialKeys;
INSTANTIATE_TEST_SUITE_P(, FirstRunChainResume,
                         testing::Values(Resume{Intro, false, Intro}, Resume{FirstWave, false, FirstWave},
                                         Resume{Cooking, false, FirstWave}, Resume{GrabCoins, true, FirstWave},
                                         Resume{Fix, true, Fix}, Resume{Decoration, false, Decoration},
                                         Resume{GoodBye, false, GoodBye}, Resume{Story, true, Story},
                                         Resume{FreePlay, false, FreePlay}, Resume{Idle, true, Idle}),
                         [](const testing::TestParamInfo<Resume>& info) {
                             // GoogleTest needs a unique name for each case. The way of stopping
                             // joined to the step gives one as long as no pair is listed twice.
                             return fmt::format("{}{}", info.param.killed ? "KilledIn" : "QuitIn",
                                                TutorialKeyName(info.param.stoppedIn));
                         });

TEST_F(FirstRunChainPlay, AFirstWaveResumedAfterTheKitchenShowsOnlyTheCurrencyBar) {
    Start();
    FollowTheTutorial([] { return Running(TutorialKeys::Cooking); });
    game.Quit();
    LaunchIntoGame();
    game.Wait(2);
    ASSERT_TRUE(Running(TutorialKeys::FirstWave));
    // As in the first wave of a new game: a tap on the hammer would mend the table that a later step asks for.
    EXPECT_TRUE(game.Sees("Hud/CurrencyBar"));
    for (const std::string_view part :
         {"Hud/SafeArea/Decoration/Button", "Hud/SafeArea/MainButton", "Hud/SafeArea/Promote"})
        EXPECT_FALSE(game.Sees(part)) << part;
    FollowTheTutorial([] { return Finished(TutorialKeys::Fix); });
}

/// Every step up to the last one done, as the free play leaves them.
void FinishAllButIdle() {
    // `FinishTutorial` is left open along with `Idle`: with those two unfinished the launch starts
    // the idle step, whereas a save with all blocks finished starts none.
    for (const auto& [key, block] : TutorialManager::Blocks()) {
        if (key != TutorialKeys::Idle && key != TutorialKeys::FinishTutorial)
            TutorialManager::SetState(key, TutorialBlockStateType::Finished, true);
    }
}

TEST_F(FirstRunChainPlay, TheFirstOrderTakenInTheDiningRoomEndsTheTutorial) {
    BeforeStart(FinishAllButIdle);
    Start();
    // Only one step is left to play, so a quarter of the usual limit is enough.
    FollowTheTutorial([] { return KNTutorialManager::isTutorialFinished(); }, 60);
    Record();
    // An exact match, so the steps marked as finished must not send their events again.
    EXPECT_THAT(sent, testing::ElementsAre("29_TapIdle"));
    EXPECT_EQ(game.Pref("TutorialFinished").AsInt(), 1);
    EXPECT_TRUE(*PopupNavigationController::AllowBackButton);
    EXPECT_THAT(lines, testing::Contains("outside: Attribution.TrackEvent Attribution_Tutorial_End"));
    EXPECT_TRUE(game.Sees("Hud/SafeArea/Checklist"));
    EXPECT_FALSE(game.Sees("FirstRunCooking/Idle/IdleHand/Finger"));
}

TEST_F(FirstRunChainPlay, AsTheRunEndsTheTasterPointsOutTheTasksOnce) {
    BeforeStart(FinishAllButIdle);
    Start();
    FollowTheTutorial([] { return KNTutorialManager::isTutorialFinished(); }, 60);
    game.Until([&] { return game.SeesText(Localized("Zozizi_Tasks1")); }, 8s);
    ReadUntil([&] { return game.SeesText(Localized("Zozizi_Tasks2")); });
    ReadUntil([&] { return !game.Sees("SayDialog/Panel"); });
    EXPECT_EQ(game.Var("TutorialsExtras:TasksTold"), "True");
    game.Relaunch();
    UntilInGame();
    // Gives the taster time to speak again, since her absence right after the launch would prove
    // little.
    game.Wait(5s);
    EXPECT_FALSE(game.SeesText(Localized("Zozizi_Tasks1")));
}

TEST_F(FirstRunChainPlay, GoingToCookInTheLastStepEndsTheTutorialAtOnce) {
    BeforeStart(FinishAllButIdle);
    Start();
    // The kitchen must not be entered sooner: this test is about leaving while the idle step is
    // the active one.
    game.Until([] { return KNTutorialManager::IsIdleBlockActive(); });
    KNGameManager::Instance()->GoToKitchen();
    // Checked without a wait or a frame, so the tutorial has to end within the call to
    // `GoToKitchen`.
    EXPECT_TRUE(KNTutorialManager::isTutorialFinished());
}

TEST_F(FirstRunChainPlay, AnOrderTakenBeforeTheLastStepNeitherCountsNorEndsIt) {
    Start();
    const Ref<IdleTutorialBlock> idle = FindObjectOfType<IdleTutorialBlock>();
    ASSERT_TRUE(idle);
    // Reports a served guest directly while the intro still runs. The idle block already exists
    // then, and has to ignore the call.
    idle->AddToCustomerCount();
    EXPECT_EQ(idle->CustomersServed(), 0);
    EXPECT_FALSE(TutorialManager::Finished(TutorialKeys::Idle));
    EXPECT_TRUE(Running(TutorialKeys::Intro));
}

TEST_F(FirstRunChainPlay, ARunFinishedMarksThePreferenceAndStartsNoStep) {
    // Unlike `FinishAllButIdle`, this closes `Idle` and `FinishTutorial` too, so no step is left
    // that could start.
    BeforeStart([] {
        for (const auto& [key, block] : TutorialManager::Blocks())
            TutorialManager::SetState(key, TutorialBlockStateType::Finished, true);
    });
    Start();
    game.Wait(2);
    EXPECT_EQ(game.Pref("TutorialFinished").AsInt(), 1);
    EXPECT_FALSE(TutorialManager::AnyTriggered());
    EXPECT_FALSE(FindObjectOfType<CookingTutorialBlock>());
}

}  // namespace
