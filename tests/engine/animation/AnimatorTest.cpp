/*
 * Loads a small rig from JSON, steps it by whole frames and checks what its Animator did to the
 * objects, to a recording component and to the list of states left. Load builds the scene and
 * fills the fixture's references, so it comes before Leap in the tests that use both. Leap picks
 * the speed at which one frame covers the wanted seconds. Notes raised by clip events end up in
 * Puppet::notes in the order they ran.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/ContentCheck.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

struct Puppet : Component {
    static void Describe(Schema<Puppet>& s) {
        s.Field("tint", &Puppet::tint);
        s.Field("fill", &Puppet::fill);
        s.Field("prop", &Puppet::prop);
        s.Action("Note", &Puppet::Note);
    }
    void Note(const std::string& text) { notes->push_back(text); }

    // Kept outside the component, so the notes can still be read once an event has destroyed the
    // rig.
    static inline PerApp<std::vector<std::string>> notes;
    Color tint;
    float fill = 1;
    Ref<GameObject> prop;
};

namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        registry.Add<Puppet>();
        WriteAsset("templates/Hat.json", "{}");
        WriteAsset("templates/Cap.json", "{}");
    }

    // The doubled braces are fmt's escape for literal ones; the controller goes in unquoted, as a
    // JSON object. Body's mirrored scale of -2 lets a test see that stretching keeps the sign.
    static std::string Rig(std::string_view controller) {
        return fmt::format(R"({{"name": "Rig", "components": {{"Puppet": {{"prop": "Hat"}},
            "Animator": {{"controller": {}}}}},
            "children": [{{"name": "Body", "position": [10, 20], "scale": [-2, 2], "children": [{{"name": "Eye"}}]}}]}})",
                           controller);
    }

    void Load(std::string_view controller) {
        LoadScene('[' + Rig(controller) + ']');
        animator = At("Rig")->GetComponent<Animator>();
        puppet = At("Rig")->GetComponent<Puppet>();
        body = At("Rig/Body");
        animator->OnStateLeft.Add([this](const StateExit& exit) {
            exits.push_back(fmt::format("{} {}", exit.state, exit.finished ? "finished" : "cut"));
        });
    }

    /// Plays `seconds` of animation in a single frame.
    void Leap(float seconds) {
        // The speed stays set, so each later frame covers the same seconds until the next Leap.
        animator->SetSpeed(seconds / kFrameSeconds);
        Frames();
    }

    Ref<Animator> animator;
    Ref<Puppet> puppet;
    Ref<GameObject> body;
    std::vector<std::string> exits;
};

constexpr float kClose = 1e-3f;

TEST_F(AnimatorTest, TracksDriveFieldsWhichGoBackWhenNoStateKeysThem) {
    Load(R"({"states": {"Rest": {}, "Act": {"tracks": {
        "Body:offset.y": [[0, 0], [1, 8]], "Body:stretch": [[0, 1], [1, 2, "InQuad"]], "Eye:active": false,
        "Puppet.tint": [[0, "black"], [1, "white"]], "Puppet.prop": [[0, "Hat"], [0.4, "Cap"]], "?Tail:turn": 5}}}})");
    animator->Play("Act");
    // Halfway, offset.y adds 4 to the resting 20. InQuad eases 0.5 to 0.25, so stretch is 1.25 and
    // turns -2 into -2.5. The prop cannot be blended and changes at its key at 0.4.
    Leap(0.5f);
    EXPECT_EQ(body->LocalPosition().x, 10);
    EXPECT_NEAR(body->LocalPosition().y, 24, kClose);
    EXPECT_NEAR(body->LocalScale().x, -2.5f, kClose);
    EXPECT_NEAR(puppet->tint.g, 0.5f, kClose);
    EXPECT_EQ(puppet->prop->Name(), "Cap");
    EXPECT_FALSE(At("Rig/Body/Eye")->ActiveSelf());

    // At 1.5 s the tracks hold their last keys, giving 20 + 8, while the normalized time runs on
    // past 1.
    Leap(1);
    EXPECT_EQ(body->LocalPosition(), Vec2(10, 28));
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, kClose);

    // A scale written from outside is kept when the state is left; the position, which only the
    // clip wrote, goes back to its resting value.
    body->SetLocalScale(Vec2(3));
    animator->Play("Rest");
    Frames();
    EXPECT_EQ(body->LocalPosition(), Vec2(10, 20));
    EXPECT_EQ(body->LocalScale(), Vec2(3));
    EXPECT_EQ(puppet->prop->Name(), "Hat");
    EXPECT_TRUE(At("Rig/Body/Eye")->ActiveSelf());
}

TEST_F(AnimatorTest, TriggersLatchAndAreTakenInTheOrderOfSetting) {
    Load(R"({"states": {"Idle": {}, "Out": {"trigger": "Exit"}, "In": {"trigger": "Enter"}, "Held": {}, "Won": {}},
        "transitions": [{"from": ["Out"], "to": "Held", "if": {"Pressed": true, "Level": 2}},
                        {"from": "Held", "to": "Won", "trigger": "Win"}]})");
    // Enter is used first, from Idle to In, then Exit, from In to Out. Win finds no transition yet
    // and stays set.
    animator->SetTrigger("Win");
    animator->SetTrigger("Enter");
    animator->SetTrigger("Exit");
    animator->SetBool("Pressed", true);
    Frames(5);
    EXPECT_EQ(animator->CurrentState(), "Out");
    // Level completes the condition and leads to Held, where the waiting Win leads on to Won. The
    // four exits are Idle, In, Out and Held.
    animator->SetInteger("Level", 2);
    Frames(5);
    EXPECT_EQ(animator->CurrentState(), "Won");
    EXPECT_EQ(exits.size(), 4u);

    animator->SetTrigger("Typo");
    animator->Play("Typo");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("no parameter \"Typo\""), HasSubstr("no state \"Typo\"")));
}

TEST_F(AnimatorTest, LeavingAStateTellsWhetherItFinished) {
    Load(
        R"({"states": {"open": {"length": 1, "next": "shown"}, "shown": {}, "close": {"length": 1, "next": "shown"}}})");
    Leap(0.6f);
    // Playing the current state does not restart it: 0.6 + 0.6 passes the length of 1, so open
    // ends by itself and moves on to shown.
    animator->Play("open");
    Leap(0.6f);
    animator->Play("close");
    Leap(0.6f);
    // shown has no length and counts as finished, while close is left at 0.6 of 1. The exit is
    // reported within Play, as no frame follows.
    animator->Play("open");
    EXPECT_THAT(exits, ElementsAre("open finished", "shown finished", "close cut"));
}

TEST_F(AnimatorTest, ALongFrameSkipsNoEvent) {
    Load(R"({"states": {"Once": {"next": "Loop", "events": [[1, "Note", "end"], [0, "Note", "start"]]},
        "Loop": {"loop": true, "length": 1, "events": [[0.5, "Note", "lap"]]}}})");
    // Once lasts until its latest event at 1, whatever order the events are written in. The
    // remaining 2.25 s go to Loop, which passes 0.5 twice.
    Leap(3.25f);
    EXPECT_THAT(*Puppet::notes, ElementsAre("start", "end", "lap", "lap"));
    EXPECT_NEAR(animator->NormalizedTime(), 2.25f, kClose);
}

TEST_F(AnimatorTest, EventsMayHideRedirectOrDestroyTheirAnimator) {
    Load(R"({"states": {
        "Hide": {"events": [[1, "SetActive", false], [1, "Note", "with"], [2, "Note", "after"], [3, "Play", "Die"],
                            [4, "Note", "dropped"]]},
        "Die": {"tracks": {"Body:turn": 5}, "events": [[1, "Body:Destroy"], [2, "Destroy"], [2, "Note", "dead"]]}}})");
    // Hiding at 1 still lets the other event of that moment run, then holds the rest back.
    Leap(10);
    Frames(3);
    EXPECT_THAT(*Puppet::notes, ElementsAre("with"));
    At("Rig")->SetActive(true);
    // The speed is still ten seconds a frame. The clip goes on from where it was hidden, Play
    // drops what is left of Hide, and Die destroys the rig before "dead" can be noted.
    Frames(3);
    EXPECT_THAT(*Puppet::notes, ElementsAre("with", "after"));
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, LayersStackByWeightAndFadesGlide) {
    Load(R"({"states": {"A": {"tracks": {"Puppet.fill": 0, "Body:turn": 10}}, "B": {"fade": 1}},
        "layers": [{"states": {"Nod": {"tracks": {"Eye:turn": 4, "Body:turn": 20}}}}]})");
    Frames();
    // Layers add up: 10 from the base and 20 from the layer above, of which half the weight leaves
    // 10.
    EXPECT_EQ(body->LocalRotation(), 30);
    animator->SetLayerWeight(1, 0.5f);
    Frames();
    EXPECT_EQ(body->LocalRotation(), 20);

    animator->Play("B");
    // Half of B's one-second fade brings fill halfway from 0 to its resting 1. Once the fade is
    // over, only the upper layer turns Body.
    Leap(0.5f);
    EXPECT_NEAR(puppet->fill, 0.5f, kClose);
    Leap(0.6f);
    EXPECT_EQ(puppet->fill, 1);
    EXPECT_EQ(body->LocalRotation(), 10);
}

TEST_F(AnimatorTest, AnObjectShownByAClipIsPosedInThatFrame) {
    LoadScene(R"([{"name": "Stage", "components": {"Animator": {"controller": {"states": {"Go": {
            "events": [[0, "Star:SetActive", true]]}}}}},
        "children": [{"name": "Star", "active": false, "components": {"Animator": {"controller": {"states": {"Pop": {
            "tracks": {"scale": [[0, 0], [1, 1]]}}}}}}}]}])");
    // One frame must both raise the event at 0 and apply Star's first key, or Star would show at
    // full size for a frame.
    Frames();
    EXPECT_EQ(At("Stage/Star")->LocalScale(), Vec2(0));
}

TEST_F(AnimatorTest, TheContentCheckFindsWrongNamesAndKeys) {
    WriteAsset("templates/Rig.json", Rig(R"({"states": {"A": {"next": "Nowhere", "events": [[0, "Shout"]],
        "tracks": {"Tail:turn": 1, "Puppet.fill": "gold", "Puppet.prop": "Wig"}}}})"));
    Launch();
    // ElementsAre fixes the order too: the unknown action comes last although events stand before
    // tracks in the text.
    EXPECT_THAT(ContentCheck::Run(Assets(), ContentCheck::Scope::ContentOnly).problems,
                ElementsAre(HasSubstr("Nowhere"), HasSubstr("Tail:turn"), HasSubstr("expected a number"),
                            HasSubstr("Wig"), HasSubstr("Shout")));
}

}  // namespace
