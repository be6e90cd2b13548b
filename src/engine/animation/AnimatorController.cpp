/*
 * Reads the states, rules and layers of a controller from data, then turns the names in them into
 * indices so that animators need not look them up in each frame. Reading comes first and only
 * collects; `OnLoaded` then compiles the base layer and the upper ones. All layers share one list
 * of parameters and one of targets, so an index means the same in each of them. A state name that
 * is not found is reported at its place in the data, and loading goes on without it.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"

namespace {

template <class List, class Value, class Projection = std::identity>
std::optional<int> IndexOf(const List& list, const Value& value, Projection projection = {}) {
    // The first match wins, so of two states with one name the later cannot be reached by name.
    const auto found = std::ranges::find(list, value, projection);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

std::optional<int> RequireState(const AnimatorLayer& layer, const Json& name) {
    const std::optional<int> state = layer.FindState(name.AsString());
    if (!state) ReportProblem(name.place, fmt::format("there is no animation state {} in this layer", name.Dump()));
    return state;
}

// `next` is read as a plain string, which has no place of its own. Lending it the state's place
// lets a wrong name be reported there.
Json NameAt(const std::string& name, Place place) {
    Json json = name;
    json.place = place;
    return json;
}

/// Moves the members that are no fields of a state into a clip written in place.
Json WithClipApart(const Json& written) {
    if (written.Find("clip") || !written.IsObject()) return written;
    Json state = Json::Object();
    Json clip = Json::Object();
    state.place = clip.place = written.place;
    for (const auto& [key, value] : written.Entries()) {
        // `speed` and `next`, for example, stay with the state. Whatever is not a field of it goes
        // to the clip, and so does a misspelt state field.
        const bool ofState = IndexOf(TypeOf<AnimatorState>().fields, key, &FieldInfo::name).has_value();
        (ofState ? state : clip).Set(key, value);
    }
    state.Set("clip", std::move(clip));
    return state;
}

}  // namespace

// `WithClipApart` sorts keys by this list. A field added here is no longer passed on to a clip
// written in place, so its name must not be one that clips use.
void AnimatorState::Describe(Schema<AnimatorState>& s) {
    s.Field("clip", &AnimatorState::clip);
    s.Field("speed", &AnimatorState::speed);
    s.Field("fade", &AnimatorState::fade);
    s.Field("trigger", &AnimatorState::trigger);
    s.Field("next", &AnimatorState::next);
}

void Codec<std::vector<AnimatorState>>::Read(std::vector<AnimatorState>& states, const Json& json, Reader& reader) {
    if (!json.IsObject()) return reader.Expected(json, "an object of states");
    for (const auto& [name, written] : json.Entries()) {
        AnimatorState state{.name = name, .place = written.place};
        Codec<AnimatorState>::Read(state, WithClipApart(written), reader);
        // A state without a clip is left out, since the code that plays and compiles states uses
        // `clip` without a check.
        if (state.clip) states.push_back(std::move(state));
    }
}

void TransitionRule::Describe(Schema<TransitionRule>& s) {
    s.Field("from", &TransitionRule::from);
    s.Field("to", &TransitionRule::to).Required();
    s.Field("trigger", &TransitionRule::trigger);
    s.Field("if", &TransitionRule::conditions);
    s.Field("atEnd", &TransitionRule::atEnd);
    s.Field("fade", &TransitionRule::fade);
}

void AnimatorLayer::Describe(Schema<AnimatorLayer>& s) {
    s.Field("states", &AnimatorLayer::states).Required();
    s.Field("default", &AnimatorLayer::defaultName);
    s.Field("transitions", &AnimatorLayer::rules);
    s.Field("weight", &AnimatorLayer::weight);
}

std::optional<int> AnimatorLayer::FindState(std::string_view name) const {
    return IndexOf(states, name, &AnimatorState::name);
}

void AnimatorController::Describe(Schema<AnimatorController>& s) {
    s.Extends<AnimatorLayer>();
    s.Field("layers", &AnimatorController::upperLayers);
    s.Field("parameters", &AnimatorController::parameters);
}

void AnimatorController::OnLoaded() {
    // Must run once per load: a second run would append every transition and target index again.
    Compile(*this);
    for (AnimatorLayer& layer : upperLayers) Compile(layer);
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

void AnimatorController::Compile(AnimatorLayer& layer) {
    // Gives an empty layer one state with an empty clip, so that the default index 0 is valid in
    // every layer.
    if (layer.states.empty()) layer.states.push_back({.clip = Assets().Keep(MakeObject<AnimationClip>())});
    if (!layer.defaultName.IsNull()) layer.defaultState = RequireState(layer, layer.defaultName).value_or(0);
    // Written rules come before the shorthands below. Order matters, as the first transition that
    // holds is taken unless a later one has an earlier trigger.
    for (const TransitionRule& rule : layer.rules) CompileRule(layer, rule);
    for (AnimatorState& state : layer.states) {
        if (!state.trigger.empty()) CompileRule(layer, {.to = state.name, .trigger = state.trigger});
        if (!state.next.empty()) {
            CompileRule(layer, {.from = state.name, .to = NameAt(state.next, state.place), .atEnd = true});
        }
        for (const Track& track : state.clip->tracks) state.targets.push_back(AddTarget(track));
    }
}

void AnimatorController::CompileRule(AnimatorLayer& layer, const TransitionRule& rule) {
    const std::optional<int> to = RequireState(layer, rule.to);
    if (!to) return;

    AnimatorTransition transition{.to = *to, .atEnd = rule.atEnd, .fade = rule.fade};
    if (!rule.trigger.empty()) transition.trigger = AddParameter(rule.trigger);
    for (const auto& [name, value] : rule.conditions) {
        if (!value.IsBool() && !value.IsInteger()) ReportProblem(value.place, "expected true, false or a whole number");
        // A bool falls back to 1 or 0, which is what `SetBool` stores; a whole number such as 3 is
        // kept as it is.
        transition.conditions.push_back({AddParameter(name), value.AsInt(value.AsBool())});
    }
    if (rule.from.IsNull()) return layer.transitions.push_back(transition);
    // A list yields one transition for each name, and a single name is treated as a list of one.
    for (const Json& name : rule.from.IsArray() ? rule.from.Items() : Json::Array(1, rule.from)) {
        transition.from = RequireState(layer, name);
        // An unknown name must be skipped here: an empty `from` would turn the transition into one
        // from any state.
        if (transition.from) layer.transitions.push_back(transition);
    }
}

int AnimatorController::AddParameter(const std::string& name) {
    // Reusing the index lets one trigger serve rules in several layers.
    if (const auto index = FindParameter(name)) return *index;
    parameters.push_back(name);
    return ParameterCount() - 1;
}

int AnimatorController::AddTarget(const Track& track) {
    if (const auto index = IndexOf(targets, track.target, &Track::target)) return *index;
    // Keeps a pointer into the clip's own tracks, so those must not be moved or changed while the
    // controller is in use.
    targets.push_back(&track);
    return static_cast<int>(targets.size()) - 1;
}
