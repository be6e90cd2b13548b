/*
 * Plays the characters of the restaurant: visitors who walk in and wait under a bubble,
 * placeholders that go when a flag is set, and the chef with his rests and the dial that shows
 * them. The fixture adds small templates, and the tests place them in an opened restaurant and
 * move the game's clock on. The chef's state lives in saved variables, so the tests read and set
 * his place in the table of rests there. Rests and the dial are both measured against
 * NTimeManager.
 */
#include "core/time/NTimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/flowchart/Block.h"
#include "engine/input/Collider.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteMask.h"
#include "play/RestaurantPlay.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/movement/CharacterAnimations.h"
#include "restaurant/ordering/IdleManager.h"
#include "staff/characters/ChefController.h"
#include "staff/characters/EmployeeTimer.h"
#include "staff/characters/SpecialCharacterController.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

// The index of the chef's next rest in his table, counted from 0 and kept in the save.
constexpr std::string_view kPosition = "Waves:R1_ChefCooldownPosition";

class CharacterPlay : public RestaurantPlay {
protected:
    CharacterPlay() {
        AddAsset("templates/Test/Visitor.json", R"({
          "extends": "Characters/Customers/Mochi",
          "components": {
            "BoxCollider": { "size": [1.4, 2.1], "offset": [0, 1] },
            "SpecialCharacterController": { "alert": "@Alert", "alertDots": "@Dots" }
          },
          "children": [{ "name": "Alert", "extends": "Restaurant/WaitAlert", "position": [0.9, 2.1] }] })");
        AddAsset("templates/Test/Placeholder.json", R"({
          "components": { "BoxCollider": {}, "EmptyCharacterController": { "destroy": true, "smVariable": "Tutorial:canTakeCoins" } } })");
        AddAsset("templates/Test/Keeper.json", R"({
          "components": { "BoxCollider": {}, "EmptyCharacterController": { "smVariable": "Tutorial:canTakeCoins" } } })");
        AddAsset("templates/Test/Unnamed.json", R"({
          "components": { "BoxCollider": {},
            "EmptyCharacterController": { "destroy": true, "smVariable": "00000000-0000-0000-0000-00000000beef" } } })");
    }

    static Ref<GameObject> Make(std::string_view path) { return Instantiate(Assets().Require<GameObject>(path)); }

    /// A visitor who has started, and so waits for someone to call it in.
    Ref<SpecialCharacterController> Visitor() {
        const Ref<GameObject> visitor = Make("Test/Visitor");
        // One step lets the new components start before they are used.
        game.Step();
        return visitor->GetComponent<SpecialCharacterController>();
    }

    // The named point must exist in the current restaurant, since the result of Find is used
    // without a check.
    static Vec2 PointOf(std::string_view name) { return RestaurantManager::Current()->Owner().Find(name)->Position(); }
    static ChefController& Chef() { return *FindObjectOfType<ChefController>(); }
    // Falls below zero once the rest is over.
    static double SecondsOfRest() { return (Chef().CooldownResetDate() - NTimeManager::CurrentTime()).TotalSeconds(); }
    bool ChefTakesTaps() const { return Chef().InteractionCollider()->Enabled(); }
};

TEST_F(CharacterPlay, AVisitorWalksInByTheEntryAndWaitsAtTheCounterUnderItsBubble) {
    OpenEmpty();
    const auto visitor = Visitor();
    GameObject& body = visitor->Owner();
    EXPECT_FALSE(visitor->InteractionCollider()->Enabled());
    visitor->SetIntro("Client_Walk", "Client_Idle", -1);

    // Every street spawn of the sushi bar is left of its door, so the visitor turns to walk right.
    EXPECT_NEAR(body.Position().y, PointOf("Spawn1").y, 0.05);
    EXPECT_TRUE(Facing::IsMirrored(body));
    EXPECT_EQ(body.GetComponent<SortingGroup>()->sortingOrder, 0);
    EXPECT_TRUE(body.GetComponent<Animator>()->IsInState("Client_Walk", 0));
    // The walk has two legs: 1.5 seconds bring the visitor to the door, and 1.1 more bring it to
    // its place one unit below the Wait point. Taps are accepted only after the second.
    game.Wait(1.5);
    EXPECT_NEAR(glm::distance(body.Position(), PointOf("Entry")), 0, 0.1);
    EXPECT_FALSE(game.Sees("Visitor(Clone)/Alert"));
    EXPECT_FALSE(visitor->InteractionCollider()->Enabled());

    game.Wait(1.1);
    EXPECT_NEAR(glm::distance(body.Position(), PointOf("Wait") + Vec2{0, -1}), 0, 1e-3);
    EXPECT_TRUE(body.GetComponent<Animator>()->IsInState("Client_Idle", 0));
    EXPECT_EQ(body.GetComponent<SortingGroup>()->sortingOrder, 1);
    EXPECT_TRUE(game.Sees("Alert/Body/Dots/Dot2"));
    game.UntilTappable("Visitor(Clone)", 1s);

    // It has no dialogue of its own, but the tap answers the bubble.
    game.Tap("Visitor(Clone)");
    EXPECT_TRUE(game.Logged("Tapped Visitor(Clone)"));

    // A tap put off until after a block that just started still finds no dialogue, and leaves the back key free.
    *Block::lastBlockExcecution = Time::DeviceNow() - TimeSpan::FromSeconds(0.2);
    game.Tap("Visitor(Clone)");
    // The block was set to have started 0.2 seconds ago, so the tap is put off, and 0.3 seconds
    // are enough for it to be carried out.
    game.Wait(0.3);
    EXPECT_TRUE(game.Logged("Character Flowchart NULL"));
    EXPECT_TRUE(*PopupNavigationController::AllowBackButton);
    EXPECT_TRUE(game.Sees("Visitor(Clone)/Alert"));
    // The answered bubble stays, but its waiting dots go.
    EXPECT_FALSE(game.Sees("Alert/Body/Dots"));
}

