/*
 * Checks what the restaurant's employees do on their own: how they join, work a limited number of
 * uses, rest, and tell stories. The fixture writes staff state into the saved variables and
 * relaunches, because employees pick it up at the start; it then clears the guests so that a test
 * controls who comes in. From there the tests mostly wait on game time with upper bounds and read
 * the employee controllers, the serving lists and the saved variables. Two plain tests at the
 * front cover the rules for rests and for the taster's coins without launching the game.
 */
#include "core/time/NTimeManager.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/StoryUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/input/Collider.h"
#include "engine/widgets/Button.h"
#include "meta/hud/MainHudController.h"
#include "meta/tasks/KNQuestManager.h"
#include "play/RestaurantPlay.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/ordering/IdleCustomerBehaviour.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/promote/Promote.h"
#include "restaurant/seats/TableAvailability.h"
#include "restaurant/tables/DirtyTable.h"
#include "restaurant/tables/ScrapsManager.h"
#include "restaurant/tables/TableBehaviourAfterLeaving.h"
#include "restaurant/waves/SessionManager.h"
#include "staff/characters/ChefController.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/employees/EmployeeEffects.h"
#include "staff/employees/EmployeeRoles.h"

namespace {

// The rest the tests expect after a full shift, and the bound a stored rest is cut to at the
// start.
constexpr double kRestSeconds = 120;
constexpr std::string_view kPippa = "1102_Employee_Waitress_Flowchart(Clone)";

class EmployeePlay : public RestaurantPlay {
protected:
    /// Launches with these employees of the sushi bar already on the staff, and no guests.
    void OpenWithStaff(std::initializer_list<std::string_view> kinds, bool chefResting = false) {
        // A first launch is needed to have variables to write to; the relaunch below then starts
        // the employees from those values.
        Open();
        for (const std::string_view kind : kinds) game.SetVar(fmt::format("Staff:R1_{}_FriendshipLevel", kind), "1");
        // A date this far off keeps the chef resting for the whole test. The waitress takes orders
        // only while he cannot, so tests of her work ask for it.
        if (chefResting) game.SetVar("Waves:R1_ChefCooldownResetDate", "2099-01-01 00:00:00.0000000");
        game.Relaunch();
        UntilInGame();
        // Waves are cancelled before the seated guests are cleared, so that no new ones arrive in
        // between. With no scrap spots left, nothing can be dropped for the taster either; a test
        // that needs scraps sets the spots again.
        KNGameManager::SessionManager()->CancelWaves();
        Customers().ResetSittingCustomers();
        Mess().SetSpots({});
        game.Step();
    }

    // Finds the employee by controller type and dereferences the result at once, so one must be in
    // the scene. Those who have not joined are there too, hidden and at friendship level 0.
    template <class Role>
    static Role& Employee() {
        return *FindObjectOfType<Role>();
    }
    static ScrapsManager& Mess() { return *KNGameManager::IdleManager()->Scraps(); }
    // Counts down to 0 and then goes negative, as it is not clamped; a test can therefore see how
    // late an employee went back to work.
    static double SecondsOfRest(const EmployeeController& employee) {
        return (employee.CooldownResetDate() - NTimeManager::CurrentTime()).TotalSeconds();
    }
    // Asks the collider itself, so it also answers for an employee in a room that is not on
    // screen.
    static bool TakesTaps(const EmployeeController& employee) { return employee.InteractionCollider()->Enabled(); }
    /// Also where the camera does not look.
    static bool TimerShows(const EmployeeController& employee) {
        return employee.Owner().Find("Alert/Body/Timer")->ActiveInHierarchy();
    }
    /// The rest that follows a visit to the kitchen, during which the waitress has work.
    static void TireTheChef() { FindObjectOfType<ChefController>()->SetChefCooldown(); }
    // Marks the right side room as open before tapping its arrow. The arrow back becomes tappable
    // once the move is over, which is what the wait relies on.
    void GoToTheStaffRoom() {
        game.SetVar("User:SideRoom_R1_Right", "true");
        game.Tap("RightArrow");
        game.UntilTappable("LeftArrow", 2s);
    }

