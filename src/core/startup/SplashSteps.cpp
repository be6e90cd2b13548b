/*
 * Holds the scene merge and the picture fade that end a splash.
 */
#include "core/startup/SplashSteps.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/CanvasGroup.h"

namespace {

constexpr float kFadePerSecond = 3;

}  // namespace

void SplashSteps::MergeFirstSceneIntoSecond() {
    const std::vector<LoadedScene>& loaded = Scenes::Get().Loaded();
    if (loaded.size() >= 2) Scenes::Get().Merge(loaded[0].handle, loaded[1].handle);
}

Routine SplashSteps::FadeOut(Ref<CanvasGroup> picture) {
    // An empty picture ends the fade at once. Otherwise alpha falls by 3 per second: a delta of
    // 0.02 takes off 0.06.
    while (picture && picture->alpha > 0) {
        picture->alpha = std::max(picture->alpha - kFadePerSecond * Time::Delta(), 0.0f);
        co_await FixedStep{};
    }
}
