// What game code asks of an animator. Its work in each frame is in AnimatorPlayback.cpp.

#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/TrackBinding.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"

namespace {

/// A clip of no length counts as this long, so that its normalised time passes 1.
constexpr float kShortestClipSeconds = 0.001f;

// A clip names its receivers only by path and action, so whether they exist can be told only
// against a real object, here `animated` and what the path reaches from it. A missing receiver is
// a problem unless the path is marked optional.
void CheckEvents(ContentCheck& check, const AnimationClip& clip, GameObject& animated) {
    for (const ClipEvent& event : clip.events) {
        GameObject* target = event.path.Resolve(animated);
        const std::vector<BoundAction> actions =
            target ? FindActions(*target, event.action) : std::vector<BoundAction>();
        if (actions.empty() && !event.path.optional) {
            check.Problem(event.place,
                          fmt::format("nothing in {} has the action \"{}\"", animated.Path(), event.action));
        }
        if (actions.empty() || event.argument.IsNull()) continue;
        const ActionInfo& action = *actions.front().info;
        Reader reader(Assets(), target);
        if (action.argumentOps) {
            // The value goes into a temporary and is dropped at once. The read is done for the
            // problems that the reader reports, and only against the argument type of the first
            // action found.
            action.argumentOps->read(action.makeArgument().get(), event.argument, reader);
        } else {
            reader.Expected(event.argument, "no argument");
        }
    }
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& s) {
    s.Field("controller", &Animator::controller);
    s.Field("speed", &Animator::speed);
    s.Field("unscaledTime", &Animator::unscaledTime);
    s.Field("startState", &Animator::startState);
    s.Field("resetWhenHidden", &Animator::resetWhenHidden);
    s.Action("Play", &Animator::Play);
    s.Action("SetTrigger", &Animator::SetTrigger);
    s.Action("ResetTrigger", &Animator::ResetTrigger);
    s.Action("SetSpeed", &Animator::SetSpeed);
    s.Action("ResetToDefault", &Animator::ResetToDefault);
}

void Animator::OnShown() {
    RequestPose();
}

void Animator::OnHidden() {
    if (resetWhenHidden) ResetToDefault();
}

void Animator::Play(std::string_view state) {
    if (!Prepare()) return;
    for (int layer = 0; HasLayer(layer); ++layer) {
        const std::optional<int> found = controller->Layer(layer).FindState(state);
        if (!found) continue;
        const Playhead& head = playheads[layer];
        // `finished` also turns true when a loop first reaches its end, so alone it does not tell
        // that a state has stopped. A loop that is 1.5 laps in has it set and still goes on, while
        // a clip that plays once and has ended is entered again.
        const bool stillPlaying = head.state == *found && (!head.finished || StateOf(layer).clip->loop);
        if (!stillPlaying) Enter(layer, *found, {});
        return;
    }
    Log::Fault("{}", Lack("state", state));
}

void Animator::PlayFrom(std::string_view state, int layer, float normalizedTime) {
    if (!Prepare()) return;
    // A layer out of range, a negative one included, ends in the same fault as an unknown state.
    const std::optional<int> found = HasLayer(layer) ? controller->Layer(layer).FindState(state) : std::nullopt;
    if (!found) return Log::Fault("{} in layer {}", Lack("state", state), layer);
    Enter(layer, *found, {}, normalizedTime);
}

void Animator::ResetToDefault() {
    // Empty playheads are the mark that makes `Prepare` run again. It then builds them from the
    // controller, so layer weights set by code are lost along with the parameters.
    playheads.clear();
    RequestPose();
}

void Animator::Rebind() {
    // The member is emptied first because `Commit` can run hooks that come back to this animator.
    // A pose asked for there binds afresh, while `released` keeps the old bindings alive until the
    // loop is done.
    if (const auto released = std::exchange(bindings, nullptr)) {
        for (TrackBinding& binding : *released) {
            binding.BeginFade(0);
            binding.Commit();
        }
    }
    RequestPose();
}

void Animator::SetController(Ref<AnimatorController> value) {
    controller = value;
    // The playheads go before `Rebind` can run any hook, as their state numbers belong to the old
    // controller and would be used to index the new one's states. The bindings have to go too,
    // being indexed by the controller's targets.
    ResetToDefault();
    Rebind();
}

void Animator::SetTrigger(std::string_view name) {
    // Numbering starts at 1, as 0 means unset, and among triggered transitions the lowest number
    // is taken first. Set "a", then "b", and they hold 1 and 2; set "a" again and it holds 3, so
    // it now waits behind "b".
    SetInteger(name, ++triggersSet);
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int* parameter = RequireParameter(name)) *parameter = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int* parameter = RequireParameter(name);
    return parameter ? *parameter : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // No pose is requested here, so the weight shows from the next one on. It outlasts changes of
    // state, since `Enter` carries it over, and at 0 the layer is left out of the blend.
    if (HasLayer(layer)) playheads[layer].weight = Clamp01(weight);
}