    /// Follows the guests whose orders were taken, and those who have got their food.
    struct OrdersWatch {
        // Has to be called on each pass of a wait: a guest is in customersOrdering only while the
        // order counts down, and would otherwise be missed.
        void Look() {
            const IdleManager& serving = *KNGameManager::IdleManager();
            for (const Customer& guest : Customers().totalCustomersInScene) {
                // The list can hold empty entries, which must be skipped before the guest is used.
                if (!guest) continue;
                if (std::ranges::find(serving.customersOrdering, guest->IdleBehaviour()) !=
                    serving.customersOrdering.end()) {
                    Note(taken, guest);
                }
                if (guest->State() == CustomerState::Eating) Note(fed, guest);
            }
        }
        // True as well while no order has been taken, so a test must also check how many there
        // were. Note keeps each guest once, so the count is 0 or 1.
        bool AllTakenAreFed() const {
            return std::ranges::all_of(taken,
                                       [&](const Customer& guest) { return std::ranges::count(fed, guest) == 1; });
        }
        // Adds a guest at the first sighting only; without this, a guest seen on many frames would
        // be counted as many.
        static void Note(std::vector<Customer>& guests, const Customer& guest) {
            if (std::ranges::find(guests, guest) == guests.end()) guests.push_back(guest);
        }
        std::vector<Customer> taken;
        std::vector<Customer> fed;
    };

    /// Counts the uses of a shift as they come; the last one sets the count back to 0 at once.
    struct UseCounter {
        void Look(const EmployeeController& employee) {
            const int now = employee.EffectCurrentUses();
            // While the number grows, the difference is added. A drop means the last use has reset
            // it: from 5 to 0 adds 1, making 6. Two uses between calls around that reset would
            // count as one, so it is called on each pass.
            uses += now >= last ? now - last : 1;
            last = now;
        }
        int uses = 0;
        int last = 0;
    };
};

}  // namespace

TEST(EmployeeRules, ARestStoredTooFarAheadIsCutToOneCooldownFromNow) {
    // A fixed moment passed in as the present, so the results do not depend on the clock.
    const DateTime now = DateTime(2025, 6, 11, 12, 0, 0);
    const struct {
        double storedSecondsAhead;
        double expectedSecondsAhead;
    } cases[] = {{600, 120}, {60, 60}, {120, 120}, {-30, -30}};
    // A rest of 600 s is cut to 120 s; one of 60 s, or of exactly 120 s, is left alone; one that
    // ended 30 s ago stays in the past and is not started again.
    for (const auto& [stored, expected] : cases) {
        const DateTime end = RebasedCooldownEnd(now + TimeSpan::FromSeconds(stored), now, 120);
        EXPECT_DOUBLE_EQ((end - now).TotalSeconds(), expected) << stored;
    }
}

TEST(EmployeeRules, TheTasterFindsCoinsOnARollUpToHerChance) {
    // A roll runs from 0 to 99, so a chance of 0 still finds coins once in a hundred, and 99 always does.
    EXPECT_TRUE(TasterFindsCoins(0, 0));
    EXPECT_FALSE(TasterFindsCoins(1, 0));
    // The roll is compared with "at most": 70 against a chance of 70 finds coins, 71 does not.
    EXPECT_TRUE(TasterFindsCoins(70, 70));
    EXPECT_FALSE(TasterFindsCoins(71, 70));
    EXPECT_TRUE(TasterFindsCoins(99, 99));
    EXPECT_EQ(TasterCoinParticles(3), 3);
    // The particles follow the amount while it is small, but 25 coins show only 10.
    EXPECT_EQ(TasterCoinParticles(25), 10);
}

TEST_F(EmployeePlay, ALockedEmployeeStaysOutOfSightAndTakesNoTaps) {
    OpenWithStaff({});
    const auto& pippa = Employee<WaitressEmployeeController>();
    // The controller exists although she has not joined; level 0 is what keeps her hidden and
    // idle.
    EXPECT_EQ(pippa.FriendshipLevel(), 0);
    EXPECT_FALSE(TakesTaps(pippa));
    EXPECT_FALSE(game.Sees("1102_Employee_Waitress_Flowchart(Clone)"));
    EXPECT_FALSE(pippa.EffectIsActive());
}

