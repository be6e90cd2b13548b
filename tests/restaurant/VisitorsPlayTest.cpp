/*
 * Follows the visitors who come to talk, offer something for a watched video and walk out again.
 * The service decides who may come, a visitor's flag and the service's event let him in, and his
 * collider turning on marks the moment he can be spoken to. From there the dialogue drives the
 * rest: an option starts the video, its outcome picks the reward and the closing lines, and the
 * visitor ends up out of sight above the room. Most of the state lies in game vars, which the
 * tests set beforehand to skip the random rolls. The last fixture runs the fishmonger through real
 * waves instead.
 */
#include "core/time/NTimeManager.h"
#include "economy/rating/RatingManager.h"
#include "economy/unlocks/AdUnlocks.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/StoryUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/input/Collider.h"
#include "meta/overlays/BFDsManager.h"
#include "meta/overlays/UnlockBFD.h"
#include "narrative/scenes/NSceneManager.h"
#include "play/RestaurantPlay.h"
#include "play/StoryPlay.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/visitors/CoinDropperController.h"
#include "support/Videos.h"

namespace {

// Tests set this to 0 right before a payment is due, so that a value other than 0 proves one
// without knowing its size.
constexpr std::string_view kCoins = "Currency:Currency_0_coins";
// The three pieces that the dealer can give in a new game. A visit grants one of them, so tests
// count those owned instead of naming the piece.
const std::vector<std::string> kDealersPieces{"WallDecorations:WallDecorations_2_lantern_3",
                                              "WallDecorations:WallDecorations_5_picture_3",
                                              "WallDecorations:WallDecorations_8_shelf_3"};

/// The visitors of the shipped sushi bar. A test lets one in as the visitor service does when its roll comes up.
class VisitorsPlay : public StoryPlay {
protected:
    void SetUp() override {
        // GoogleTest constructs the whole fixture before it calls SetUp(), so a derived
        // constructor can still choose the date. Without one the launch keeps its usual time.
        if (launchAt) game.options.now = *launchAt;
        LaunchIntoGame();
    }
    void OpenRamenHouse() {
        NSceneManager::ChangeToSceneWithoutTransition(2, {});
        game.Wait(1);
    }

    std::optional<DateTime> launchAt;

    static AdUnlocks& Service() { return *KNGameManager::Unlocks()->Ads(); }

    /// Those who are away stand out of sight.
    template <class T = AdCustomerController>
    static Ref<T> Visitor(std::string_view flowchart) {
        const std::string name = fmt::format("{}(Clone)", flowchart);
        for (const Ref<T>& visitor : FindObjectsOfType<T>()) {
            if (visitor->Owner().Name() == name) return visitor;
        }
        throw std::runtime_error("there is no visitor " + name);
    }

    void LetIn(AdCustomerController& visitor) {
        // The flag has to be set before the event is raised, because the event is what makes the
        // visitor look at it. The enabled collider then shows that he has arrived and can be
        // tapped.
        visitor.SetCanAppear(true);
        Service().OnCanAppear.Raise();
        game.Until([&] { return visitor.InteractionCollider()->Enabled(); }, 5s);
    }

    void TalkTo(std::string_view flowchart) {
        const std::string path = fmt::format("Activities/{}(Clone)", flowchart);
        game.UntilTappable(path, 5s);
        game.Tap(path);
    }

    void ReadToTheEnd() {
        // A dialogue may hide its panel between lines while its actor still stands there, so both
        // have to be gone before it counts as over.
        ReadUntil([&] {
            return std::ranges::none_of(game.Look(), [](const SeenObject& seen) {
                return seen.path.ends_with("Actor(Clone)") || seen.path.starts_with("SayDialog/Panel");
            });
        });
    }

    static bool OverlayShows() { return KNGameManager::BFDs()->UnlockBfd()->IsShowing(); }

    int Owned(const std::vector<std::string>& pieces) {
        return static_cast<int>(
            std::ranges::count_if(pieces, [&](const auto& piece) { return game.Var(piece) == "1"; }));
    }