std::string_view Animator::CurrentState(int layer) const {
    return HasLayer(layer) ? StateOf(layer).name : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
    if (!HasLayer(layer)) return 0;
    const Playhead& head = playheads[layer];
    // On the third lap of a 2-second loop, 0.5 seconds in, `extraTime` is 4 and `time` is 0.5,
    // which gives 2.25. The lower bound also keeps a clip of length 0 from dividing by zero.
    return static_cast<float>(head.time + head.extraTime) / std::max(StateLength(layer), kShortestClipSeconds);
}

float Animator::StateLength(int layer) const {
    return HasLayer(layer) ? StateOf(layer).clip->length : 0;
}

bool Animator::HasState(std::string_view state) const {
    // Asks the controller directly, without `Prepare`, so that a check of names does not create
    // the running state.
    for (int layer = 0; controller && layer < controller->LayerCount(); ++layer) {
        if (controller->Layer(layer).FindState(state)) return true;
    }
    return false;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller && controller->FindParameter(name);
}

void Animator::CheckContent(ContentCheck& check) {
    if (!controller) return;
    // Only layer 0 is searched because `Prepare` applies `startState` to no other.
    if (!startState.empty() && !controller->Layer(0).FindState(startState)) {
        check.Problem(*this, Lack("state", startState));
    }
    Bind();
    for (int layer = 0; layer < controller->LayerCount(); ++layer) {
        for (const AnimatorState& state : controller->Layer(layer).states) {
            const std::vector<Track>& tracks = state.clip->tracks;
            // `targets` runs parallel to `tracks`: entry i is the index of the binding for track
            // i. Tracks of different states that key the same field are thus checked against one
            // binding.
            for (std::size_t i = 0; i < tracks.size(); ++i) (*bindings)[state.targets[i]].CheckKeys(tracks[i]);
            CheckEvents(check, *state.clip, Owner());
        }
    }
    // These bindings served the check alone; the next pose makes its own.
    bindings.reset();
}

void Animator::ExpectStates(ContentCheck& check, std::initializer_list<std::string_view> states) const {
    for (const std::string_view state : states) {
        if (!HasState(state)) check.Problem(*this, Lack("state", state));
    }
}

void Animator::ExpectParameters(ContentCheck& check, std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) {
        if (!HasParameter(name)) check.Problem(*this, Lack("parameter", name));
    }
}

bool Animator::Prepare() const {
    // Playheads stand for the whole running state. They cannot be empty once made, as a controller
    // has at least one layer. The members written here are mutable so that const queries can start
    // the animator too.
    if (!playheads.empty()) return true;
    if (!controller) return false;
    for (int index = 0; index < controller->LayerCount(); ++index) {
        const AnimatorLayer& layer = controller->Layer(index);
        const std::optional<int> start = index == 0 ? layer.FindState(startState) : std::nullopt;
        // `visits` is not set back by a reset, so a visit noted before one does not match a
        // playhead made after it.
        playheads.push_back({.state = start.value_or(layer.defaultState), .weight = layer.weight, .visit = ++visits});
    }
    parameters.assign(controller->ParameterCount(), 0);
    return true;
}

bool Animator::HasLayer(int layer) const {
    return Prepare() && layer >= 0 && layer < std::ssize(playheads);
}

// Callers must have passed `HasLayer` or `Prepare` first; neither index is checked here.
const AnimatorState& Animator::StateOf(int layer) const {
    return controller->Layer(layer).states[playheads[layer].state];
}

int* Animator::RequireParameter(std::string_view name) const {
    if (!Prepare()) return nullptr;
    const std::optional<int> index = controller->FindParameter(name);
    if (!index) Log::Fault("{}", Lack("parameter", name));
    // The pointer leads into `parameters`, so use it at once and do not keep it: `Prepare` may
    // refill that vector for another controller.
    return index ? &parameters[*index] : nullptr;
}

std::string Animator::Lack(std::string_view kind, std::string_view name) const {
    return fmt::format("the animator of {} has no {} \"{}\"", Owner().Path(), kind, name);
}
