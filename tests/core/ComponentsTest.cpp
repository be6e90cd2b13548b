/*
 * Drives small scene components through a running engine and reads the outcome back from their
 * objects. Events are sent from assets, a move is run as a routine, and a pooler is filled,
 * emptied and refilled. The component and event types declared here are mostly recorders: they
 * keep what the framework handed them so that a test can compare it. Types named in a JSON asset
 * or scene are put in the registry before that JSON is loaded.
 */
#include "core/CoreTest.h"
#include "core/events/EventsList.h"
#include "core/events/GameEvent.h"
#include "core/pooling/BasicObjectMovement.h"
#include "core/pooling/GOPooler.h"
#include "engine/scene/RectTransform.h"

namespace {

using testing::ElementsAre;
using ComponentsTest = CoreTest;

TEST_F(ComponentsTest, AGameEventCallsLastToFirstEvenAsListenersLeave) {
    WriteAsset("tables/Bell.json", R"({"type": "GameEvent"})");
    LoadScene(R"([
        {"name": "A", "components": {"GameEventListener": {"Event": "Bell"}}},
        {"name": "B", "components": {"GameEventListener": {"Event": "Bell", "Response": {"call": "@.SetActive", "arg": false}}}},
        {"name": "C", "components": {"GameEventListener": {"Event": "Bell"}, "EventsList": {"events": ["Bell.Send"]}}}])");
    std::string heard;
    // Each listener adds its owner's name, so the text records both who was called and in which
    // order.
    for (const auto& listener : FindObjectsOfType<GameEventListener>()) {
        listener->response.Add([&heard, listener] { heard += listener->Owner().Name(); });
    }
    // The list holds one entry, so -1 and 1 fall outside it and must do nothing. Index 0 alone
    // sends the event, which is why three calls leave just one "CBA".
    for (const int index : {-1, 0, 1}) FindObjectOfType<EventsList>()->InvokeEvent(index);
    EXPECT_EQ(heard, "CBA");
    // B's own response switched it off during the first send. Switching it on again registers it
    // last, so calling from last to first now gives B, C, A.
    At("B")->SetActive(true);
    Assets().Load<GameEvent>("Bell")->Send();
    EXPECT_EQ(heard, "CBABCA");
}

struct TipListener : CustomGameEventListener<int> {
    Ref<CustomGameEvent<int>> CustomEvent() const override { return Assets().Load<CustomGameEvent<int>>("Tips"); }
    const WiredEvent<int>& CustomResponse() const override { return response; }

    WiredEvent<int> response;
};

struct TipEvent : CustomGameEvent<int> {};

TEST_F(ComponentsTest, ACustomEventCarriesItsValueToShownListeners) {
    registry.Add<TipEvent>();
    WriteAsset("tables/Tips.json", R"({"type": "TipEvent"})");
    const Ref<TipListener> listener = Spawn<TipListener>();
    std::vector<int> tips;
    listener->response.Add([&](int tip) { tips.push_back(tip); });
    listener->CustomEvent()->Send(3);
    // A disabled listener is skipped, so the 4 sent next must not reach the list.
    listener->SetEnabled(false);
    listener->CustomEvent()->Send(4);
    EXPECT_THAT(tips, ElementsAre(3));
}

TEST_F(ComponentsTest, PlacementAndTapAreaAreSetAtCreation) {
    LoadScene(R"([{"name": "Button", "rect": [100, 40], "components": {"ButtonResizer": {"scaleMutiplier": 2},
        "ChangeTransformDependingScreenOrientation": {"scaleLandscape": 3, "positionLandscape": [5, 6]}}}])");
    // The tap area is a child sized by the multiplier: 100 x 40 times 2 gives 200 x 80, while the
    // button's own rect is left out of the check.
    EXPECT_EQ(At("Button/ResizedButton")->Rectangle()->Size(), Vec2(200, 80));
    EXPECT_EQ(At("Button")->LocalScale(), Vec2(3, 3));
    EXPECT_EQ(At("Button")->LocalPosition(), Vec2(5, 6));
}

