/*
 * Plays the popup that gives outfits for visits to other games, mostly through one of its three
 * entries. A visit opens the link and marks the entry as used at once, while the outfit follows a
 * moment later, so the tests read the recorded links, the entry's variable and the number of
 * outfits left separately. Further tests ask the manager and the staff store whether a gift is
 * still on offer, and check how promotion days are counted.
 */
#include "core/hub/Marrow.h"
#include "device/Preferences.h"
#include "device/StandIns.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/scene/GameObject.h"
#include "meta/hud/MainHudController.h"
#include "promo/crosspromo/gifts/CrossPromoManager.h"
#include "restaurant/KNGameManager.h"
#include "support/PlayTest.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The three ids name saved variables, one for each entry: "0" is unused and "1" is used.
constexpr const char* kPuffinPost = "200edb60-4cf4-4a6c-9c86-4eff8068fcbd";
constexpr const char* kLanternReef = "4f714bcf-f60f-4328-a636-e4277c8a2e7c";
constexpr const char* kOtterOrchard = "1e6e6bc5-4d4f-42b1-8b9e-b7aca33e2b7f";
constexpr const char* kPuffinVisit = "Games/PuffinPost/Visit";

/// The games popup in the shipped game, after the first run.
class CrossPromoGifts : public PlayTest {
protected:
    void SetUp() override {
        // This has to be registered before the launch below, so that start-up already finds the
        // tutorial finished.
        BeforeStart([] { Prefs().SetInt("TutorialFinished", 1); });
        LaunchIntoGame();
    }

    void OpenPopup() {
        KNGameManager::MainHud()->OnClickCrossPromoButton();
        game.UntilTappable(kPuffinVisit);
        game.Wait(0.5s);
    }

    // Counts the outfits not yet owned, so a gift shows as one less.
    static int OutfitsLeft() { return KNGameManager::Unlocks()->Miscellaneous()->GetItemsCount(BfdType::Outfit); }
    static std::vector<std::string> Opened() { return Service<StandIns>().Calls("Links.Open"); }
    bool Ticked(std::string_view game_) const { return game.Sees(fmt::format("Games/{}/Gift/Done", game_)); }
};

TEST_F(CrossPromoGifts, TheFirstVisitGivesOneOutfitASecondAndALaterOneOnlyOpenTheStore) {
    game.Tap("Hud/SafeArea/MainButton");
    game.Wait(1s);
    game.Tap("Menu/Staff");
    game.UntilTappable("Store/CrossPromo");
    game.Wait(1s);
    game.Tap("Store/CrossPromo");
    game.UntilTappable(kPuffinVisit);
    game.Wait(0.5s);
    const int before = OutfitsLeft();

    game.Tap(kPuffinVisit);
    game.Wait(0.2s);
    // The second tap falls between the first one and its gift. Both open the link, but the entry
    // is already used, so one outfit is given.
    game.Tap(kPuffinVisit);
    EXPECT_THAT(Opened(), SizeIs(2));
    EXPECT_EQ(game.Var(kPuffinPost), "1") << "used at once, before the gift";
    EXPECT_FALSE(Ticked("PuffinPost"));
    game.Wait(1.5s);
    EXPECT_TRUE(Ticked("PuffinPost"));
    EXPECT_EQ(OutfitsLeft(), before - 1);

    game.Relaunch();
    UntilInGame();
    OpenPopup();
    EXPECT_TRUE(Ticked("PuffinPost"));
    EXPECT_FALSE(Ticked("OtterOrchard"));
    game.Tap(kPuffinVisit);
    game.Wait(2s);
    EXPECT_EQ(OutfitsLeft(), before - 1);
    // Two links were opened before the relaunch and one is listed now, so the record starts afresh
    // with the game while the used entry is kept.
    EXPECT_THAT(Opened(), SizeIs(1));
}

TEST_F(CrossPromoGifts, ClosingThePopupBeforeTheGiftArrivesLosesNothing) {
    OpenPopup();
    const int before = OutfitsLeft();
    game.Tap(kPuffinVisit);
    game.Tap("CrossPromoPopup(Clone)/Panel/Close");
    game.Until([&] { return !game.Sees(kPuffinVisit); }, 2s);
    // The popup is already gone here, so the outfit has to arrive without it.
    game.Wait(2s);
    EXPECT_EQ(OutfitsLeft(), before - 1);
    EXPECT_FALSE(Marrow::PopUp()->IsPopupEnabled("CrossPromoPopup(Clone)"));
}

