/*
 * Records each hook that a component receives as a line such as "A.Start" and compares the record
 * with the expected order. A test can also plant a reaction on such a line, which makes an object
 * destroy or hide itself, or throw, in the middle of that hook. Most tests load the same small
 * family, run frames and take the record, which empties it for the next step. Scene loading,
 * copying, shutdown and rectangle layout are checked on the same fixture.
 */
#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

PerApp<std::vector<std::string>> trace;
/// Run by the component whose line this is, such as "A.Tick".
PerApp<std::map<std::string, std::function<void(GameObject&)>>> reactions;

class Witness : public Component {
public:
    static void Describe(Schema<Witness>& s) {
        s.Field("friend", &Witness::companion);
        s.Field("count", &Witness::count);
    }

    void OnCreate() override { Note("Create"); }
    void OnShown() override { Note("Shown"); }
    void OnStart() override { Note("Start"); }
    void OnHidden() override { Note("Hidden"); }
    void OnDestroyed() override { Note("Destroyed"); }
    void OnAppQuit() override { Note("Quit"); }

    void Note(std::string_view hook) {
        // The line is copied, since a reaction can add to the trace and move its strings. The
        // reaction is taken out of the map before it runs, so it acts once and a nested hook
        // cannot start it again.
        const std::string line = trace->emplace_back(fmt::format("{}.{}", Owner().Name(), hook));
        if (auto reaction = reactions->extract(line)) reaction.mapped()(Owner());
    }

    Ref<Witness> companion;
    int count = 0;
    // Left out of Describe, so a copy starts with 0 here whatever the original holds.
    int runningState = 0;
};

class Ticker : public Witness {
    void Tick() override { Note("Tick"); }
    void LateTick() override { Note("Late"); }
};

class LifeCycle : public EngineTest {
protected:
    LifeCycle() { registry.Add<Witness, Ticker>(); }

    static std::vector<std::string> Take() { return std::exchange(*trace, {}); }

    void LoadFamily() {
        // A refers to its own child B, and B to Out, which is outside the tree. Out is inactive
        // and gets no hook until it is first shown.
        LoadScene(R"([{"name": "A", "components": {"Ticker": {"friend": "@B"}},
                       "children": [{"name": "B", "components": {"Ticker": {"friend": "@Out"}}}]},
                      {"name": "Out", "active": false, "components": {"Witness": {}}}])");
    }
};

}  // namespace

TEST_F(LifeCycle, ASceneIsCreatedWholeBeforeAnyOfItStarts) {
    LoadFamily();
    Frames();
    EXPECT_THAT(Take(), ElementsAre("A.Create", "A.Shown", "B.Create", "B.Shown", "A.Start", "B.Start", "A.Tick",
                                    "B.Tick", "A.Late", "B.Late"));
    EXPECT_EQ(FindObjectsOfType<Witness>().size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Witness>(Include::Inactive).size(), 3u);
}

TEST_F(LifeCycle, ShownAndHiddenFollowParentsAndEnabling) {
    LoadFamily();
    Frames();
    Take();
    At("A/B")->GetComponent<Witness>()->SetEnabled(false);
    At("A")->SetActive(false);
    Frames();
    At("A")->SetActive(true);
    At("Out")->SetActive(true);
    Frames();
    At("Out")->SetParent(At("A"));
    // B adds no second Hidden when its parent is hidden, and no Shown later, because it is still
    // disabled. Out gets its Create only at its first showing. A is not started again, and moving
    // Out under a parent that is shown calls no hook.
    EXPECT_THAT(Take(), ElementsAre("B.Hidden", "A.Hidden", "A.Shown", "Out.Create", "Out.Shown", "Out.Start", "A.Tick",
                                    "A.Late"));
}

TEST_F(LifeCycle, AnObjectMayDestroyOrHideItselfInAnyHook) {
    LoadFamily();
    Frames();
    const Ref<GameObject> original = At("A");
    // Copies of an inactive object are inactive too, so no hook runs before the reaction is in
    // place.
    original->SetActive(false);
    for (const std::string hook : {"Create", "Shown", "Start", "Tick", "Late", "Hidden", "Destroyed"}) {
        for (const bool destroy : {true, false}) {
            SCOPED_TRACE(hook);
            const Ref<GameObject> copy = Instantiate(original);
            Take();
            (*reactions)["A(Clone)." + hook] = [=](GameObject& self) {
                destroy ? self.Destroy() : self.SetActive(false);
            };
            copy->SetActive(true);
            Frames(2);
            Destroy(copy);
            Frames();
            EXPECT_FALSE(copy);
            // An empty map proves that the hook under test was reached and its reaction ran.
            EXPECT_THAT(*reactions, IsEmpty());
            // However the object ends, each Shown is paired with one Hidden. The child may never
            // have been created, so its counts are only compared with each other.
            EXPECT_EQ(std::ranges::count(*trace, "A(Clone).Shown"), std::ranges::count(*trace, "A(Clone).Hidden"));
            EXPECT_EQ(std::ranges::count(*trace, "A(Clone).Destroyed"), 1);
            EXPECT_EQ(std::ranges::count(*trace, "B.Create"), std::ranges::count(*trace, "B.Destroyed"));
        }
    }
}