TEST_F(ComponentsTest, AMoveEndsExactlyOnItsTarget) {
    const Ref<BasicObjectMovement> mover = Spawn<BasicObjectMovement>();
    int arrivals = 0;
    mover->StartRoutine(mover->MoveObject(&mover->Owner(), {10, 0}, 1, [&] { ++arrivals; }));
    Wait(0.5);
    EXPECT_TRUE(mover->IsMoving());
    // Half of a one-second move over 10 units is 5; the tolerance leaves room for uneven frame
    // steps.
    EXPECT_NEAR(mover->Owner().Position().x, 5, 0.4);
    Wait(0.6);
    // Compared exactly, because the last step has to land on the target itself and not on a sum of
    // small steps.
    EXPECT_EQ(mover->Owner().Position(), Vec2(10, 0));
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(mover->IsMoving());
}

struct Coin : Component, IPooledGO {
    // Keeps the position seen at the moment of the call, which shows that the pooler places an
    // object before telling it that it was spawned.
    void OnObjectSpawned() override { spawnedAt = Owner().Position(); }

    Vec2 spawnedAt{0, 0};
};

struct PoolerTest : CoreTest {
    PoolerTest() {
        registry.Add<Coin>();
        WriteAsset("templates/Coin.json", R"({"components": {"Coin": {}}})");
        LoadScene(R"([{"name": "Pooler", "components": {"GOPooler": {"pools": [
            {"tag": "coins", "templates": ["Coin"], "size": 1},
            {"tag": "basicCustomers", "templates": ["Coin"], "size": 3}]}}}])");
        pooler = GOPooler::Instance();
        // Added after the scene is loaded and still in time for the first fill, which happens in a
        // later frame.
        pooler->OnPoolerSet.Add([this] { ++fills; });
    }
    Ref<GameObject> Take() { return pooler->SpawnFromPool("coins", {2, 3}); }
    // Inactive objects are included because coins waiting in a pool are switched off. Both pools
    // use the same template, so this counts them together.
    static std::size_t Instances() { return FindObjectsOfType<Coin>(Include::Inactive).size(); }

    Ref<GOPooler> pooler;
    int fills = 0;
};

TEST_F(PoolerTest, GrowsOnDemandAndNeverHandsOneObjectToTwoUsers) {
    Frames();
    const Ref<GameObject> coin = Take();
    EXPECT_EQ(coin->GetComponent<Coin>()->spawnedAt, Vec2(2, 3));
    pooler->ReturnToPool("coins", coin);
    // The second return must be ignored. If the coin were queued twice, the next two takes would
    // both receive it.
    pooler->ReturnToPool("coins", coin);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(Take().Get(), coin.Get());
    // The pool of one is now empty, so this take creates a second coin and the recorded size rises
    // from 1 to 2.
    EXPECT_NE(Take().Get(), coin.Get());
    EXPECT_EQ(pooler->pools[0].size, 2);

    pooler->ReturnToPool("coins", coin);
    // The pool still holds a reference to the coin when it dies, and the next take has to skip it.
    coin->Destroy();
    EXPECT_TRUE(Take()) << "a destroyed object is passed over";
}

TEST_F(PoolerTest, RefillsSmallAfterClearing) {
    pooler->GrowPool("coins", 4);
    Frames();
    EXPECT_EQ(fills, 1);
    // The coins pool has 1 + 4 objects and the other pool 3, which makes 8.
    EXPECT_EQ(Instances(), 8u);
    pooler->poolerSet = false;
    pooler->ClearPoolTemplates("basicCustomers");
    pooler->ClearPools();
    pooler->SetPooler();
    EXPECT_EQ(fills, 2);
    // With its templates cleared, the second pool adds nothing to the refill, so both objects
    // belong to the coins pool, down from 5.
    EXPECT_EQ(Instances(), 2u);

    EXPECT_FALSE(pooler->SpawnFromPool("basicCustomers", {0, 0}));
    EXPECT_FALSE(pooler->SpawnFromPool("gulls", {0, 0}));
    // A pool without templates and an unknown tag both give an empty reference and report one
    // fault apiece.
    EXPECT_EQ(TakeFaults().size(), 2u);
}

}  // namespace
