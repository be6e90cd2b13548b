// An animator's work in each frame. Clip events, state handlers and the hooks of objects that a track shows may hide or
// destroy the animator, or play something else, so nothing here keeps a playhead across a call to them.

#include "engine/App.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/TrackBinding.h"

namespace {

/// Bounds the events and ends passed in one frame, should states of no length lead to each other in a circle.
constexpr int kMostStopsPerFrame = 64;

/// Poses the animators that were shown or redirected too late for their turn, so that no frame is drawn unposed.
struct LatePoses {
    LatePoses() {
        App::On(Phase::Layout).Add([this] {
            // NOLINTNEXTLINE(modernize-loop-convert): by index, as a pose may show an animator, which joins the list
            for (std::size_t i = 0; i < waiting.size(); ++i) waiting[i]();
            waiting.clear();
        });
    }

    std::vector<Callback<>> waiting;
};

}  // namespace

void Animator::AnimationTick() {
    if (!Prepare()) return;
    const float seconds = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(speed, 0.0f);
    TakeTransitions();
    if (bindings) {
        for (TrackBinding& binding : *bindings) binding.AdvanceFade(seconds);
    }
    for (int layer = 0; IsShown() && HasLayer(layer); ++layer) Advance(layer, seconds);
    Pose();
}

// Every layer chooses before any trigger is spent, so one trigger can move several layers.
void Animator::TakeTransitions() {
    for (int layer = 0; HasLayer(layer); ++layer) playheads[layer].chosen = ChooseTransition(layer, false);
    for (const Playhead& head : playheads) {
        if (head.chosen && head.chosen->trigger) parameters[*head.chosen->trigger] = 0;
    }
    for (int layer = 0; HasLayer(layer); ++layer) {
        if (const AnimatorTransition* transition = playheads[layer].chosen)
            Enter(layer, transition->to, transition->fade);
    }
}

const AnimatorTransition* Animator::ChooseTransition(int layer, bool atEnd) const {
    const int current = playheads[layer].state;
    const auto holds = [&](const auto& condition) { return parameters[condition.parameter] == condition.value; };
    const AnimatorTransition* best = nullptr;
    for (const AnimatorTransition& transition : controller->Layer(layer).transitions) {
        if (transition.atEnd != atEnd || transition.from.value_or(current) != current) continue;
        if (transition.trigger && parameters[*transition.trigger] == 0) continue;
        // Conditions alone would restart their own state in every frame.
        if (!transition.from && !transition.trigger && transition.to == current) continue;
        if (!std::ranges::all_of(transition.conditions, holds)) continue;

        const bool triggeredEarlier =
            best && best->trigger && transition.trigger && parameters[*transition.trigger] < parameters[*best->trigger];
        if (!best || triggeredEarlier) best = &transition;
    }
    return best;
}

void Animator::Advance(int layer, float seconds) {
    for (int stops = 0; stops < kMostStopsPerFrame; ++stops) {
        Playhead& head = playheads[layer];
        const AnimatorState& state = StateOf(layer);
        const AnimationClip& clip = *state.clip;
        const bool eventAhead = head.nextEvent < clip.events.size();
        const float stop = eventAhead ? clip.events[head.nextEvent].time : clip.length;
        const float step = seconds * std::max(state.speed, 0.0f);
        if (head.time + step < stop) {
            head.time += step;
            return;
        }
        if (step > 0) seconds = (head.time + step - stop) / state.speed;
        head.time = stop;
        if (stop >= clip.length) head.finished = true;

        const std::uint32_t visit = head.visit;
        if (eventAhead ? CallDueEvents(layer) : PassEnd(layer)) continue;
        if (IsStillIn(layer, visit)) playheads[layer].extraTime += seconds * state.speed;
        return;
    }
}

// Events of one moment belong together: all are called, even if the first hides the object or plays another state.
bool Animator::CallDueEvents(int layer) {
    Playhead& head = playheads[layer];
    const std::uint32_t visit = head.visit;
    const std::vector<ClipEvent>& events = StateOf(layer).clip->events;
    const std::size_t first = head.nextEvent;
    while (head.nextEvent < events.size() && events[head.nextEvent].time <= head.time) ++head.nextEvent;
    const std::span due(events.data() + first, head.nextEvent - first);

    Pose();
    for (const ClipEvent& event : due) {
        if (!IsAlive()) return false;
        GameObject* target = event.path.Resolve(Owner());
        const bool called = target && CallAction(*target, event.action, event.argument);
        if (!called && !event.path.optional) Log::Fault("{}", Lack("receiver for the event", event.action));
    }
    return IsStillIn(layer, visit);
}

// Tells whether the layer has more to play in this frame.
bool Animator::PassEnd(int layer) {
    if (const AnimatorTransition* transition = ChooseTransition(layer, true)) {
        if (transition->trigger) parameters[*transition->trigger] = 0;
        const std::uint32_t nextVisit = visits + 1;
        Enter(layer, transition->to, transition->fade);
        return IsStillIn(layer, nextVisit);
    }
    if (!StateOf(layer).clip->loop) return false;
    Playhead& head = playheads[layer];
    head.extraTime += std::exchange(head.time, 0.0f);
    head.nextEvent = 0;
    return true;
}

void Animator::Enter(int layer, int state, std::optional<float> fade, float normalizedTime) {
    Playhead& head = playheads[layer];
    const AnimatorState& left = StateOf(layer);
    const StateExit exit{left.name, layer, head.finished};
    head = {.state = state, .weight = head.weight, .visit = ++visits};

    const AnimatorState& entered = StateOf(layer);
    const std::vector<ClipEvent>& events = entered.clip->events;
    head.time = Clamp01(normalizedTime) * entered.clip->length;
    head.nextEvent = std::ranges::lower_bound(events, head.time, {}, &ClipEvent::time) - events.begin();
    if (bindings) {
        const float fadeSeconds = IsShown() ? fade.value_or(entered.fade) : 0;
        for (const AnimatorState* side : {&left, &entered}) {
            for (const int target : side->targets) (*bindings)[target].BeginFade(fadeSeconds);
        }
    }
    RequestPose();
    // Handlers see the new pose, and what they write to the fields of the old one stays.
    if (exit.finished && OnStateLeft.HasHandlers()) Pose();
    OnStateLeft.Raise(exit);
}

bool Animator::IsStillIn(int layer, std::uint32_t visit) const {
    return IsShown() && HasLayer(layer) && playheads[layer].visit == visit;
}

void Animator::RequestPose() {
    if (!IsShown() || std::exchange(poseOwed, true)) return;
    Service<LatePoses>().waiting.emplace_back(this, [this] {
        if (poseOwed) Pose();
    });
}

void Animator::Pose() {
    poseOwed = false;
    if (!IsShown() || posing || !Prepare()) return;
    if (!bindings) Bind();
    const auto held = bindings;
    for (int layer = 0; layer < std::ssize(playheads); ++layer) {
        const Playhead& head = playheads[layer];
        if (head.weight <= 0) continue;
        const AnimatorState& state = StateOf(layer);
        const AnimationClip& clip = *state.clip;
        for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
            (*held)[state.targets[i]].Blend(clip.tracks[i], head.time, clip.ease, head.weight);
        }
    }
    posing = true;
    for (TrackBinding& binding : *held) binding.Commit();
    posing = false;
}

void Animator::Bind() {
    bindings = std::make_shared<std::vector<TrackBinding>>();
    bindings->reserve(controller->Targets().size());
    for (const Track* track : controller->Targets()) bindings->emplace_back(Owner(), *track);
}