TEST_F(EmployeePlay, TheWaitressTakesSixOrdersThenRestsTwoMinutesAcrossARelaunch) {
    OpenWithStaff({"Waitress"}, true);
    // A pointer and not a reference, because the relaunch further down builds a new controller and
    // this has to be pointed at it.
    const auto* pippa = &Employee<WaitressEmployeeController>();
    EXPECT_TRUE(pippa->EffectIsActive());
    EXPECT_FALSE(TakesTaps(*pippa));
    const Vec2 workplace = pippa->Owner().Position();
    EXPECT_EQ(workplace, pippa->ActivePos());

    UseCounter counter;
    OrdersWatch orders;
    game.Until(
        [&] {
            counter.Look(*pippa);
            orders.Look();
            // Keeps her supplied with one guest at a time: another is brought only when a seat is
            // free, which -1 denies, and nobody is still waiting for one.
            if (SeatList().GetAvailableSeatPathIdx() != -1 && Customers().CustomersWaiting() == 0) Bring();
            // Evaluated after both watchers have looked, so the frame on which the shift ends is
            // still counted.
            return !pippa->EffectIsActive();
        },
        240s);
    EXPECT_EQ(counter.uses, 6);
    // The wait stops on the frame the rest begins, so nearly all of the 120 s must be left.
    EXPECT_NEAR(SecondsOfRest(*pippa), kRestSeconds, 0.1);
    // Every order she took is served in the dining room once its countdown is up, and nobody tapped a balloon.
    game.Until(
        [&] {
            orders.Look();
            return orders.AllTakenAreFed();
        },
        KNGameManager::IdleManager()->OrderWaitSeconds() + 0.5);
    // Compared with the number of uses as well, since AllTakenAreFed would also hold with fewer
    // orders or none.
    EXPECT_EQ(orders.taken.size(), 6u);
    EXPECT_EQ(orders.fed.size(), 6u);

    game.Wait(1.6s);
    EXPECT_EQ(pippa->Owner().Position(), pippa->RestPos());
    EXPECT_TRUE(TimerShows(*pippa));
    EXPECT_TRUE(TakesTaps(*pippa));

    // Thirty seconds into her rest.
    game.Wait(SecondsOfRest(*pippa) - (kRestSeconds - 30));
    game.Relaunch();
    UntilInGame();
    game.Step();
    // The controller found before the relaunch belonged to the previous run.
    pippa = &Employee<WaitressEmployeeController>();
    EXPECT_FALSE(pippa->EffectIsActive());
    EXPECT_EQ(pippa->Owner().Position(), pippa->RestPos());
    // The splash of the relaunch takes a few seconds of its own.
    EXPECT_LE(SecondsOfRest(*pippa), kRestSeconds - 30);
    // The rest goes on through the relaunch: at most 90 s are left, and up to ten seconds are
    // allowed for the start.
    EXPECT_GT(SecondsOfRest(*pippa), kRestSeconds - 40);
    EXPECT_TRUE(TimerShows(*pippa));

    // The 90 s that may remain, with two to spare.
    game.Until([&] { return pippa->EffectIsActive(); }, 92s);
    // She may notice the end of her rest about a second late, but not later.
    EXPECT_GE(SecondsOfRest(*pippa), -1.1);
    game.Wait(1.6s);
    EXPECT_EQ(pippa->Owner().Position(), pippa->ActivePos());
    EXPECT_FALSE(TimerShows(*pippa));
}

TEST_F(EmployeePlay, AnEmployeeQueuedAgainAfterJoiningGivesItsPlaceToTheNextInTheQueue) {
    // The waitress joined, and the staff table was wrecked and repaired since: she stands in the queue before the
    // manager.
    OpenWithStaff({"Waitress"});
    // The number 2 is the waitress and 3 the manager; they are served in the order of the list.
    game.SetVar("Unlocks:SavedCharacters",
                R"([{"character":0,"scene":0},{"character":2,"scene":0},{"character":3,"scene":0}])");
    // A single call has to do both: drop the waitress, who has already joined, and go on to the
    // manager behind her.
    KNGameManager::Unlocks()->charactersToUnlock()->UnlockSavedCharacter();
    auto& manager = Employee<ManagerEmployeeController>();
    game.Until([&] { return TakesTaps(manager); }, 8s);
    // Her entry is gone, but the manager's stays: being called in does not yet take him off the
    // queue, and his friendship is still 0 below.
    EXPECT_EQ(game.Var("Unlocks:SavedCharacters"), R"([{"character":0,"scene":0},{"character":3,"scene":0}])");
    EXPECT_TRUE(manager.Owner().Find("Alert/Body/Dots")->ActiveInHierarchy()) << "the manager comes to be introduced";
    EXPECT_EQ(manager.FriendshipLevel(), 0);
    EXPECT_EQ(Employee<WaitressEmployeeController>().FriendshipLevel(), 1) << "no second introduction for her";
}