TEST_F(CrossPromoGifts, AMinorConfirmsBeforeTheStoreOpensAndTheGiftComes) {
    // The age changes while the game is running, and the visit below must already go by it.
    Prefs().SetInt("PlayerAge", 12);
    OpenPopup();
    const int before = OutfitsLeft();
    game.Tap(kPuffinVisit);
    game.UntilTappable("ExitAppWarningPopup(Clone)/Panel/Body/Cancel");
    game.Wait(0.5s);
    game.Tap("ExitAppWarningPopup(Clone)/Panel/Body/Cancel");
    game.Wait(2s);
    // Cancelling leaves the entry unused, which is what lets the second try below still earn the
    // outfit.
    EXPECT_THAT(Opened(), IsEmpty());
    EXPECT_EQ(game.Var(kPuffinPost), "0");
    EXPECT_EQ(OutfitsLeft(), before);

    game.Tap(kPuffinVisit);
    game.UntilTappable("ExitAppWarningPopup(Clone)/Panel/Body/Accept");
    game.Wait(0.5s);
    game.Tap("ExitAppWarningPopup(Clone)/Panel/Body/Accept");
    game.Wait(2s);
    EXPECT_THAT(Opened(), SizeIs(1));
    EXPECT_EQ(OutfitsLeft(), before - 1);
    EXPECT_TRUE(game.Sees(kPuffinVisit)) << "the games popup stays open under the question";
}

TEST_F(CrossPromoGifts, AGiftIsOnOfferWhileOneEntryIsUnused) {
    const Ref<CrossPromoManager> promotion = KNGameManager::CrossPromoManager();
    ASSERT_TRUE(promotion);
    // Sets all three entries and asks the same manager again, so the answer has to come from the
    // current values and not from those at launch.
    const auto offered = [&](const char* puffin, const char* lantern, const char* otter) {
        game.SetVar(kPuffinPost, puffin);
        game.SetVar(kLanternReef, lantern);
        game.SetVar(kOtterOrchard, otter);
        return promotion->AvailableCrossPromo();
    };
    EXPECT_TRUE(offered("0", "0", "0"));
    EXPECT_TRUE(offered("1", "0", "1"));
    EXPECT_FALSE(offered("1", "1", "1"));

    game.SetVar(kLanternReef, "0");
    // The entry set to "0" above would count as a gift, but with the manager's list empty there is
    // nothing on offer.
    promotion->smVarsCrossPromo.clear();
    EXPECT_FALSE(promotion->AvailableCrossPromo());
}

TEST_F(CrossPromoGifts, TheStaffStoreOffersThePopupOnlyWhileAGiftRemains) {
    // Opens the staff store, notes whether the button is there and closes everything again, so the
    // second call starts from the same state as the first. The result is taken before CloseAll,
    // which would hide the button.
    const auto storeOffers = [&] {
        KNGameManager::MainHud()->OnClickEmployeesButton();
        game.Wait(1.5s);
        const bool shown = game.Sees("Store/CrossPromo");
        Marrow::PopUp()->CloseAll();
        game.Wait(1s);
        return shown;
    };
    EXPECT_TRUE(storeOffers());
    for (const char* used : {kPuffinPost, kLanternReef, kOtterOrchard}) game.SetVar(used, "1");
    EXPECT_FALSE(storeOffers());
}

TEST_F(CrossPromoGifts, PromotionDaysCountFromTheFirstLaunch) {
    // An empty list sets no limit, and day 0 is the day of the first launch. After 49 hours two
    // whole days have passed, so {1, 2} matches. Without a stored first date no listed day
    // matches, not even 0.
    const auto on = [](std::vector<std::int32_t> days) {
        CrossPromoDates dates;
        dates.showDaysAfterFirstLaunch = std::move(days);
        return dates.IsAvailable();
    };
    EXPECT_TRUE(on({}));
    EXPECT_TRUE(on({0}));
    EXPECT_FALSE(on({1, 2}));
    game.MoveClock(49h);
    EXPECT_TRUE(on({1, 2}));
    Prefs().DeleteKey("FirstSessionDate");
    EXPECT_FALSE(on({0, 1, 2}));
}

}  // namespace
