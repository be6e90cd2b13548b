#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

struct AnimatorState {
    static void Describe(Schema<AnimatorState>& s);

    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    /// Seconds of cross-fade on the way in, unless the transition has its own.
    float fade = 0;
    /// Short for a transition to this state from any other, and for one from it at its end.
    std::string trigger;
    std::string next;
    Place place;

    /// For each track of the clip, its index among the controller's targets.
    std::vector<int> targets;
};

/// Data writes states by name, each with its clip's fields in place or with the path of a `clip`.
template <>
struct Codec<std::vector<AnimatorState>> : CopiedByValue<std::vector<AnimatorState>> {
    static void Read(std::vector<AnimatorState>& states, const Json& json, Reader& reader);
    static Json Write(const std::vector<AnimatorState>&) { return {}; }
};

/// A transition as data writes it.
struct TransitionRule {
    static void Describe(Schema<TransitionRule>& s);

    /// A name or a list of them; none for any state.
    Json from;
    Json to;
    std::string trigger;
    std::map<std::string, Json> conditions;
    bool atEnd = false;
    std::optional<float> fade;
};

/// A transition with its names looked up.
struct AnimatorTransition {
    struct Condition {
        int parameter;
        int value;
    };

    /// None for any state.
    std::optional<int> from;
    int to = 0;
    std::optional<int> trigger;
    std::vector<Condition> conditions;
    bool atEnd = false;
    std::optional<float> fade;
};

/// States of which one plays at a time. A later layer's tracks go over those of the earlier ones.
struct AnimatorLayer {
    static void Describe(Schema<AnimatorLayer>& s);

    std::optional<int> FindState(std::string_view name) const;

    std::vector<AnimatorState> states;
    Json defaultName;
    std::vector<TransitionRule> rules;
    float weight = 1;

    int defaultState = 0;
    std::vector<AnimatorTransition> transitions;
};

/// The states and transitions that any number of animators share. Its own states are layer 0.
class AnimatorController final : public Asset, private AnimatorLayer {
public:
    static void Describe(Schema<AnimatorController>& s);

    void OnLoaded() override;

    int LayerCount() const { return static_cast<int>(upperLayers.size()) + 1; }
    const AnimatorLayer& Layer(int index) const { return index == 0 ? *this : upperLayers.at(index - 1); }
    std::optional<int> FindParameter(std::string_view name) const;
    int ParameterCount() const { return static_cast<int>(parameters.size()); }
    /// One track for each distinct field that any state keys.
    const std::vector<const Track*>& Targets() const { return targets; }

private:
    friend class Schema<AnimatorController>;

    void Compile(AnimatorLayer& layer);
    void CompileRule(AnimatorLayer& layer, const TransitionRule& rule);
    int AddParameter(const std::string& name);
    int AddTarget(const Track& track);

    std::vector<AnimatorLayer> upperLayers;
    /// Those that the transitions name, and any that data lists because code sets them.
    std::vector<std::string> parameters;
    std::vector<const Track*> targets;
};