TEST_F(EmployeePlay, RepairingTheStaffTableBringsInTheWaitressWhoJoinsAfterHerIntroduction) {
    OpenWithStaff({}, true);
    game.SetVar("Currency:Currency_0_coins", "300");
    GoToTheStaffRoom();
    ToggleDecorationMode();
    game.Tap("BrokenStaffTable(Clone)");
    // State 0 is a repaired item. The repair takes time, so the saved record is watched.
    game.Until([&] { return game.Var("BrokenItems:R1_EmployeePlaces_1").starts_with(R"({"state":0)"); }, 7s);
    // The repair puts her in the queue; leaving the side room is what has the queue looked at.
    EXPECT_THAT(game.Var("Unlocks:SavedCharacters"), testing::HasSubstr(R"({"character":2,"scene":0})"));
    ToggleDecorationMode();
    game.Tap("LeftArrow");
    game.UntilTappable("RightArrow", 2s);

    // Back in the dining room, the story service hands her the first story of the queue, and she walks in.
    auto& pippa = Employee<WaitressEmployeeController>();
    StoryUnlocks& stories = *KNGameManager::Unlocks()->Stories();
    EXPECT_EQ(stories.TotalEmployees().size(), 5u);
    EXPECT_TRUE(stories.UnlockedEmployees().empty());
    // Fatal, because without a story she would never walk in and the waits below would only time
    // out.
    ASSERT_TRUE(pippa.HasStoryAvailable());
    game.Until([&] { return game.Logged("Employee Found"); }, 3s);
    EXPECT_FALSE(TakesTaps(pippa)) << "she is still on her way in";
    game.UntilTappable(kPippa, 5s);
    EXPECT_TRUE(game.Sees(fmt::format("{}/Alert/Body/Dots", kPippa)));
    game.Tap(kPippa);
    // The introduction is read to its end in two steps, first until the story panel shows and then
    // until the celebration's button does.
    ReadUntil([&] { return game.Sees("Panel/Story"); });
    // The newcomer is celebrated, and joins once the player has seen it.
    ReadUntil([&] { return game.Sees("Overlays/Unlock/Overlay/Panel/Ok"); });
    game.Tap("Overlays/Unlock/Overlay/Panel/Ok");
    // She starts work after the celebration is closed, not when the dialogue ends.
    game.Until([&] { return pippa.EffectIsActive(); }, 3s);
    EXPECT_EQ(pippa.FriendshipLevel(), 1);
    EXPECT_EQ(stories.UnlockedEmployees().size(), 1u);
    // She is on the staff list now, in her first outfit.
    EXPECT_EQ(game.Var("Employees:Employees_102_R1_Waitress"), "1");
    EXPECT_EQ(game.See(fmt::format("{}/Pose/Torso/Cloth_body", kPippa)).sprite, "characters/bodies/apron_dress");
    EXPECT_FALSE(TakesTaps(pippa));
    EXPECT_FALSE(game.Sees(fmt::format("{}/Alert", kPippa)));
    EXPECT_EQ(pippa.Owner().Position(), pippa.ActivePos());

    const Customer guest = Seat();
    UntilOrderShows(guest);
    // The chef was set to rest at the start, so this first order is hers to take.
    game.Until([&] { return pippa.EffectCurrentUses() == 1; }, 6s);

    // A story may dress her in another outfit.
    pippa.SetSkin(7);
    EXPECT_EQ(game.See(fmt::format("{}/Pose/Torso/Cloth_body", kPippa)).sprite, "characters/bodies/kimono");
}

