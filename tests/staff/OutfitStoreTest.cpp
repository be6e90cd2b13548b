/*
 * Plays the staff popup, where outfits are bought, worn or granted by a video, and checks the
 * result on screen and in the save. A test opens the restaurant, prepares coins, staff or grants
 * in the save, opens the popup, then taps an employee or an outfit. An outfit for sale takes two
 * taps, the first arming the purchase and the second paying, while an owned one is worn at the
 * first. The popup, the chef in the room and the tests share the same saved state: the coins, the
 * employee's record, the product counts and the list of newly granted outfits. Values that shape
 * the list are set before the popup opens, or before a relaunch where they are read at startup.
 */
#include "device/StandIns.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/rating/RatingManager.h"
#include "economy/rating/RatingUI.h"
#include "engine/assets/AssetStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "meta/hud/MainHudController.h"
#include "play/RestaurantPlay.h"
#include "save/SaveManager.h"
#include "staff/decoration/AdCounterInPopups.h"
#include "staff/decoration/TradingManagerUI.h"
#include "staff/outfits/PopupEmployeeManager.h"
#include "support/Videos.h"

namespace {

// The chef in the room, not a picture in the popup, so a check on this sprite shows what is really
// worn.
constexpr std::string_view kChefBody = "Chef(Clone)/Pose/Torso/Cloth_body";

class OutfitStorePlay : public RestaurantPlay {
protected:
    // With no record saved, this gives an empty string.
    static std::string ChefRecord() {
        return SaveManager::GetPersistentVariable<std::string>("EmployeesGameplay", "R1_Chef", "");
    }
    static void SetCoins(int coins) { SaveManager::SetPersistentVariable("Currency", "Currency_0_coins", coins); }
    static int CoinsHeld() { return SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_coins", 0); }
    /// The owned count of a product of restaurant 1's staff store, such as "R1_Chef_3" or "R1_Waitress".
    static int Count(std::string_view product) {
        const Ref<NStoreObject> store = Assets().Require<NStoreObject>("Stores/EmployeesR1");
        return store->GetProductByName(product)->GetInventoryItem()->GetUnitsFromSaveManager();
    }
    // The count has two uses here: 1 on "R1_Waitress" means that she has joined, and 1 on
    // "R1_Chef_3" that the outfit has been granted and may be bought.
    static void SetCount(std::string_view product, int count) {
        const Ref<NStoreObject> store = Assets().Require<NStoreObject>("Stores/EmployeesR1");
        store->GetProductByName(product)->GetInventoryItem()->SetPersistent(count);
    }

    // The game must already be in the restaurant with its menu button in reach. Each wait lets the
    // panel just opened settle before the next step.
    void OpenPopup() {
        game.Tap("MainButton");
        game.Wait(1);
        game.Tap("Menu/Staff");
        game.Wait(1.5);
    }
    // The first cell has no index in its path and later ones do: 0 gives "Outfits/Template(Clone)"
    // and 2 gives "Outfits/Template(Clone)[2]".
    static std::string Outfit(int index) {
        return index == 0 ? std::string("Outfits/Template(Clone)") : fmt::format("Outfits/Template(Clone)[{}]", index);
    }
    bool Shows(int outfit, std::string_view part) const {
        return game.Sees(fmt::format("{}/{}", Outfit(outfit), part));
    }
};

TEST_F(OutfitStorePlay, TheSecondTapBuysAnOutfitWhichTheChefWearsAtOnceAndAfterARelaunch) {
    OpenEmpty();
    SetCoins(5000);
    OpenPopup();
    game.Tap("Content/Employee0");
    game.Wait(0.5);
    game.Tap(Outfit(1));
    game.Wait(0.5);
    EXPECT_TRUE(Shows(1, "Buy"));
    // The first tap only arms the purchase, so no coins may have gone yet.
    EXPECT_EQ(CoinsHeld(), 5000);
    game.Tap(Outfit(1));
    game.Wait(1);
    // Cell 1 holds skin 4. Buying it both selects it and adds it to the starting skin 3 in
    // purchasedItems.
    EXPECT_EQ(ChefRecord(), R"({"name":"R1_Chef","type":"Chef","skinSelected":4,"purchasedItems":[3,4]})");
    // 5000 less the price of 450.
    EXPECT_EQ(CoinsHeld(), 4550);
    EXPECT_EQ(game.See(kChefBody).sprite, "characters/bodies/happi_coat");
    EXPECT_TRUE(Shows(1, "Marks"));
    EXPECT_FALSE(Shows(1, "Price/Amount"));

    // Back to the first, owned, outfit: worn with no charge, and the bought one stays owned.
    game.Tap(Outfit(0));
    game.Wait(0.5);
    EXPECT_EQ(ChefRecord(), R"({"name":"R1_Chef","type":"Chef","skinSelected":3,"purchasedItems":[3,4]})");
    EXPECT_EQ(game.See(kChefBody).sprite, "characters/bodies/chef_whites");
    EXPECT_EQ(CoinsHeld(), 4550);
    // Now that it is owned, one tap wears it and no Buy button appears.
    game.Tap(Outfit(1));
    game.Wait(0.5);
    EXPECT_FALSE(Shows(1, "Buy"));
    EXPECT_EQ(game.See(kChefBody).sprite, "characters/bodies/happi_coat");

    // The bought outfit is worn at this point, not the starting one, so a chef who merely fell
    // back to his default would fail the check.
    game.Relaunch();
    UntilInGame();
    EXPECT_EQ(game.See(kChefBody).sprite, "characters/bodies/happi_coat");
}

TEST_F(OutfitStorePlay, APurchaseShortOfCoinsChangesNothing) {
    OpenEmpty();
    // Less than the 450 that this outfit costs.
    SetCoins(100);
    OpenPopup();
    // Dressed as the room opened, in the outfit that every chef starts in.
    const std::string before = ChefRecord();
    EXPECT_EQ(before, R"({"name":"R1_Chef","type":"Chef","skinSelected":3,"purchasedItems":[3]})");
    // The first tap arms the purchase and the second attempts it; one tap alone would never reach
    // the coin check.
    game.Tap(Outfit(1));
    game.Tap(Outfit(1));
    game.Wait(0.5);
    EXPECT_TRUE(game.Logged("SFX_PromoteBad"));
    EXPECT_EQ(CoinsHeld(), 100);
    EXPECT_EQ(ChefRecord(), before);
    EXPECT_EQ(game.See(kChefBody).sprite, "characters/bodies/chef_whites");
}

TEST_F(OutfitStorePlay, AnOutfitNotOnSaleIsLockedAndAGrantedOneShowsNewUntilTapped) {
    OpenEmpty();
    OpenPopup();
    EXPECT_TRUE(Shows(2, "Lock"));
    EXPECT_FALSE(Shows(2, "Price/Amount"));
    EXPECT_FALSE(Shows(1, "Lock"));
    EXPECT_TRUE(Shows(1, "Price/Amount"));
    // A locked outfit cannot even be armed.
    game.Tap(Outfit(2));
    EXPECT_FALSE(Shows(2, "Buy"));

    // As the rewarded video grants it; the list is made afresh when the chef is picked.
    SetCount("R1_Chef_3", 1);
    // The list holds product names, each followed by a comma. The waitress's entry is there to
    // show that tapping the chef's outfit removes that name alone and leaves "R1_Waitress_3,".
    game.SetVar("Unlocks:RewardedEmployeeSkins", "R1_Waitress_3,R1_Chef_3,");
    game.Tap("Content/Employee0");
    game.Wait(0.5);
    EXPECT_FALSE(Shows(2, "Lock"));
    EXPECT_TRUE(Shows(2, "New"));
    EXPECT_TRUE(Shows(2, "Price/Amount"));
    // This outfit is on sale too but is not in the list, so being for sale is not enough for the
    // New mark.
    EXPECT_FALSE(Shows(1, "New"));
    game.Tap(Outfit(2));
    game.Wait(0.5);
    EXPECT_FALSE(Shows(2, "New"));
    EXPECT_EQ(game.Var("Unlocks:RewardedEmployeeSkins"), "R1_Waitress_3,");
    // Granted is on sale, not yet owned: the tap arms the purchase.
    EXPECT_TRUE(Shows(2, "Buy"));
}

TEST_F(OutfitStorePlay, ThePopupListsTheStaffWhoHaveJoinedAndLocksTheRest) {
    OpenEmpty();
    // Set before the popup opens, so that she is listed when it does. The taster, in cell 1, has
    // not joined and gets a padlock in place of a portrait.
    SetCount("R1_Waitress", 1);
    OpenPopup();
    EXPECT_TRUE(game.See("Content/Employee0/Icon").sprite == "characters/portraits/chef_1");
    EXPECT_FALSE(game.Sees("Content/Employee1/Icon"));
    EXPECT_TRUE(game.Sees("Content/Employee1/Lock/Pattern/Padlock"));
    EXPECT_FALSE(game.Sees("Content/Employee2/Lock"));
    EXPECT_TRUE(game.See("Content/Employee2/Icon").sprite == "characters/portraits/waitress_1");
    EXPECT_TRUE(game.SeesText("Talks to the rice"));
    game.Shot(testing::TempDir() + "employees-popup.png");

    // Tapping someone who has not joined is logged and leaves the selection alone, so the chef's
    // description stays.
    game.Tap("Content/Employee1");
    EXPECT_TRUE(game.Logged("This item is not enabled"));
    EXPECT_TRUE(game.SeesText("Talks to the rice"));

    game.Tap("Content/Employee2");
    game.Wait(0.5);
    EXPECT_TRUE(game.SeesText("never drops a plate"));
    // Her own outfits, the first worn; tapping it changes nothing.
    EXPECT_TRUE(Shows(0, "Marks"));
    game.Tap(Outfit(0));
    EXPECT_FALSE(Shows(0, "Buy"));
    game.Tap(Outfit(1));
    game.Wait(0.5);
    // An armed outfit shows its gain in stars with a plus sign. If there is no text, value_or
    // turns that into a failed match.
    EXPECT_THAT(game.See(Outfit(1) + "/Buy/Stars").text.value_or(""), testing::StartsWith("+"));

    // The room's own rating counter, hidden behind the popup's, comes back.
    const Ref<RatingUI> counter = KNGameManager::Rating()->MainRatingUI();
    EXPECT_FALSE(counter->Owner().ActiveInHierarchy());
    game.Tap("Menu_EmployeeFull(Clone)/Panel/Close");
    game.Wait(1);
    EXPECT_TRUE(counter->Owner().ActiveInHierarchy());
}

TEST_F(OutfitStorePlay, DuringTheTutorialTheTasterIsListedAloneAndNothingElseIsOffered) {
    OpenEmpty();
    SetCount("R1_Taster", 1);
    SetCount("R1_Waitress", 1);
    // Marks this tutorial step as unfinished, which puts the game back into the guided state that
    // narrows the list. It has to be set before the popup opens.
    game.SetVar("Tutorial:Finished_4070", "false");
    // The popup is opened through the HUD's own handler, without the menu taps of OpenPopup.
    KNGameManager::MainHud()->OnClickEmployeesButton();
    game.Wait(1.5);
    EXPECT_FALSE(game.Sees("Content/Employee0/Icon"));
    EXPECT_EQ(game.See("Content/Employee1/Icon").sprite, "characters/portraits/taster_1");
    EXPECT_FALSE(game.Sees("Content/Employee2/Icon"));
    // Those who have joined but are not listed yet show the locked card, not a blank one, and no padlock; those yet
    // to join wear it.
    for (const std::string_view cell : {"Employee0", "Employee2"}) {
        EXPECT_TRUE(game.Sees(fmt::format("Content/{}/Lock/Pattern", cell))) << cell;
        EXPECT_FALSE(game.Sees(fmt::format("Content/{}/Lock/Pattern/Padlock", cell))) << cell;
    }
    EXPECT_FALSE(game.Sees("Content/Employee1/Lock"));
    // Nobody has joined for this cell, so it keeps the padlock that the two cells above must not
    // show.
    EXPECT_TRUE(game.Sees("Content/Employee3/Lock/Pattern/Padlock"));
    EXPECT_FALSE(game.Sees("FreeOutfit"));
    const Ref<GameObject> list = FindObjectOfType<PopupEmployeeManager>()->Owner().Find("Panel/Body/Staff");
    // The list must not scroll during this step.
    EXPECT_FALSE(list->GetComponent<ScrollView>()->Enabled());
    game.Tap("Content/Employee1");
    game.Wait(0.5);
    EXPECT_TRUE(game.SeesText("Always hungry"));
}

TEST_F(OutfitStorePlay, WithNoVideoToShowTheFreeOutfitSaysSoForThreeSecondsAfterTheLastTap) {
    // The stall has to be in place before the game starts, as it concerns the initialisation of
    // the ads.
    BeforeStart([] { Service<StandIns>().Tell("Ads.Init", Outcome::Stall); });
    OpenEmpty();
    OpenPopup();
    ASSERT_TRUE(game.Sees("FreeOutfit"));
    game.Tap("FreeOutfit");
    game.Wait(0.5);
    EXPECT_TRUE(game.SeesText("No video right now"));
    game.Wait(2);
    // This tap comes 2.5 seconds after the first. The next check is 5 seconds after the first tap
    // but only 2.5 after this one, so the message can still be there only if the tap restarted its
    // three seconds. One second later, at 3.5, it must be gone.
    game.Tap("FreeOutfit");
    game.Wait(2.5);
    EXPECT_TRUE(game.SeesText("No video right now"));
    game.Wait(1);
    EXPECT_FALSE(game.SeesText("No video right now"));
}

TEST_F(OutfitStorePlay, AnUnreadableRecordIsReportedAndKept) {
    OpenEmpty();
    // JSON cut off in the middle, so it cannot be parsed.
    SaveManager::SetPersistentVariable("EmployeesGameplay", "R1_Chef", std::string("{\"name\":"));
    // Makes the chef dress again from the broken record before the popup reads it too.
    TradingManagerUI::CallChangeSkinForCharacter(SkinJsonClass::EmployeesType::Chef);
    OpenPopup();
    EXPECT_FALSE(game.Sees(Outfit(0)));
    EXPECT_THAT(game.TakeFaults(), testing::Not(testing::IsEmpty()));
    // The broken text must stay as it was and not be replaced by a fresh default record, which
    // would lose whatever it held.
    EXPECT_EQ(ChefRecord(), "{\"name\":");
    EXPECT_EQ(game.See(kChefBody).sprite, "characters/bodies/chef_whites");
}

}  // namespace

namespace {

TEST_F(OutfitStorePlay, TheFreeOutfitGrantsAnOutfitNotYetOnSale) {
    OpenEmpty();
    OpenPopup();
    game.Tap("FreeOutfit");
    WatchVideo(game);
    game.Wait(2.5);
    const std::string granted = game.Var("Unlocks:RewardedEmployeeSkins");
    // The pattern has to match the whole value, so exactly one outfit was granted.
    ASSERT_THAT(granted, testing::MatchesRegex("R1_[A-Za-z]+_3,"));
    // The trailing comma is cut off to get the product name: "R1_Chef_3," becomes "R1_Chef_3".
    EXPECT_EQ(Count(granted.substr(0, granted.size() - 1)), 1);
    game.Shot(testing::TempDir() + "employees-popup-reward.png");
}

TEST_F(OutfitStorePlay, TheFreeOutfitsVideosStopAtTheLimitAndComeBackTwoHoursLater) {
    OpenEmpty();
    // Fewer than the outfits that there are to grant, so that the button stays for want of them: the chef's and, once
    // they have joined, the waitress's and the manager's.
    game.SetVar("Shop:EmployeeAdsLimit", "2");
    for (const std::string_view employee : {"R1_Waitress", "R1_Manager"}) SetCount(employee, 1);
    // The relaunch lets the game start with the new limit and the added staff.
    game.Relaunch();
    UntilInGame();
    OpenPopup();
    ASSERT_TRUE(game.Sees("FreeOutfit"));
    // The label shows videos left over the limit, while the saved counter further down goes the
    // other way and counts those watched: "AD 2/2" goes with 0 and the spent state with 2.
    EXPECT_EQ(game.See("FreeOutfit/Count").text, "AD 2/2");
    game.Tap("FreeOutfit");
    WatchVideo(game);
    game.UntilTappable("Unlock/Overlay/Panel/Ok", 4s);
    game.Wait(1s);
    game.Tap("Unlock/Overlay/Panel/Ok");
    game.Wait(3s);
    EXPECT_EQ(game.See("FreeOutfit/Count").text, "AD 1/2");
    game.Tap("FreeOutfit");
    WatchVideo(game);
    game.Wait(1.5);
    // With the last video spent, the label becomes a countdown from two hours. The pattern allows
    // up to ten seconds to have passed: 01:59:50 matches and 01:59:49 does not.
    EXPECT_THAT(game.See("FreeOutfit/Count").text.value_or(""), testing::MatchesRegex("01:59:5[0-9]|02:00:00"));
    EXPECT_FALSE(FindObjectOfType<AdCounterInPopups>()->GetComponent<Button>()->Enabled());
    EXPECT_EQ(game.Var("Shop:EmployeeAdCounter"), "2");
    game.Shot(testing::TempDir() + "employees-popup-videos-spent.png");

    game.MoveClock(std::chrono::hours(2));
    // Gives the open popup time to notice that the clock has moved; it is not reopened.
    game.Wait(1.5);
    EXPECT_EQ(game.See("FreeOutfit/Count").text, "AD 2/2");
    EXPECT_TRUE(FindObjectOfType<AdCounterInPopups>()->GetComponent<Button>()->Enabled());
    EXPECT_EQ(game.Var("Shop:EmployeeAdCounter"), "0");
}

TEST_F(OutfitStorePlay, TheLastOutfitToGrantShowsNewInTheOpenStoreAndTheVideoButtonGoes) {
    OpenEmpty();
    // With these five granted beforehand, the chef's is the only outfit left for the video.
    // SetCount does not touch the list of new outfits, which is why only "R1_Chef_3," is expected
    // in it at the end.
    for (const std::string_view kind : {"Taster", "Waitress", "Manager", "Handyman", "Assistant"})
        SetCount(fmt::format("R1_{}_3", kind), 1);
    // What rewards are left is drawn up as the game starts.
    game.Relaunch();
    UntilInGame();
    OpenPopup();
    ASSERT_TRUE(Shows(2, "Lock"));
    game.Tap("FreeOutfit");
    WatchVideo(game);
    // Checked before the wait: with nothing more to grant, the button has to go as soon as the
    // video is over.
    EXPECT_FALSE(game.Sees("FreeOutfit"));
    game.Wait(2.5);
    EXPECT_EQ(game.Var("Unlocks:RewardedEmployeeSkins"), "R1_Chef_3,");
    // The chef is not picked again here, so the open list has to update its own cell from locked
    // to new.
    EXPECT_FALSE(Shows(2, "Lock"));
    EXPECT_TRUE(Shows(2, "New"));
}

}  // namespace
