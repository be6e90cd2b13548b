#pragma once

#include <initializer_list>

#include "engine/scene/Component.h"

class AnimatorController;
class TrackBinding;
struct AnimatorState;
struct AnimatorTransition;

/// A state that an animator has just left.
struct StateExit {
    std::string_view state;
    int layer = 0;
    /// False when it was cut short: its clip had not reached its end.
    bool finished = false;
};

/// Plays the states of a controller on its object and those below it; see docs/animation.md.
///
/// It runs whether or not anything is drawn. While hidden it stands still and keeps its state, and it can still be told
/// what to play. A state or parameter that the controller lacks is a fault; with no controller every call does nothing.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& s);

    Animator();
    ~Animator() override;

    void OnShown() override;
    void OnHidden() override;
    void AnimationTick() override;
    void CheckContent(ContentCheck& check) override;

    /// Enters the state at once, in the first layer that has it. One that is still playing just goes on.
    void Play(std::string_view state);
    /// Enters the state afresh. Events before `normalizedTime` are skipped.
    void PlayFrom(std::string_view state, int layer, float normalizedTime = 0);
    /// Back to the default states with every parameter cleared. No state counts as left.
    void ResetToDefault();
    /// Looks the tracks' targets up again, after objects have been added or replaced.
    void Rebind();

    /// A trigger stays set until a transition takes it. Transitions are taken in the animator's part of the frame.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    int GetInteger(std::string_view name) const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Whether each hiding sends it back to its default states; by default it keeps its state.
    void SetResetWhenHidden(bool value) { resetWhenHidden = value; }
    /// Does nothing for a layer that the controller lacks.
    void SetLayerWeight(int layer, float weight);

    std::string_view CurrentState(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return CurrentState(layer) == state; }
    /// The time in the current state, in lengths of its clip. It goes on past 1, whether or not the clip loops.
    float NormalizedTime(int layer = 0) const;
    /// The length of the current state's clip, in seconds.
    float StateLength(int layer = 0) const;
    bool HasState(std::string_view state) const;
    bool HasParameter(std::string_view name) const;

    Ref<AnimatorController> Controller() const { return controller; }
    void SetController(Ref<AnimatorController> value);

    /// For the `CheckContent` of a component that drives this animator: reports the names that the controller lacks.
    void ExpectStates(ContentCheck& check, std::initializer_list<std::string_view> states) const;
    void ExpectParameters(ContentCheck& check, std::initializer_list<std::string_view> names) const;

    /// Raised once the next state has been entered; from `Play`, inside that call. Hiding leaves no state.
    Event<const StateExit&> OnStateLeft;

private:
    /// How far one layer has got.
    struct Playhead {
        int state = 0;
        /// Within the clip.
        float time = 0;
        /// The laps of a loop, or the time spent past the end.
        double extraTime = 0;
        std::size_t nextEvent = 0;
        bool finished = false;
        float weight = 1;
        /// Changes with every entry, which tells whether a handler has moved the layer on.
        std::uint32_t visit = 0;
        const AnimatorTransition* chosen = nullptr;
    };

    /// Makes the running state on first use. False when there is no controller.
    bool Prepare() const;
    bool HasLayer(int layer) const;
    const AnimatorState& StateOf(int layer) const;
    int* RequireParameter(std::string_view name) const;
    std::string Lack(std::string_view kind, std::string_view name) const;

    void TakeTransitions();
    const AnimatorTransition* ChooseTransition(int layer, bool atEnd) const;
    void Advance(int layer, float seconds);
    bool CallDueEvents(int layer);
    bool PassEnd(int layer);
    void Enter(int layer, int state, std::optional<float> fade, float normalizedTime = 0);
    bool IsStillIn(int layer, std::uint32_t visit) const;

    void RequestPose();
    void Pose();
    void Bind();

    Ref<AnimatorController> controller;
    float speed = 1;
    bool unscaledTime = false;
    /// Takes the place of the controller's default state in layer 0.
    std::string startState;
    /// Starts over after each hiding.
    bool resetWhenHidden = false;

    mutable std::vector<Playhead> playheads;
    /// A set trigger holds the number of its setting, so that triggers are taken in order.
    mutable std::vector<int> parameters;
    mutable std::uint32_t visits = 0;
    int triggersSet = 0;
    /// Shared so that a pose in progress survives whatever the hooks that it runs do to this animator.
    std::shared_ptr<std::vector<TrackBinding>> bindings;
    bool poseOwed = false;
    bool posing = false;
};
