/*
 * Checks the rewards handed out by the unlock services: wall pieces, outfits and new employees.
 * Lists of possible rewards are made from the content tables and from what is owned, and a grant
 * takes an entry off its list and saves it, or pays coins instead. The tests compare those lists
 * with the saved variables, often across a relaunch, which makes the lists again from the saved
 * state. Two further parts are covered: the content check, which is run before the game starts,
 * and the queue of employees waiting to join.
 */
#include "economy/catalogue/GenericObject.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/inventory/InventoryItemBase.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "meta/hud/MainHudAlertsController.h"
#include "meta/hud/MainHudController.h"
#include "meta/overlays/BFDsManager.h"
#include "meta/overlays/UnlockBFD.h"
#include "narrative/scenes/NSceneManager.h"
#include "play/RestaurantPlay.h"
#include "save/SaveManager.h"
#include "save/VariableBase.h"
#include "staff/employees/EmployeeRoles.h"

namespace {

class UnlocksPlay : public RestaurantPlay {
protected:
    // Resolved on every call, because the service belongs to the running game and a relaunch
    // replaces it.
    static MiscUnlocks& Misc() { return *KNGameManager::Unlocks()->Miscellaneous(); }
    static CharactersToUnlock& Newcomers() { return *KNGameManager::Unlocks()->charactersToUnlock(); }
    struct Piece {
        std::string_view name;
        int id;
    };
    /// The reward-only wall pieces of restaurant 1.
    static constexpr std::array<Piece, 3> kPieces{{{"lantern_3", 2}, {"picture_3", 5}, {"shelf_3", 8}}};