TEST_F(LifeCycle, ARefTestsFalseAtOnceAndThrowsAfterTheFrame) {
    LoadFamily();
    const Ref<Witness> child = At("A/B")->GetComponent<Witness>();
    Take();
    (*reactions)["B.Hidden"] = [](GameObject& self) { self.Parent()->Destroy(); };
    At("A/B")->Destroy();
    // B's hook destroys A while B is itself being destroyed. B still gets each hook once, and its
    // Destroyed waits until after its parent's.
    EXPECT_THAT(Take(), ElementsAre("B.Hidden", "A.Hidden", "A.Destroyed", "B.Destroyed"));
    EXPECT_FALSE(child);
    EXPECT_FALSE(FindObjectOfType<Witness>());
    // The reference already tests false, but the component can be read until the frame ends.
    EXPECT_EQ(child->count, 0);

    Frames();
    GameObject::Create("TakesTheSlots")->AddComponent<Witness>();
    // A new component of the same type must not bring the old reference back to life.
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note("Late"), std::logic_error);
}

TEST_F(LifeCycle, ACopyGetsDescribedFieldsAndItsOwnInnerReferences) {
    LoadFamily();
    const Ref<Witness> original = At("A")->GetComponent<Witness>();
    original->count = original->runningState = 7;
    Take();

    const Ref<Witness> copy = Instantiate(original);
    EXPECT_THAT(Take(), ElementsAre("A(Clone).Create", "A(Clone).Shown", "B.Create", "B.Shown"));
    EXPECT_EQ(copy->count, 7);
    EXPECT_EQ(copy->runningState, 0);
    EXPECT_EQ(copy->companion->Owner().Path(), "A(Clone)/B");
    // The reference to B was turned to the copy's own B, but Out was not copied, so both trees
    // share it.
    EXPECT_EQ(copy->companion->companion, original->companion->companion);
}

TEST_F(LifeCycle, AThrowingHookIsAFaultAndTheFrameGoesOn) {
    LoadFamily();
    (*reactions)["A.Tick"] = [](GameObject&) { Ref<Witness>()->Note("Never"); };
    Frames();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Ticker::Tick on A: use of an empty reference to Witness")));
    // The exception ends only A's Tick; the other hooks of the frame still run.
    EXPECT_EQ(trace->back(), "B.Late");
}

TEST_F(LifeCycle, TheLastSaveComesAfterEveryComponent) {
    LoadScene(R"([{"name": "A", "components": {"Witness": {}}}])");
    App::On(Phase::Flush).Add([] { trace->push_back("Flush"); });
    App::On(Phase::Save).Add([] { trace->push_back("Save"); });
    Take();
    Launch().Shutdown();
    // Save comes before Flush though it was added after it: the phase decides, not the order of
    // adding.
    EXPECT_THAT(Take(), ElementsAre("A.Quit", "A.Hidden", "A.Destroyed", "Save", "Flush"));
}

TEST_F(LifeCycle, ScenesAreHeldMergedAndSurvived) {
    WriteAsset("tables/SceneList.json", R"(["Test", "Second"])");
    WriteAsset("scenes/Second.json", R"({"children": [{"name": "C", "components": {"Witness": {}}}]})");
    LoadFamily();
    At("A/B")->SurviveSceneLoads();

    const auto load = Scenes::Get().Load(1, LoadMode::Additive);
    load->allowActivation = false;
    Frames(3);
    // Progress stops at 0.9 while activation is held back, and nothing of the new scene can be
    // found.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(At("C"));
    load->allowActivation = true;
    Frames();
    EXPECT_TRUE(load->isDone && At("C") && At("Out"));
    Scenes::Get().Merge(Scenes::Get().Loaded()[0].handle, Scenes::Get().Loaded()[1].handle);
    // The first scene went into the second, so the scene with index 1 now leads the list.
    EXPECT_EQ(Scenes::Get().Loaded().front().index, 1);

    const Ref<GameObject> old = At("C");
    Scenes::Get().Load(1);
    EXPECT_TRUE(old);
    Frames();
    // The call on B kept its whole tree, which is why the path A/B still holds. Out had no such
    // call and went with the merged scene.
    EXPECT_TRUE(!old && At("C") && At("A/B") && !At("Out"));

    // A restart replaces what survives scene loads as well.
    const Ref<GameObject> lasting = At("A");
    Scenes::Get().Load(1, LoadMode::Restart);
    Frames();
    EXPECT_TRUE(!lasting && !At("A") && At("C"));
}

TEST_F(LifeCycle, RectanglesFollowTheirAnchorsAndReparentingKeepsThePlace) {
    LoadScene(R"([{"name": "Panel", "rect": [200, 100], "position": [10, 0], "scale": [-2, 2], "children": [
        {"name": "Bar", "rect": {"anchor": "fill-top", "size": [0, 20], "pivot": [0.5, 1], "margins": [30, 0, 10, 0]}}]}])");
    const Ref<GameObject> bar = At("Panel/Bar");
    const Rect bounds{{-170, 60}, {320, 40}};
    // Inside the panel, x runs from -100 + 30 to 100 - 10 and y from 30 to 50. Scaling by (-2, 2)
    // and moving by 10 turns -70..90 into -170..150 and 30..50 into 60..100.
    EXPECT_EQ(bar->Rectangle()->WorldBounds(), bounds);

    bar->SetParent(nullptr);
    // The pivot, top centre of the bar, is (10, 50) in the panel and so (10 - 20, 100) in the
    // world.
    EXPECT_EQ(bar->Position(), Vec2(-10, 100));
    EXPECT_EQ(bar->LocalScale(), Vec2(-2, 2));
    EXPECT_EQ(bar->LocalRotation(), 0);
}