TEST_F(EmployeePlay, AnOutfitPutOnAgainIsStillOwnedOnce) {
    OpenWithStaff({"Waitress"});
    auto& pippa = Employee<WaitressEmployeeController>();
    const auto record = [&] { return game.Var("EmployeesGameplay:R1_Waitress"); };
    // The record is written shortly after the start; changing outfits waits until it is there.
    game.Until([&] { return !record().empty(); }, 2s);
    // Her second outfit, twice; her first, which she owns from the start; the second once more.
    for (const int outfit : {7, 7, 6, 7}) pippa.SetSkin(outfit);
    // Outfit 6 is owned from the start and 7 is added once, although it was put on three times.
    // The last call decides the selected one.
    EXPECT_EQ(record(), R"({"name":"R1_Waitress","type":"Waitress","skinSelected":7,"purchasedItems":[6,7]})");
}

TEST_F(EmployeePlay, TheTerracesTablesBringTheManagerAndThenTheAssistantOneAtATime) {
    OpenWithStaff({});
    game.SetVar("Ratings:R1_Rating", "2");
    // Exactly the cost of the terrace and its two tables together; the check for 0 below relies on
    // it.
    game.SetVar("Currency:Currency_0_coins", "1380");
    game.Wait(1s);
    // The second star opens the terrace for coins; its two tables are then repaired there.
    game.Tap("LeftArrow");
    game.Until([] { return KNGameManager::MainHud()->IsRepairPopupOpen(); }, 2s);
    game.Wait(1s);
    game.Tap("Body/Purchase");
    game.UntilTappable("RightArrow", 2s);
    ASSERT_EQ(game.Var("User:SideRoom_R1_Left"), "True");
    ToggleDecorationMode();
    for (const int table : {12, 13}) {
        game.Tap(fmt::format("BrokenTable{}(Clone)", table));
        game.Wait(0.5s);
    }
    EXPECT_EQ(game.Var("Currency:Currency_0_coins"), "0");
    // Both repairs were started before either is waited for, so they run side by side.
    for (const int table : {12, 13}) {
        game.Until([&] { return game.Var(fmt::format("BrokenItems:R1_Table_{}", table)).starts_with(R"({"state":0)"); },
                   40s);
    }
    ToggleDecorationMode();
    game.Tap("RightArrow");
    game.UntilTappable("LeftArrow", 2s);

    // Takes a newcomer from walking in to working: waits until she or he can be tapped, checks the
    // bubble, reads the introduction and closes the celebration. The employee counts as met once
    // the effect is active.
    const auto meet = [&](std::string_view flowchart, const EmployeeController& employee) {
        const std::string path = fmt::format("{}(Clone)", flowchart);
        game.UntilTappable(path, 8s);
        EXPECT_TRUE(game.Sees(path + "/Alert/Body/Dots"));
        game.Tap(path);
        ReadUntil([&] { return game.Sees("Overlays/Unlock/Overlay/Panel/Ok"); });
        game.Tap("Overlays/Unlock/Overlay/Panel/Ok");
        game.Until([&] { return employee.EffectIsActive(); }, 3s);
    };
    const auto& barnaby = Employee<ManagerEmployeeController>();
    const auto& wasabi = Employee<AssistantEmployeeController>();
    meet("1103_Employee_Manager_Flowchart", barnaby);
    EXPECT_EQ(barnaby.FriendshipLevel(), 1);
    // The assistant waits her turn: she walks in after the next trip out of the dining room and back.
    game.Wait(4s);
    // Both tables are repaired and both newcomers are queued, yet four seconds in the dining room
    // bring nobody else; coming back into the room does.
    EXPECT_FALSE(TakesTaps(wasabi));
    game.Tap("LeftArrow");
    game.UntilTappable("RightArrow", 2s);
    game.Tap("RightArrow");
    game.UntilTappable("LeftArrow", 2s);
    meet("1106_Employee_Assistant_Flowchart", wasabi);
    EXPECT_EQ(wasabi.FriendshipLevel(), 1);
    EXPECT_EQ(game.Var("Employees:Employees_103_R1_Manager"), "1");
    // The number in this key is not always the one in the object's name: the assistant is 105 here
    // but 1106 on the flowchart, while the manager is 103 and 1103.
    EXPECT_EQ(game.Var("Employees:Employees_105_R1_Assistant"), "1");
}