    // Builds the key of the saved variable: picture_3 has the id 5 and gives
    // WallDecorations:WallDecorations_5_picture_3. The name must be one from kPieces, as the
    // search result is used without a check.
    static std::string OwnershipVar(std::string_view name) {
        const auto piece = std::ranges::find(kPieces, name, &Piece::name);
        return fmt::format("WallDecorations:WallDecorations_{}_{}", piece->id, name);
    }
    std::string OwnershipOf(std::string_view name) const { return game.Var(OwnershipVar(name)); }
    static std::vector<std::string> Names(const std::vector<UnlockableItem>& list) {
        std::vector<std::string> names;
        names.reserve(list.size());
        for (const UnlockableItem& item : list) names.push_back(item.name);
        return names;
    }
    /// Everyone on the staff of both restaurants, as their own products say once they join; from the next launch.
    static void HireEveryone() {
        for (const std::string_view store : {"Stores/EmployeesR1", "Stores/EmployeesR2"}) {
            for (const ProductObject* product : Assets().Require<NStoreObject>(store)->GetAllProducts()) {
                // A store lists outfits next to the staff themselves; the products keyed main
                // stand for the person, so no outfit becomes owned here.
                if (product->descriptionKey == "main") product->GetInventoryItem()->SetPersistent(1);
            }
        }
    }
};

TEST_F(UnlocksPlay, AFurnitureRewardIsGrantedOnceRememberedAsNewAndKeptAfterARelaunch) {
    OpenEmpty();
    ASSERT_EQ(Misc().GetItemsCount(BfdType::Furniture), 3);
    for (const Piece& piece : kPieces) EXPECT_EQ(OwnershipOf(piece.name), "0") << piece.name;

    Misc().GiveRandomUnlockable(BfdType::Furniture, {0, 0}, 50);
    EXPECT_EQ(Misc().GetItemsCount(BfdType::Furniture), 2);
    const std::string granted = Misc().RewardedFurnitureString();
    ASSERT_FALSE(granted.empty());
    // The record is a list in which every name is followed by a comma, so the last character is
    // cut off to get the bare name.
    EXPECT_EQ(granted.back(), ',');
    const std::string piece = granted.substr(0, granted.size() - 1);
    EXPECT_EQ(OwnershipOf(piece), "1");
    EXPECT_EQ(Coins(), 0) << "an item, not coins";
    EXPECT_TRUE(KNGameManager::BFDs()->UnlockBfd()->IsShowing());

    game.Relaunch();
    UntilInGame();
    EXPECT_EQ(OwnershipOf(piece), "1");
    EXPECT_EQ(Misc().RewardedFurnitureString(), granted);
    // Two and not three: the list made at launch leaves out the piece that is saved as owned.
    EXPECT_EQ(Misc().GetItemsCount(BfdType::Furniture), 2) << "what is owned is not offered again";
    for (const UnlockableItem& item : Misc().PossibleFurniture()) EXPECT_NE(item.name, piece);
}

TEST_F(UnlocksPlay, ADrawnPieceOwnedMeanwhilePaysItsPriceAndAnEmptyListPaysCoinsButOtherKindsNothing) {
    OpenEmpty();
    int rewarded = 0;
    // The handler holds a reference to the local counter, which is why it is registered inside the
    // test that reads it.
    Misc().OnRewarded.Add(this, [&rewarded] { ++rewarded; });
    // Bought elsewhere after the list was made.
    for (const Piece& piece : kPieces) game.SetVar(OwnershipVar(piece.name), "1");
    for (int draw = 0; draw < 3; ++draw) {
        const int before = Coins();
        // The list still holds the three pieces, so a draw finds one that is owned by now, takes
        // it off the list and pays for it. Three draws empty the list.
        Misc().GiveRandomUnlockable(BfdType::Furniture, {0, 0}, 50);
        const int paid = Coins() - before;
        // A fifth more than the prices 450, 520 and 1400.
        EXPECT_TRUE(paid == 540 || paid == 624 || paid == 1680) << paid;
        EXPECT_EQ(rewarded, draw + 1);
    }
    EXPECT_EQ(Misc().GetItemsCount(BfdType::Furniture), 0);
    // A payment in coins is not a granted piece: it leaves no name in the record and opens no
    // unlock screen.
    EXPECT_TRUE(Misc().RewardedFurnitureString().empty());
    EXPECT_FALSE(KNGameManager::BFDs()->UnlockBfd()->IsShowing());

    const int before = Coins();
    // With nothing left to draw, the reward is a sum from 20 up to, but not including, the 50
    // passed in. It still counts as a reward.
    Misc().GiveRandomUnlockable(BfdType::Furniture, {0, 0}, 50);
    EXPECT_GE(Coins() - before, 20);
    EXPECT_LT(Coins() - before, 50);
    EXPECT_EQ(rewarded, 4);

    const int after = Coins();
    // Outfits are left out of this loop because the chef's outfit is available from the start, so
    // that list is not empty.
    for (const BfdType kind : {BfdType::Ingredient, BfdType::Employee, BfdType::Other}) {
        Misc().GiveRandomUnlockable(kind, {0, 0}, 50);
        EXPECT_EQ(Misc().GetItemsCount(kind), 0);
    }
    EXPECT_EQ(rewarded, 4);
    EXPECT_EQ(Coins(), after);
}

TEST_F(UnlocksPlay, OutfitRewardsAreForStaffWhoHaveJoined) {
    OpenEmpty();
    EXPECT_THAT(Names(Misc().PossibleOutfits()), testing::ElementsAre("R1_Chef_3")) << "only the chef works here yet";
    Misc().GiveRandomUnlockable(BfdType::Outfit, {0, 0}, 50);
    EXPECT_EQ(Misc().RewardedEmployeeSkinsString(), "R1_Chef_3,");
    EXPECT_EQ(Misc().GetItemsCount(BfdType::Outfit), 0) << "none for the staff still to come";

    // The waitress joins at the end of her introduction, and her outfit is a reward from then on, listed once.
    FindObjectOfType<WaitressEmployeeController>(Include::Inactive)->SetAfterIntro();
    // The chef's outfit was granted above and must not come back when the list grows.
    EXPECT_THAT(Names(Misc().PossibleOutfits()), testing::ElementsAre("R1_Waitress_3"));
    game.Relaunch();
    UntilInGame();
    // Loading finds her already on the staff; the outfit must not be added once for that and once
    // more for her joining.
    EXPECT_THAT(Names(Misc().PossibleOutfits()), testing::ElementsAre("R1_Waitress_3"));
}

TEST_F(UnlocksPlay, TheContentCheckFindsARewardOutfitThatNoEmployeeWears) {
    // One outfit is worn by an employee and one is not, so the check must report the second
    // without complaining about the first.
    AddAsset("tables/Unlockables/zOdd.json", R"({ "type": "RestaurantUnlockables", "items": [
        { "name": "R1_Waitress_3", "type": "Outfit", "store": "Stores/EmployeesR1" },
        { "name": "R1_Taster", "type": "Outfit", "store": "Stores/EmployeesR1" } ] })");
    ContentCheck::Result result;
    // The check runs before the game starts and writes into the local result, so the launch has to
    // come before the result is read.
    BeforeStart([&] { result = ContentCheck::Run(Assets(), ContentCheck::Scope::ContentOnly); });
    Launch("Empty");
    EXPECT_THAT(result.problems,
                testing::Contains(testing::HasSubstr("\"R1_Taster\": no employee of its store wears")));
    EXPECT_THAT(result.problems, testing::Not(testing::Contains(testing::HasSubstr("R1_Waitress_3"))));
    game.TakeFaults();
}

