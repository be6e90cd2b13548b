#pragma once

#include <functional>
#include <string>

#include "engine/object/Callback.h"

class GameObject;

/// One number on its way from a start to an end value. `TweenManager` makes and advances them.
class Tween {
public:
    enum class State { Running, Paused, Stopped };
    enum class StopAction { CompleteInterpolationAndCallFinish, CallFinish, DoNothing };
    using EaseFunction = std::function<float(float)>;
    using Handler = Callback<Tween&>;

    struct Config {
        /// One id on two objects gives two independent tweens.
        Config(Ref<GameObject> sceneObject, std::string id, float startValue, float endValue, float duration,
               bool useUnscaledTime = false);
        Config(std::string uniqueId, float startValue, float endValue, float duration, bool useUnscaledTime = false);

        float Length() const;

        Ref<GameObject> sceneObject;
        std::string id;
        /// A new tween replaces the one with the same unique id.
        std::string uniqueId;
        float startValue;
        float endValue;
        float duration;
        bool useUnscaledTime;
    };

    Tween(Config config, EaseFunction easeFunction, Handler updateCallback, Handler finishCallback);

    const Config& CurrentConfig() const { return config; }
    State CurrentState() const { return state; }
    float Time() const { return time; }
    float Progress() const { return progress; }
    float DeltaProgress() const { return deltaProgress; }
    float Value() const { return value; }
    float DeltaValue() const { return deltaValue; }

    void Update(float elapsedTime);
    /// Final: a stopped tween ignores everything, another `Stop` too.
    void Stop(StopAction stopAction);
    void Pause();
    void Resume();

private:
    void UpdateInterpolation();

    Config config;
    State state = State::Running;
    float time = 0;
    float progress = 0;
    float deltaProgress = 0;
    float value = 0;
    float deltaValue = 0;
    Handler updateCallback;
    Handler finishCallback;
    EaseFunction easeFunction;
};