TEST_F(CharacterPlay, AVisitorFromRightOfTheDoorKeepsItsFacing) {
    OpenEmpty();
    const Vec2 entry = PointOf("Entry");
    // The visitor may come from any of the three spawns, so all are moved to the right of the
    // door. It then walks left, the way it faces without mirroring.
    for (const std::string_view spawn : {"Spawn1", "Spawn2", "Spawn3"}) {
        RestaurantManager::Current()->Owner().Find(spawn)->SetPosition(entry + Vec2{2, 2});
    }
    const auto visitor = Visitor();
    visitor->SetIntro("Client_Walk", "Client_Idle", -1);
    EXPECT_FALSE(Facing::IsMirrored(visitor->Owner()));
}

TEST_F(CharacterPlay, APressDipsTheBubbleOnlyWhileItShows) {
    OpenEmpty();
    const auto visitor = Visitor();
    Animator& bubble = *visitor->Owner().Find("Alert")->GetComponent<Animator>();
    const PointerEvent press;

    // Before the bubble shows, a press is still felt, but nothing dips.
    visitor->OnPointerDown(press);
    EXPECT_TRUE(visitor->IsTouched());
    visitor->OnPointerUp(press);
    EXPECT_FALSE(visitor->IsTouched());

    // Puts the visitor straight into waiting, without the walk, so the bubble shows.
    visitor->SetEntryWait("Client_Idle");
    game.Step();
    visitor->OnPointerDown(press);
    // A second press without a release between them must not need a second release: the single one
    // below ends both the dip and the touch.
    visitor->OnPointerDown(press);
    EXPECT_TRUE(bubble.GetBool("Pressed"));
    game.Wait(0.2);
    EXPECT_TRUE(bubble.IsInState("Pressed", 0));
    visitor->OnPointerUp(press);
    EXPECT_FALSE(bubble.GetBool("Pressed"));
    EXPECT_FALSE(visitor->IsTouched());
}

TEST_F(CharacterPlay, APlaceholderLeavesOnceItsFlagIsSet) {
    OpenEmpty();
    struct Case {
        std::string_view flag;
        std::string_view path;
        bool stays;
    };
    // The same flag removes the placeholder but not the keeper, which lacks the destroy setting.
    // The last one names a variable that does not exist and is removed although the flag is false.
    for (const Case& c : {Case{"false", "Test/Placeholder", true}, Case{"true", "Test/Placeholder", false},
                          Case{"true", "Test/Keeper", true}, Case{"false", "Test/Unnamed", false}}) {
        SCOPED_TRACE(fmt::format("{} with the flag {}", c.path, c.flag));
        // Set before the object is made, because the flag is looked at when the component starts
        // in the step below.
        game.SetVar("Tutorial:canTakeCoins", c.flag);
        const Ref<GameObject> placeholder = Make(c.path);
        game.Step();
        // The reference turns false once its object is destroyed.
        EXPECT_EQ(static_cast<bool>(placeholder), c.stays);
        if (placeholder) placeholder->Destroy();
    }
    // The GUID that no variable has is reported by the save store.
    game.TakeFaults();
}

TEST_F(CharacterPlay, EachRestIsLongerUntilTheLastRepeats) {
    OpenEmpty();
    // Each call counts the rest from now and does not add to the one still running. The position
    // goes 1, 2, 3, 4 and then stays at 4, the last index, so 30 comes twice.
    for (const int seconds : {8, 12, 16, 20, 30, 30}) {
        Chef().SetChefCooldown();
        EXPECT_NEAR(SecondsOfRest(), seconds, 0.01);
        EXPECT_FALSE(Chef().CanCook());
    }
    EXPECT_EQ(game.Var(kPosition), "4");

    // A table shortened since the position was stored.
    game.SetVar(kPosition, "9");
    Chef().SetChefCooldown();
    EXPECT_NEAR(SecondsOfRest(), 30, 0.01);
    EXPECT_EQ(game.Var(kPosition), "4");
}