    void UntilGone(AdCustomerController& visitor) {
        // Having left and being out of sight are two things: the flag may change while he is still
        // walking, so his height is checked as well.
        game.Until([&] { return !visitor.Appeared() && visitor.Owner().Position().y > 10; }, 10s);
    }
};

TEST(CoinDropper, DropsOnRollsNotAboveItsChance) {
    // The rolls 0 to 99 are tried one by one. A roll equal to the chance still drops, so 50 gives
    // the 51 rolls from 0 to 50, a chance of 0 still gives one, and -1 gives none.
    for (const auto& [chance, drops] : {std::pair{50, 51}, {99, 100}, {100, 100}, {0, 1}, {-1, 0}}) {
        int dropped = 0;
        for (int roll = 0; roll < 100; ++roll) dropped += CoinDropperController::RollDrops(roll, chance) ? 1 : 0;
        EXPECT_EQ(dropped, drops) << chance;
    }
}

TEST_F(VisitorsPlay, AWatchedVideoGrantsTheDealersPieceAndHeWalksOut) {
    const auto teak = Visitor("TeakVisit");
    ASSERT_TRUE(teak->CharacterHasUnlockables());
    LetIn(*teak);
    TalkTo("TeakVisit");
    Choose("Let's see it");
    WatchVideo(game);
    game.Until(OverlayShows, 3s);
    EXPECT_TRUE(game.SeesText("New furniture!"));
    EXPECT_EQ(Owned(kDealersPieces), 1);
    // Each granted piece is noted with a comma after it, so the text ends in one.
    EXPECT_THAT(KNGameManager::Unlocks()->Miscellaneous()->RewardedFurnitureString(), testing::EndsWith(","));

    // The dialogue goes on after the overlay is closed, so the closing lines cannot be read before
    // this tap.
    game.Tap("Ok/Label");
    ReadUntil("Splendid");
    ReadToTheEnd();
    UntilGone(*teak);
}

TEST_F(VisitorsPlay, AStarBringsTheFishmongerWithoutARollAndHeUnlocksTheIngredient) {
    game.SetVar("Ratings:R1_Rating", "1");
    // The star alone is not enough: this call turns the rating into the permission to unlock,
    // which the service checks next. One check then brings him for certain, and LetIn() is not
    // needed.
    KNGameManager::Rating()->SetIngredientAppearance(1);
    ASSERT_EQ(game.Var("Ratings:CanUnlockIngredient"), "True");
    Service().SetPossibleCustomerAppearance();
    const auto gil = Visitor("GilVisit");
    ASSERT_TRUE(gil->Appeared());

    TalkTo("GilVisit");
    Choose("I'll watch it");
    WatchVideo(game);
    game.Until(OverlayShows, 3s);
    EXPECT_TRUE(game.SeesText("New ingredient!"));
    EXPECT_EQ(game.Var("Ingredients:Ingredients_3_tuna"), "1");
    game.Tap("Ok/Label");
    ReadUntil("Pleasure doing business");
    ReadToTheEnd();
    UntilGone(*gil);
}

TEST_F(VisitorsPlay, TheRamenHouseHasVisitorsOfItsOwn) {
    OpenRamenHouse();
    // The same dealer goes by another name in each restaurant, and can be looked up here only
    // after the scene has changed.
    const auto teak = Visitor("TeakVisitRamen");
    ASSERT_TRUE(teak->CharacterHasUnlockables());
    LetIn(*teak);
    game.Wait(1);
    TalkTo("TeakVisitRamen");
    // Turning the offer down starts no video and still has to lead to his farewell and his way
    // out.
    Choose("No thanks");
    ReadUntil("A pity");
    ReadToTheEnd();
    UntilGone(*teak);
}

class WeekendVisitorsPlay : public VisitorsPlay {
protected:
    // 14 June 2025 is a Saturday. The hour is noon, so the date is clear of midnight on both
    // sides.
    WeekendVisitorsPlay() { launchAt = DateTime{2025, 6, 14, 12}; }
};

TEST_F(WeekendVisitorsPlay, OnWeekendsMinnowWaitsAtTheRamenHouseAndLeavesWhenSheHasHadHerSay) {
    OpenRamenHouse();
    // She is looked up by her own type and is there without LetIn(): the weekend alone brings her.
    // Just one such visitor may exist in the room.
    const auto visitors = FindObjectsOfType<EventCustomerController>();
    ASSERT_EQ(visitors.size(), 1u);
    GameObject& minnow = visitors.front()->Owner();
    game.UntilTappable("Activities/MinnowTour(Clone)", 5s);
    game.Wait(1);
    TalkTo("MinnowTour");
    Choose("Play the advert");
    WatchVideo(game);
    game.Until(OverlayShows, 3s);
    game.Tap("Ok/Label");
    ReadUntil("satisfied customer");
    ReadToTheEnd();
    game.Until([&] { return minnow.Position().y > 10; }, 10s);
}

class SummerVisitorsPlay : public VisitorsPlay {
protected:
    // A day in July, for the summer set, and a Wednesday, so that it is no weekend.
    SummerVisitorsPlay() { launchAt = DateTime{2025, 7, 16, 12}; }
};

TEST_F(VisitorsPlay, HanabiHasNothingToBringInAMonthWithoutASet) {
    // Runs at the usual launch date, not at the summer fixture's.
    EXPECT_FALSE(Visitor("HanabiVisit")->CharacterHasUnlockables());
}

TEST_F(SummerVisitorsPlay, HanabiBringsTheSummerFestivalsPiece) {
    const auto hanabi = Visitor("HanabiVisit");
    ASSERT_TRUE(hanabi->CharacterHasUnlockables());
    LetIn(*hanabi);
    TalkTo("HanabiVisit");
    Choose("Happy festival!");
    WatchVideo(game);
    game.Until(OverlayShows, 3s);
    EXPECT_EQ(game.Var("WallDecorations:WallDecorations_11_window_3"), "1");
    game.Tap("Ok/Label");
    ReadUntil("Hang it high");
    ReadToTheEnd();
    UntilGone(*hanabi);
}

TEST_F(VisitorsPlay, AVideoClosedEarlyGrantsNothingAndTheDialogueStillEnds) {
    const auto teak = Visitor("TeakVisit");
    LetIn(*teak);
    TalkTo("TeakVisit");
    Choose("Let's see it");
    // Closing instead of watching takes the dialogue down its other branch. The ad's reward is
    // tied to the full video, so there is neither an overlay nor a piece.
    CloseVideo(game);
    ReadUntil("ended early");
    EXPECT_FALSE(OverlayShows());
    ReadToTheEnd();
    UntilGone(*teak);
    EXPECT_EQ(Owned(kDealersPieces), 0);
}

TEST_F(VisitorsPlay, WithNothingLeftToGiveTheDialogueStillEnds) {
    // The fishmonger has come for an ingredient that has been unlocked meanwhile.
    const auto gil = Visitor("GilVisit");
    // LetIn() skips the service's check, which is how he can stand here with nothing to sell. The
    // video is watched, no overlay comes, and the dialogue must not wait for one.
    LetIn(*gil);
    TalkTo("GilVisit");
    Choose("I'll watch it");
    WatchVideo(game);
    ReadUntil("Pleasure doing business");
    EXPECT_FALSE(OverlayShows());
    ReadToTheEnd();
    UntilGone(*gil);

    // The dealer's pieces were all bought in the store while he talked: he pays in coins instead.
    const auto teak = Visitor("TeakVisit");
    LetIn(*teak);
    TalkTo("TeakVisit");
    // The pieces go after the talk has begun and before the option is chosen, so he came with
    // something to give and finds nothing left at the moment of granting.
    for (const std::string& piece : kDealersPieces) game.SetVar(piece, "1");
    game.SetVar(kCoins, "0");
    Choose("Let's see it");
    WatchVideo(game);
    ReadUntil("Splendid");
    EXPECT_FALSE(OverlayShows());
    ReadToTheEnd();
    game.Until([&] { return game.Var(kCoins) != "0"; }, 5s);
}

TEST_F(VisitorsPlay, TheBaronStrollsDroppingCoinsThatArePickedUpAndThenLeaves) {
    const auto baron = Visitor<CoinDropperController>("DoubloonStroll");
    LetIn(*baron);
    TalkTo("DoubloonStroll");
    // His stroll starts from within the dialogue, so it is awaited by reading on; the rest of the
    // text is read while he walks.
    ReadUntil([&] { return baron->IsMoving(); });
    ReadToTheEnd();

    // The kitchen's call to leave, as when it opens, does not cut his stroll short.
    baron->Leave();
    EXPECT_TRUE(baron->Appeared());
    EXPECT_TRUE(baron->IsMoving());

    game.SetVar(kCoins, "0");
    std::optional<SeenObject> coin;
    game.Until(
        [&] {
            const auto seen = game.Look();
            // Takes the first part of a dropped coin that reacts to taps, leaving out its body.
            // The object is copied out, because the list it was found in is gone after each try.
            const auto found = std::ranges::find_if(seen, [](const SeenObject& object) {
                return object.tappable && object.path.starts_with("DroppedCoins(Clone)") &&
                       !object.path.ends_with("/Body");
            });
            if (found != seen.end()) coin = *found;
            return coin.has_value();
        },
        15s);
    game.Tap(coin->path);
    game.Until([&] { return game.Var(kCoins) != "0"; }, 5s);
    // The stroll runs its full length although Leave() was called earlier; he goes when it is
    // over.
    game.Until([&] { return !baron->IsMoving(); }, 40s);
    UntilGone(*baron);
}

TEST_F(VisitorsPlay, OnlyOneVisitorIsInAtATimeAndTheKitchenSendsHimAway) {
    int leaves = 0;
    AdCustomerController::OnLeave->Add([&leaves] { ++leaves; });
    // Who comes is left to chance, so checks are repeated until somebody does, at most 60 times.
    // The 20 checks that follow must not add a second visitor to the first.
    for (int wave = 0; wave < 60 && std::ranges::none_of(Service().AdCustomers(), &AdCustomerController::Appeared);
         ++wave) {
        Service().SetPossibleCustomerAppearance();
    }
    for (int wave = 0; wave < 20; ++wave) Service().SetPossibleCustomerAppearance();
    const auto in = std::ranges::count_if(FindObjectsOfType<AdCustomerController>(), &AdCustomerController::Appeared);
    ASSERT_EQ(in, 1);

    game.Wait(3);
    KNGameManager::Instance()->OnGoToKitchen.Raise();
    // Raised twice on purpose: a visitor already on his way out must not report leaving again, so
    // the count stays at 1.
    KNGameManager::Instance()->OnGoToKitchen.Raise();
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(std::ranges::none_of(FindObjectsOfType<AdCustomerController>(), &AdCustomerController::Appeared));
}

TEST_F(VisitorsPlay, OneSentAwayWhileComingInWalksOutWithoutHisBubble) {
    const auto teak = Visitor("TeakVisit");
    // LetIn() would wait until he had arrived. Here he is sent away after half a second, still on
    // the way in, when neither his collider nor his bubble has been turned on.
    teak->SetCanAppear(true);
    Service().OnCanAppear.Raise();
    game.Wait(0.5);
    teak->Leave();

    game.Wait(4);
    EXPECT_FALSE(teak->Appeared());
    EXPECT_GT(teak->Owner().Position().y, 10);
    // Arriving normally turns these on. Had the interrupted entrance run to its end, he would be
    // tappable out of sight.
    EXPECT_FALSE(teak->InteractionCollider()->Enabled());
    EXPECT_FALSE(teak->Owner().Find("Alert")->ActiveSelf());
}

TEST_F(VisitorsPlay, WhileAnIngredientWaitsOnlyItsSellerMayComeWithoutARoll) {
    // Just the var is set, without the star that brings the fishmonger above. In 30 checks the
    // waiting ingredient keeps the other visitors from rolling, and nobody comes.
    game.SetVar("Ratings:CanUnlockIngredient", "True");
    for (int wave = 0; wave < 30; ++wave) Service().SetPossibleCustomerAppearance();
    EXPECT_TRUE(std::ranges::none_of(FindObjectsOfType<AdCustomerController>(), &AdCustomerController::Appeared));
}

TEST_F(VisitorsPlay, AtTheFirstCheckAfterMidnightTheVisitorsMayComeAgain) {
    const auto teak = Visitor("TeakVisit");
    game.SetVar("Unlocks:R1_TeakCame", "True");
    Service().SetCharacterResetTime();
    // Checks run during these 2 s as well, and before midnight they must leave the flag alone.
    game.Wait(2);
    EXPECT_EQ(game.Var("Unlocks:R1_TeakCame"), "True");

    const DateTime now = NTimeManager::CurrentTime();
    // Moves to one second past the next midnight: from 12:00:00 that is 43,201 s. The wait that
    // follows gives the next check time to run.
    game.MoveClock((now.Date().AddDays(1) - now).TotalSeconds() + 1);
    game.Wait(1.5);
    EXPECT_EQ(game.Var("Unlocks:R1_TeakCame"), "False");
    EXPECT_EQ(Service().CustomerResetTime(), NTimeManager::CurrentTime().Date());
    EXPECT_TRUE(teak);
}

TEST_F(VisitorsPlay, ANewEmployeeWaitsWhileAVisitorMayComeAndIsTakenWhenHeLeaves) {
    CharactersToUnlock& queue = *KNGameManager::Unlocks()->charactersToUnlock();
    const StoryUnlocks& stories = *KNGameManager::Unlocks()->Stories();
    const auto teak = Visitor("TeakVisit");
    LetIn(*teak);
    EXPECT_FALSE(stories.CanShowEmployeeStory());

    game.SetVar("Unlocks:SavedCharacters", R"([{"character":2,"scene":0}])");
    // The queue is kept as JSON text in a var, so writing it there is enough to queue an employee.
    queue.UnlockSavedCharacter();
    EXPECT_TRUE(queue.IsNewEmployeeInScene());
    game.Wait(0.5);
    // The flag goes up at first and is taken back while the visitor is in. The entry stays in the
    // queue, which is why the employee can come later without being queued again.
    EXPECT_FALSE(queue.IsNewEmployeeInScene()) << "put off, to be offered again";

    teak->Leave();
    EXPECT_TRUE(stories.CanShowEmployeeStory());
    // Checked without a wait: the visitor's leaving itself offers the employee again. The half
    // second after it is as long as the one in which the first offer was withdrawn, and this time
    // the flag holds.
    EXPECT_TRUE(queue.IsNewEmployeeInScene());
    game.Wait(0.5);
    EXPECT_TRUE(queue.IsNewEmployeeInScene());
    EXPECT_EQ(queue.Index(), 0);
}

TEST_F(VisitorsPlay, RemovingWithNoQueuedEmployeeTakenKeepsTheQueueAndClearsThePendingFlag) {
    CharactersToUnlock& queue = *KNGameManager::Unlocks()->charactersToUnlock();
    game.SetVar("Unlocks:SavedCharacters", R"([{"character":2,"scene":0}])");
    // The flag is raised by hand, so no entry of the queue has been taken. Removing must then
    // lower the flag and leave the entry, or an employee who was never shown would be lost.
    queue.SetNewEmployeeInScene(true);
    queue.RemoveCharacterFromList();
    EXPECT_EQ(game.Var("Unlocks:SavedCharacters"), R"([{"character":2,"scene":0}])");
    EXPECT_FALSE(queue.IsNewEmployeeInScene());
    game.TakeLog();
}

}  // namespace