TEST_F(UnlocksPlay, RewardedOutfitsLightTheirBadgeAtStart) {
    // Staff who own every outfit leave none to buy, so no task lights the badge either.
    BeforeStart([] {
        for (VariableBase* record : SaveManager::GetListVariables("EmployeesGameplay"))
            record->SetValueText(R"({"purchasedItems":[0,1,2]})");
    });
    OpenEmpty();
    // Shows that the badge is dark without a reward, so its light later on can be put down to the
    // list set next.
    EXPECT_FALSE(KNGameManager::MainHud()->Alerts()->GetStatusOf(MainHudAlertsController::AlertType::Outfit));
    game.SetVar("Unlocks:RewardedEmployeeSkins", "1_Waitress_apron,");
    // The badge is expected at start, so the new value is tested through a launch and not in the
    // running scene.
    game.Relaunch();
    UntilInGame();
    game.Wait(0.5);
    EXPECT_TRUE(KNGameManager::MainHud()->Alerts()->GetStatusOf(MainHudAlertsController::AlertType::Outfit));
}

TEST_F(UnlocksPlay, AQueuedEmployeeIsTakenInTheMainRoomAtOnceOrOnTheWayBack) {
    OpenEmpty();
    // Opens the side room to the left, as the newcomer has to be queued while the player is away
    // from the main room.
    game.SetVar("User:SideRoom_R1_Left", "true");
    game.Wait(3.5);
    game.Tap("LeftArrow");
    game.Wait(2s);
    Newcomers().SaveCharacter(CharactersToUnlock::EmployeesType::Waitress, true);
    // The queue already held an entry for character 0; the new one goes behind it.
    EXPECT_EQ(game.Var("Unlocks:SavedCharacters"), R"([{"character":0,"scene":0},{"character":2,"scene":0}])");
    EXPECT_FALSE(Newcomers().IsNewEmployeeInScene()) << "not in a side room";

    game.Tap("RightArrow");
    game.Wait(2s);
    EXPECT_TRUE(Newcomers().IsNewEmployeeInScene());
    // The index points at the second entry, the waitress, and not at the head of the queue.
    EXPECT_EQ(Newcomers().Index(), 1);

    // Removes the entry that the index points at, so the first one stays in the saved list.
    Newcomers().RemoveCharacterFromList();
    EXPECT_FALSE(Newcomers().IsNewEmployeeInScene());
    EXPECT_EQ(game.Var("Unlocks:SavedCharacters"), R"([{"character":0,"scene":0}])");

    // The player is in the main room now, so this employee is taken without a change of room.
    Newcomers().SaveCharacter(CharactersToUnlock::EmployeesType::Handyman, true);
    EXPECT_TRUE(Newcomers().IsNewEmployeeInScene());
}

TEST_F(UnlocksPlay, AnUnreadableQueueIsKeptAsItIs) {
    OpenEmpty();
    game.SetVar("Unlocks:SavedCharacters", "[{broken");
    Newcomers().SaveCharacter(CharactersToUnlock::EmployeesType::Waitress, true);
    // Saving onto a text that cannot be read must leave it alone; writing a new list would destroy
    // whatever the old one held.
    EXPECT_EQ(game.Var("Unlocks:SavedCharacters"), "[{broken");
    EXPECT_FALSE(game.TakeFaults().empty()) << "each reading reports it";
}

}  // namespace

namespace {

TEST_F(UnlocksPlay, EachRestaurantGrantsItsOwnRewardsListedOnce) {
    OpenEmpty();
    HireEveryone();
    // Hiring takes effect with the next launch, when the outfit lists are made for the enlarged
    // staff.
    game.Relaunch();
    UntilInGame();
    using testing::Each;
    using testing::StartsWith;
    EXPECT_EQ(Misc().GetItemsCount(BfdType::Outfit), 6);
    EXPECT_THAT(Names(Misc().PossibleOutfits()), Each(StartsWith("R1_")));
    // The ramen house, owned, as its card on the map opens it.
    game.SetVar("Ratings:R1_Rating", "5");
    game.SetVar("13264faf-b17f-485b-9ae7-60e7c38fff53", "1");
    NSceneManager::ChangeToScene(2);
    // The change of scene takes time, so the lists are read once the new scene is loaded and has
    // had two more seconds to settle.
    game.Until([] { return NSceneManager::LastLoadedSceneId() == 2; }, 5s);
    game.Wait(2);
    EXPECT_EQ(Misc().GetItemsCount(BfdType::Outfit), 6);
    EXPECT_THAT(Names(Misc().PossibleOutfits()), Each(StartsWith("R2_")));
    EXPECT_THAT(Names(Misc().PossibleFurniture()), Each(StartsWith("ramen_")));
    NSceneManager::ChangeToScene(1);
    game.Until([] { return NSceneManager::LastLoadedSceneId() == 1; }, 5s);
    game.Wait(2);
    // Coming back must replace the lists, not extend them: still 6 outfits and 3 pieces, where
    // adding to what was there would give more.
    EXPECT_EQ(Misc().GetItemsCount(BfdType::Outfit), 6);
    EXPECT_EQ(Misc().GetItemsCount(BfdType::Furniture), 3);
}

}  // namespace