TEST_F(EmployeePlay, TheWaitressStandsIdleWhileTheChefIsReady) {
    OpenWithStaff({"Waitress"});
    const auto& pippa = Employee<WaitressEmployeeController>();
    const Customer guest = Seat();
    UntilOrderShows(guest);
    // Long enough for her to have taken the order if she were going to; the guest is still in the
    // list of those ready to order.
    game.Wait(8s);
    EXPECT_EQ(pippa.EffectCurrentUses(), 0);
    EXPECT_EQ(KNGameManager::IdleManager()->customersReadyToOrder.size(), 1u);

    TireTheChef();
    // The waiting guest needs no new event: her next look after the chef tires picks up the order.
    game.Until([&] { return KNGameManager::IdleManager()->customersReadyToOrder.empty(); }, 1.2s);
    EXPECT_EQ(pippa.EffectCurrentUses(), 1);
}

TEST_F(EmployeePlay, AStoredRestThatEndsTooFarAheadIsCutAtTheNextStart) {
    Open();
    game.SetVar("Staff:R1_Waitress_FriendshipLevel", "1");
    const DateTime now = NTimeManager::CurrentTime();
    // Ten minutes ahead, more than a whole rest, so the start must cut it to 120 s from then.
    game.SetVar("Staff:R1_Waitress_CooldownResetDate", (now + TimeSpan::FromSeconds(600)).ToString());
    game.SetVar("Staff:R1_Assistant_FriendshipLevel", "1");
    // 60 s lies within one rest and must come through unchanged; the exact comparison at the end
    // also shows that the date survives being saved as text.
    const DateTime assistantsEnd = now + TimeSpan::FromSeconds(60);
    game.SetVar("Staff:R1_Assistant_CooldownResetDate", assistantsEnd.ToString());
    game.Relaunch();
    UntilInGame();
    game.Step();
    const auto& pippa = Employee<WaitressEmployeeController>();
    // The cut is made during the start, so a few of the 120 s may already have passed; ten are
    // allowed.
    EXPECT_GT(SecondsOfRest(pippa), kRestSeconds - 10);
    EXPECT_LE(SecondsOfRest(pippa), kRestSeconds);
    EXPECT_FALSE(pippa.EffectIsActive());
    EXPECT_EQ(Employee<AssistantEmployeeController>().CooldownResetDate(), assistantsEnd);
}

TEST_F(EmployeePlay, TheAssistantServesAnOrderAsSoonAsItIsTaken) {
    OpenWithStaff({"Assistant"});
    const auto& wasabi = Employee<AssistantEmployeeController>();
    const Customer guest = Seat();
    UntilOrderShows(guest);
    TapOrder(guest);
    // The order would count down for five seconds; she carries it out within a frame or two.
    game.Until([&] { return guest->State() == CustomerState::Eating; }, 0.2s);
    EXPECT_EQ(wasabi.EffectCurrentUses(), 1);
    // Serving takes the order off the countdown list, so it is not served a second time when the
    // countdown would end.
    EXPECT_TRUE(KNGameManager::IdleManager()->customersOrdering.empty());
}

TEST_F(EmployeePlay, TheRamenHouseHasAStaffOfItsOwn) {
    Open();
    game.SetVar("User:CurrentRestaurant", "2");
    game.SetVar("Staff:R2_Manager_FriendshipLevel", "1");
    game.Relaunch();
    UntilInGame();
    // The same clearing as in OpenWithStaff, which writes the first restaurant's variables only
    // and cannot be used here.
    KNGameManager::SessionManager()->CancelWaves();
    Customers().ResetSittingCustomers();
    game.Step();
    const auto& barnaby = Employee<ManagerEmployeeController>();
    // The leading digit follows the restaurant: 2103 here, 1103 for the same role in the first
    // one.
    EXPECT_EQ(barnaby.Owner().Name(), "2103_Employee_Manager_Flowchart(Clone)");
    EXPECT_TRUE(barnaby.EffectIsActive());
    EXPECT_FALSE(Employee<WaitressEmployeeController>().EffectIsActive());
    // Each restaurant keeps its own friendships.
    EXPECT_EQ(game.Var("Staff:R1_Manager_FriendshipLevel"), "0");
    game.Until([&] { return barnaby.EffectCurrentUses() == 1; }, 5.5s);
    EXPECT_EQ(Customers().totalCustomersInScene.size(), 1u);
}

