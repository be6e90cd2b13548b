#pragma once

#include "core/tween/Easings.h"
#include "core/tween/Tween.h"
#include "engine/scene/Component.h"

class Curve;

/// Keeps every tween by its unique id and advances them once a frame. It puts itself in the world on first use.
class TweenManager : public Component {
public:
    /// A tween with the same unique id is dropped, with no callbacks. The new one first moves in the next pass.
    static std::shared_ptr<Tween> Create(Tween::Config config, Tween::EaseFunction easeFunction,
                                         Tween::Handler updateCallback, Tween::Handler finishCallback = {});
    static std::shared_ptr<Tween> Create(Tween::Config config, Easings::All easeType, Tween::Handler updateCallback,
                                         Tween::Handler finishCallback = {});
    static std::shared_ptr<Tween> Create(Tween::Config config, const Curve& animationCurve,
                                         Tween::Handler updateCallback, Tween::Handler finishCallback = {});
    static std::shared_ptr<Tween> Delay(Ref<GameObject> reference, std::string id, float time, bool useUnscaledTime,
                                        Tween::Handler finishCallback);

    // An empty `reference` matches the tweens that have no owner, or whose owner is gone.
    static void StopTween(std::string_view id, Tween::StopAction stopAction);
    static void StopTween(Ref<GameObject> reference, Tween::StopAction stopAction);
    static void PauseTween(std::string_view id);
    static void PauseTween(Ref<GameObject> reference);
    static void ResumeTween(std::string_view id);
    static void ResumeTween(Ref<GameObject> reference);

    void Tick() override;
};