namespace {

/// The fishmonger in the sushi bar's own waves, after a star that the store's purchase brings.
class FishmongerPlay : public RestaurantPlay {
protected:
    static constexpr std::string_view kGil = "Activities/GilVisit(Clone)";

    void Choose(std::string_view option) {
        ReadUntil([&] { return game.SeesText(option); });
        for (const SeenObject& seen : game.Look()) {
            // The text may go on after the given words, so a match at its start is enough.
            // Returning at once keeps it to one tap, as the dialogue changes with it.
            if (seen.text && seen.text->starts_with(option)) return game.Tap(seen.path);
        }
    }
    void ReadOnUntilGone(const AdCustomerController& gil) {
        // The panel can close between two lines, so his leaving is awaited too; after that he
        // still has to walk out of sight.
        ReadUntil([&] { return !game.Sees("SayDialog/Panel") && !gil.Appeared(); });
        game.Until([&] { return gil.Owner().Position().y > 10; }, 10s);
    }
};

TEST_F(FishmongerPlay, AStarBoughtInTheStoreBringsTheFishmongerToEveryWaveUntilHeHasSold) {
    OpenEmpty();
    EarnFirstStarByTheTable();
    // Two points complete the first star, which opens tuna for him to bring.
    EXPECT_EQ(game.Var("Ratings:R1_Rating"), "1");
    EXPECT_EQ(game.Var("Ratings:CanUnlockIngredient"), "True");
    // The overlays lie on top of each other and are closed from the top: first the rating, then
    // the furniture menu. Decoration mode goes last, since in that mode taps would not reach the
    // visitor.
    game.UntilTappable("Overlays/Rating/Overlay/Panel", 5s);
    game.Tap("Overlays/Rating/Overlay/Panel");
    game.UntilTappable("Menu_Furniture(Clone)/Panel/Close", 5s);
    game.Tap("Menu_Furniture(Clone)/Panel/Close");
    game.Wait(1);
    ToggleDecorationMode();

    const auto gil = FindObjectNamed("GilVisit(Clone)")->GetComponent<AdCustomerController>();
    // Turned away, he comes back with the next wave, without a roll.
    for (const bool buys : {false, true}) {
        SendWave(1);
        // The star's new customer is the first wave's guest.
        if (!buys) MeetNewcomer();
        game.UntilTappable(kGil, 8s);
        game.Tap(kGil);
        if (!buys) {
            Choose("Maybe later, Gil");
            ReadOnUntilGone(*gil);
            EXPECT_EQ(game.Var("Ingredients:Ingredients_3_tuna"), "0");
            continue;
        }
        Choose("I'll watch it");
        WatchVideo(game);
        game.Until([] { return KNGameManager::BFDs()->UnlockBfd()->IsShowing(); }, 3s);
        EXPECT_TRUE(game.SeesText("New ingredient!"));
        game.Tap("Ok/Label");
        ReadOnUntilGone(*gil);
    }
    EXPECT_EQ(game.Var("Ingredients:Ingredients_3_tuna"), "1");
    EXPECT_EQ(game.Var("Ratings:CanUnlockIngredient"), "False");
    EXPECT_FALSE(gil->CharacterHasUnlockables()) << "cucumber waits for 5 points of the second star";
}

}  // namespace
