/*
 * Keeps a component's hooks in step with its flags and its object's activity, and ties its
 * routines, copies and removal to its owner. Settle compares the state the flags ask for with the
 * one last reported, and runs the hooks for the difference. Removal marks the component first, so
 * that Settle can only hide it, and then says farewell.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/Engine.h"

namespace {

// The callback is taken by value so that the coroutine keeps its own copy during the wait.
Routine Delayed(double seconds, Callback<> callback) {
    co_await Seconds{seconds};
    callback();
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    Settle();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->ActiveInHierarchy() || destroying) return {};
    return Engine::Current().Routines().Start(std::move(routine), {GetObjectId(), &routineEpoch});
}

RoutineHandle Component::CallAfter(double seconds, Callback<> callback) {
    return Engine::Current().Routines().Start(Delayed(seconds, std::move(callback)),
                                              {GetObjectId(), &delayedCallEpoch});
}

void Component::RemoveFromOwner() {
    // A hook that asks for removal again during the steps below returns here.
    if (std::exchange(destroying, true)) return;
    Settle();
    Farewell();
    owner->RemoveComponent(*this);
}

Object* Component::CloneWithOwner(Ref<GameObject> parent, std::optional<Vec2> worldPosition) const {
    const auto isSameType = [&](const auto& other) { return &other->GetTypeInfo() == &GetTypeInfo(); };
    const auto siblings = owner->OwnedComponents();
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // The copy is found by its place among components of its type: with two earlier ones, it is
    // the third in the clone.
    auto earlier = std::count_if(siblings.begin(), self, isSameType);

    for (const auto& component : owner->Clone(parent, worldPosition)->OwnedComponents()) {
        if (isSameType(component) && earlier-- == 0) return component.get();
    }
    return nullptr;
}

void Component::Settle() {
    if (stage == Stage::Asleep && owner->ActiveInHierarchy() && !destroying) {
        // While OnCreate runs, a nested Settle, from SetEnabled say, neither creates again nor
        // shows the component too early.
        stage = Stage::Creating;
        RunHook("OnCreate", &Component::OnCreate);
        stage = Stage::Created;
    }
    const bool wanted = stage >= Stage::Created && enabled && owner->ActiveInHierarchy() && !destroying;
    if (wanted == shown) return;
    // Set before the hooks, so that a Settle from within one compares with the new state.
    shown = wanted;
    Engine::Current().GetWorld().Reschedule(*this);
    // Listeners go on before OnShown and come off before OnHidden, so OnShown can already raise an
    // event they hear.
    FollowShown();
    if (shown) {
        RunHook("OnShown", &Component::OnShown);
    } else {
        RunHook("OnHidden", &Component::OnHidden);
    }
}

void Component::FollowShown() {
    for (const Listening& listener : listening) {
        if (listener.span != Span::Shown) continue;
        shown ? listener.subscription->PutOn() : listener.subscription->TakeOff();
    }
    if (!shown) std::erase_if(listening, [](const Listening& listener) { return listener.span == Span::UntilHidden; });
}

void Component::Farewell() {
    listening.clear();
    if (stage != Stage::Asleep) RunHook("OnDestroyed", &Component::OnDestroyed);
}

void Component::ReportFault(std::string_view hook, const std::exception& error) const {
    Log::Fault("{}::{} on {}: {}", GetTypeInfo().name, hook, owner->Path(), error.what());
}