TEST_F(EmployeePlay, TheHandymanWipesADirtyTableAndCountsOneUse) {
    OpenWithStaff({"Handyman"});
    const auto& rusty = Employee<HandymanEmployeeController>();
    const Ref<DirtyTable> dirt = FindObjectNamed("Table10(Clone)")->GetComponentInChildren<DirtyTable>();
    const auto table = dirt->GetComponent<TableBehaviourAfterLeaving>();
    const SeatRef seat = dirt->GetComponent<TableAvailability>()->ConfiguredPaths().front();
    // Makes the table dirty without a guest: the first call says what is to be left behind, the
    // second applies it as if the table had just emptied, so they go in this order.
    table->SetInitialTableEffect(CustomerEffect::Dirty);
    table->SetEffectAfterTableIsEmpty();
    // Makes sure the seat is really closed by the dirt; otherwise the wait for it to be offered
    // again would prove nothing.
    ASSERT_FALSE(seat->IsOffered());
    EmployeeEffects& effects = *KNGameManager::IdleManager()->EmployeeEffects();
    EXPECT_EQ(effects.dirtyTables.size(), 1u);

    // He looks every eight seconds, and wipes once every 0.8 s.
    game.Until([&] { return rusty.IsCleaning(); }, 9s);
    // The table leaves the list when he starts on it, not when he is done, and its collider is off
    // so that it takes no taps meanwhile.
    EXPECT_TRUE(effects.dirtyTables.empty());
    EXPECT_FALSE(dirt->EffectCol()->Enabled());
    // The use is counted at the start of the cleaning, while the seat is still closed.
    EXPECT_EQ(rusty.EffectCurrentUses(), 1);
    game.Until([&] { return seat->IsOffered(); }, 6s);
    EXPECT_FALSE(rusty.IsCleaning());
}

TEST_F(EmployeePlay, TheManagerBringsACustomerWithinThePromoteCap) {
    OpenWithStaff({"Manager"});
    const auto& barnaby = Employee<ManagerEmployeeController>();
    const Promote& promote = *KNGameManager::MainHud()->Promote();
    // Noted beforehand, as only the increase matters.
    const int called = promote.CustomersCalled();
    // Together with the wait below this places his first call between 4.5 and 5.5 s after the
    // shift begins.
    game.Wait(4.5s);
    EXPECT_TRUE(Customers().totalCustomersInScene.empty());
    game.Until([&] { return barnaby.EffectCurrentUses() == 1; }, 1s);
    // The guest he brings is counted with those the promote button calls, which is how he stays
    // within its cap.
    EXPECT_EQ(promote.CustomersCalled(), called + 1);
    EXPECT_EQ(Customers().totalCustomersInScene.size(), 1u);
}

TEST_F(EmployeePlay, TheTasterSweepsEveryScrapAndPaysInFives) {
    OpenWithStaff({"Taster"});
    const auto& zozizi = Employee<TasterEmployeeController>();
    // Starting from nothing, the balance at the end is what her sweeping has brought.
    game.SetVar("Currency:Currency_0_coins", "0");
    const std::vector<Ref<GameObject>> spots = {RestaurantManager::Current()->Owner().Find("Scrap1"),
                                                RestaurantManager::Current()->Owner().Find("Scrap2"),
                                                RestaurantManager::Current()->Owner().Find("Scrap3")};
    // OpenWithStaff has emptied the list of spots, so three are put back before the scraps are
    // dropped.
    Mess().SetSpots(spots);
    while (Mess().IsScrapSpotAvailable()) Mess().SetScraps();
    ASSERT_EQ(Mess().ActiveScraps().size(), 3u);

    game.Until([&] { return Mess().ActiveScraps().empty(); }, 16s);
    // Guests who left the first launch may drop one more on their way out.
    EXPECT_GE(zozizi.EffectCurrentUses(), 3);
    game.Wait(3s);
    EXPECT_EQ(Coins() % 5, 0);
    // Each scrap gives 5 coins or none, as the find depends on a roll: three uses may bring 0, 5,
    // 10 or 15.
    EXPECT_LE(Coins(), 5 * zozizi.EffectCurrentUses());
}

