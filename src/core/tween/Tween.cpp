/*
 * Moves a number from a start to an end value over a set time. `Update` adds up the elapsed time
 * and `UpdateInterpolation` turns it into progress and value for the update callback. Reaching the
 * duration goes through `Stop`, which also calls the finish callback.
 */
#include "core/tween/Tween.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

Tween::Config::Config(Ref<GameObject> sceneObject, std::string id, float startValue, float endValue, float duration,
                      bool useUnscaledTime)
    : Config(std::move(id), startValue, endValue, duration, useUnscaledTime) {
    // The owner must exist, since its id is read here. Slot 12, generation 3 and the id "fade"
    // give "12.3:fade".
    const ObjectId owner = sceneObject->GetObjectId();
    this->sceneObject = sceneObject;
    uniqueId = fmt::format("{}.{}:{}", owner.slot, owner.generation, this->id);
}

// Members are initialised in the order of their declaration, so `id` must stay declared before
// `uniqueId`: it copies the string that `uniqueId` then moves away.
Tween::Config::Config(std::string uniqueId, float startValue, float endValue, float duration, bool useUnscaledTime)
    : id(uniqueId),
      uniqueId(std::move(uniqueId)),
      startValue(startValue),
      endValue(endValue),
      duration(duration),
      useUnscaledTime(useUnscaledTime) {}

float Tween::Config::Length() const {
    return std::abs(endValue - startValue);
}

Tween::Tween(Config config, EaseFunction easeFunction, Handler updateCallback, Handler finishCallback)
    : config(std::move(config)),
      updateCallback(std::move(updateCallback)),
      finishCallback(std::move(finishCallback)),
      easeFunction(std::move(easeFunction)) {}

void Tween::Update(float elapsedTime) {
    if (state != State::Running) return;
    time = std::max(time + elapsedTime, 0.0f);
    if (time >= config.duration) {
        Stop(StopAction::CompleteInterpolationAndCallFinish);
    } else {
        UpdateInterpolation();
    }
}

void Tween::Stop(StopAction stopAction) {
    if (state == State::Stopped) return;
    // Set before the callbacks run, so that a `Stop` from inside one returns at once.
    state = State::Stopped;
    if (stopAction == StopAction::CompleteInterpolationAndCallFinish) {
        time = config.duration;
        UpdateInterpolation();
    }
    if (stopAction != StopAction::DoNothing) finishCallback(*this);
}

void Tween::Pause() {
    if (state == State::Running) state = State::Paused;
}

void Tween::Resume() {
    if (state == State::Paused) state = State::Running;
}

void Tween::UpdateInterpolation() {
    // A duration of 0 counts as complete, which avoids dividing by zero.
    const float newProgress = config.duration > 0 ? time / config.duration : 1;
    // Unclamped, so that a curve may carry the value past either end.
    const float newValue = LerpUnclamped(config.startValue, config.endValue, easeFunction(newProgress));
    // `exchange` stores the new number and gives back the old one. From 10 to 20 in 2 seconds,
    // linear, a step from 0.5 to 1 second moves the value from 12.5 to 15, a delta of 2.5.
    deltaProgress = newProgress - std::exchange(progress, newProgress);
    deltaValue = newValue - std::exchange(value, newValue);
    updateCallback(*this);
}
