/*
 * Holds the running tweens in a table by unique id, and moves them on in `Tick`. The forms of
 * `Create` and `Delay` all end in the first `Create`, which makes the object that ticks and puts
 * the tween in the table. Stopping, pausing and resuming pick tweens by id or owner and only
 * change their state; a stopped tween stays in the table until the next pass removes it.
 */
#include "core/tween/TweenManager.h"

#include "engine/animation/Curve.h"

namespace {

PerApp<Ref<GameObject>> root;
PerApp<std::map<std::string, std::shared_ptr<Tween>>> tweens;
PerApp<std::int64_t> lastFrame{-1};

// Compares the plain id, not the unique one, so stopping "fade" reaches the tweens of that id on
// every object.
bool Matches(const Tween& tween, std::string_view id) {
    return tween.CurrentConfig().id == id;
}

bool Matches(const Tween& tween, Ref<GameObject> reference) {
    return tween.CurrentConfig().sceneObject == reference;
}

/// A copy, since callbacks may change the table.
template <class Key>
std::vector<std::shared_ptr<Tween>> Matching(const Key& key) {
    std::vector<std::shared_ptr<Tween>> found;
    for (const auto& [uniqueId, tween] : *tweens) {
        if (Matches(*tween, key)) found.push_back(tween);
    }
    return found;
}

}  // namespace

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, Tween::EaseFunction easeFunction,
                                            Tween::Handler updateCallback, Tween::Handler finishCallback) {
    if (!*root) {
        *root = GameObject::Create("TweenManager");
        (*root)->AddComponent<TweenManager>();
        (*root)->SurviveSceneLoads();
    }
    std::shared_ptr<Tween>& entry = (*tweens)[config.uniqueId];
    // Stopping the old tween matters because others may still hold it, and it would otherwise
    // count as running. DoNothing calls no callback, so the table cannot change while `entry`
    // refers into it.
    if (entry) entry->Stop(Tween::StopAction::DoNothing);
    entry = std::make_shared<Tween>(std::move(config), std::move(easeFunction), std::move(updateCallback),
                                    std::move(finishCallback));
    return entry;
}

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, Easings::All easeType, Tween::Handler updateCallback,
                                            Tween::Handler finishCallback) {
    // `at` throws for a value that names no curve, before any running tween is replaced.
    return Create(std::move(config), Easings::Functions().at(easeType), std::move(updateCallback),
                  std::move(finishCallback));
}

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, const Curve& animationCurve,
                                            Tween::Handler updateCallback, Tween::Handler finishCallback) {
    // The curve is captured by copy, so the tween does not depend on how long the caller's curve
    // lives.
    const auto ease = [animationCurve](float progress) { return animationCurve.Evaluate(progress); };
    return Create(std::move(config), ease, std::move(updateCallback), std::move(finishCallback));
}

// A tween from 0 to 1 whose value nobody watches; only its end counts. The reference must not be
// empty, because `Config` reads the owner's id. A second delay with the same owner and id replaces
// the first, whose callback is then not called.
std::shared_ptr<Tween> TweenManager::Delay(Ref<GameObject> reference, std::string id, float time, bool useUnscaledTime,
                                           Tween::Handler finishCallback) {
    return Create({reference, std::move(id), 0, 1, time, useUnscaledTime}, Easings::All::Linear, {},
                  std::move(finishCallback));
}

void TweenManager::StopTween(std::string_view id, Tween::StopAction stopAction) {
    for (const auto& tween : Matching(id)) tween->Stop(stopAction);
}

void TweenManager::StopTween(Ref<GameObject> reference, Tween::StopAction stopAction) {
    for (const auto& tween : Matching(reference)) tween->Stop(stopAction);
}

void TweenManager::PauseTween(std::string_view id) {
    for (const auto& tween : Matching(id)) tween->Pause();
}

void TweenManager::PauseTween(Ref<GameObject> reference) {
    for (const auto& tween : Matching(reference)) tween->Pause();
}

void TweenManager::ResumeTween(std::string_view id) {
    for (const auto& tween : Matching(id)) tween->Resume();
}

void TweenManager::ResumeTween(Ref<GameObject> reference) {
    for (const auto& tween : Matching(reference)) tween->Resume();
}

void TweenManager::Tick() {
    // Stores the current frame and compares the one before it, so a second call within a frame
    // does not advance the tweens twice.
    if (std::exchange(*lastFrame, Time::FrameCount()) == Time::FrameCount()) return;
    std::erase_if(*tweens, [](const auto& entry) { return entry.second->CurrentState() == Tween::State::Stopped; });

    // Callbacks may add tweens, so the loop goes over a copy of the keys, and a key added on the
    // way waits for the next pass. Entries are erased only above, before the loop, which is why
    // `at` finds every key.
    std::vector<std::string> keys;
    for (const auto& [key, tween] : *tweens) keys.push_back(key);
    for (const std::string& key : keys) {
        // Held by value: a callback may replace the tween that is calling it.
        const std::shared_ptr<Tween> tween = tweens->at(key);
        tween->Update(tween->CurrentConfig().useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    }
}