TEST_F(EmployeePlay, TheTastersTutorialBubbleKeepsHerWorkingAndTakesTaps) {
    OpenWithStaff({"Taster"});
    auto& zozizi = Employee<TasterEmployeeController>();
    zozizi.SetTutorialAlert(true);
    EXPECT_TRUE(TakesTaps(zozizi));
    EXPECT_TRUE(game.Sees("1104_Employee_Taster_Flowchart(Clone)/Alert/Body/Dots"));
    // Six uses end a shift at other times, as the waitress's test shows; the bubble keeps her
    // active through all of them.
    for (int use = 0; use < 6; ++use) zozizi.SetAfterSingleEffectUse();
    EXPECT_TRUE(zozizi.EffectIsActive());

    // Hiding the bubble lets her rest again after her next use.
    zozizi.SetTutorialAlert(false);
    EXPECT_FALSE(zozizi.IsShowingStarTutorial());
    EXPECT_FALSE(TakesTaps(zozizi));
    // The uses made under the bubble are not forgotten, so a single one more sends her to rest.
    zozizi.SetAfterSingleEffectUse();
    EXPECT_FALSE(zozizi.EffectIsActive());
    EXPECT_NEAR(SecondsOfRest(zozizi), kRestSeconds, 0.1);
    // Her side room is still shut, so she rests where she stands.
    EXPECT_EQ(zozizi.Owner().Position(), zozizi.ActivePos());
    EXPECT_TRUE(TimerShows(zozizi));
}

TEST_F(EmployeePlay, TappingARestingEmployeeChatsAndKeepsHerResting) {
    OpenWithStaff({"Waitress"});
    KNQuestManager& tasks = *KNGameManager::Quest();
    tasks.StartCustomActiveQuests({Quest::TalkWithEmployee});
    tasks.SetIsThereTasksActive(true);
    auto& pippa = Employee<WaitressEmployeeController>();
    // Puts her to rest directly, without playing through the six uses of a shift.
    pippa.SendEmployeeToSideRoom();
    GoToTheStaffRoom();
    game.UntilTappable("1102_Employee_Waitress_Flowchart(Clone)", 2s);
    game.Tap("1102_Employee_Waitress_Flowchart(Clone)");
    game.Until([&] { return game.Sees("Panel/Story"); }, 3s);
    // A chat during a rest is not one of her stories, so the friendship does not rise.
    EXPECT_EQ(pippa.FriendshipLevel(), 1);
    // The talk counts for the task of talking with the staff.
    EXPECT_EQ(tasks.GetTrackedQuest(Quest::TalkWithEmployee).allTimeProgress, 1);
    EXPECT_TRUE(TakesTaps(pippa));
    EXPECT_FALSE(pippa.EffectIsActive());
}

TEST_F(EmployeePlay, AStoryWaveGivesItsNextStoryToAnEmployeeWhoHasOneLeft) {
    OpenWithStaff({"Waitress"});
    // The staff table is mended, and the manager has told all four of his.
    game.SetVar("BrokenItems:R1_EmployeePlaces_1", R"({"state":0,"waitTime":""})");
    // Level 4 means all his stories are told, which is what rules him out below.
    game.SetVar("Staff:R1_Manager_FriendshipLevel", "4");
    game.Relaunch();
    UntilInGame();
    KNGameManager::SessionManager()->CancelWaves();
    StoryUnlocks& stories = *KNGameManager::Unlocks()->Stories();
    auto& pippa = Employee<WaitressEmployeeController>();
    auto& barnaby = Employee<ManagerEmployeeController>();
    ASSERT_TRUE(stories.IsEmployeesTableUnlocked());
    ASSERT_FALSE(barnaby.HasStoryAvailable());
    // Read after the relaunch, so only the call below can raise it.
    const int waves = KNGameManager::Instance()->StoryWavesPassed();

    // The choice is random, but the outcome is fixed here: of the two on the staff, only the
    // waitress has a story left.
    stories.UnlockRandomCharacterStory();
    EXPECT_TRUE(pippa.HasPendingStory());
    EXPECT_FALSE(barnaby.HasPendingStory());
    EXPECT_EQ(KNGameManager::Instance()->StoryWavesPassed(), waves + 1);

    // With the staff table broken, nobody gets one.
    pippa.SetHasPendingStory(false);
    game.SetVar("BrokenItems:R1_EmployeePlaces_1", "");
    stories.UnlockRandomCharacterStory();
    EXPECT_FALSE(pippa.HasPendingStory());
}