TEST_F(CharacterPlay, AChefWithNoRestsToReadRestsNotAtAll) {
    AddAsset("templates/Test/TirelessChef.json", R"({
      "extends": "Characters/Staff/Chef",
      "components": {
        "BoxCollider": { "size": [1.8, 2.2], "offset": [0, 2.3] },
        "ChefController": { "alert": "@Alert", "bubble": "@Ready", "timer": "@Timer", "key": "Chef_Resting",
                            "cooldownTimes": [],
                            "currentCooldownPos": "Waves:R1_ChefCooldownPosition",
                            "cooldownResetDate": "Waves:R1_ChefCooldownResetDate" }
      },
      "children": [{ "name": "Alert", "extends": "Restaurant/ChefAlert" }] })");
    OpenEmpty();
    // A position left over from a longer table has to fall back to 0, as an empty table has no
    // valid index.
    game.SetVar(kPosition, "3");
    // Held by its own reference, because the restaurant has a chef too and Chef() might find that
    // one.
    ChefController& chef = *Make("Test/TirelessChef")->GetComponent<ChefController>();
    game.Step();
    chef.SetChefCooldown();
    EXPECT_LE(chef.CooldownResetDate(), NTimeManager::CurrentTime());
    EXPECT_EQ(game.Var(kPosition), "0");
    // The chef notices the end of a rest within about a second, not at once, so the check waits a
    // little longer than that.
    game.Wait(1.1);
    EXPECT_TRUE(chef.CanCook());
}

TEST_F(CharacterPlay, TheAdRewardEndsTheRestWithinASecondAndKeepsThePosition) {
    OpenEmpty();
    Chef().SetChefCooldown();
    Chef().SetChefCooldown();
    Chef().ResetChefTimer();
    game.Until([] { return Chef().CanCook(); }, 1s);
    // Two rests moved the position to 2 and the reward leaves it there, so the next rest would be
    // 16 seconds and not 8 again.
    EXPECT_EQ(game.Var(kPosition), "2");
    EXPECT_TRUE(KNGameManager::IdleManager()->ChefCooldownPassed());
}

TEST_F(CharacterPlay, TheChefTakesTapsWhenSomeoneWaitsAndTellsWhyHeRests) {
    OpenEmpty();
    EXPECT_FALSE(ChefTakesTaps());
    Seat("salmon_nigiri");
    game.Until([&] { return ChefTakesTaps(); }, 2s);
    EXPECT_TRUE(game.Sees("Alert/Body/Ready"));

    // This first rest lasts 8 seconds. The tap during it brings up the explanation instead of the
    // kitchen.
    Chef().SetChefCooldown();
    game.Tap("Chef(Clone)");
    game.Wait(0.5);
    EXPECT_TRUE(game.SeesText("catching his breath"));
    EXPECT_FALSE(InKitchen());
    game.Wait(3);
    EXPECT_FALSE(game.SeesText("catching his breath"));

    // About 4.5 of the 8 seconds are left after the waits above, so ten are ample. The customer
    // seated earlier is still waiting, and the same tap now opens the kitchen.
    game.Until([] { return Chef().CanCook(); }, 10s);
    game.Tap("Chef(Clone)");
    game.Until([] { return InKitchen(); }, 2s);
}

TEST_F(CharacterPlay, TheDialKeepsItsFillUntilToldToStartAgain) {
    OpenEmpty();
    // The dial sits inside the alert, so both have to be active for the timer to run.
    Chef().Owner().Find("Alert")->SetActive(true);
    GameObject& dial = *Chef().Owner().Find("Alert/Body/Timer");
    dial.SetActive(true);
    EmployeeTimer& timer = *dial.GetComponent<EmployeeTimer>();
    const SpriteMask& fill = *dial.GetComponentInChildren<SpriteMask>();
    const auto in = [](double seconds) { return NTimeManager::CurrentTime() + TimeSpan::FromSeconds(seconds); };

    timer.SetTimer(in(10));
    game.Wait(5);
    EXPECT_NEAR(fill.alphaCutoff, 0.5, 0.02);
    // A new end time alone does not start the dial again. After 10.5 seconds the fill for the
    // first 10 is complete, where a fresh start over 100 seconds would show about 0.06.
    timer.SetTimer(in(100));
    game.Wait(5.5);
    EXPECT_EQ(fill.alphaCutoff, 1);

    // After being told to restart, the dial takes the new span: one of four seconds gives 0.25.
    timer.SetTimerToRestart();
    timer.SetTimer(in(4));
    game.Wait(1);
    EXPECT_NEAR(fill.alphaCutoff, 0.25, 0.02);
    timer.SetTimerToRestart();
    // An end that has already passed leaves no span to divide by, and the dial shows full at once.
    timer.SetTimer(in(-1));
    game.Step();
    EXPECT_EQ(fill.alphaCutoff, 1);
}

}  // namespace
