/*
 * Runs one routine from start to end: popups first, then the load, polled once a frame, then the
 * merge and its own removal.
 */
#include "core/startup/KNSplashScreenController.h"

#include "core/startup/LoadSplashPopupsController.h"
#include "core/startup/SplashSteps.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

void KNSplashScreenController::Describe(Schema<KNSplashScreenController>& s) {
    using Self = KNSplashScreenController;
    s.Field("splashAudioSource", &Self::splashAudioSource);
    s.Field("progressBar", &Self::progressBar);
    s.Field("gameSplashImage", &Self::gameSplashImage);
    s.Field("GDPR", &Self::GDPR);
    s.Field("ageGate", &Self::ageGate);
    s.Field("aTTPrePrompt", &Self::aTTPrePrompt);
    s.Field("crosspromoParent", &Self::crosspromoParent);
    s.Field("sceneToLoad", &Self::sceneToLoad);
    s.Action("EndMWSplash", &Self::EndMWSplash);
}

Routine KNSplashScreenController::GameLoadRoutine() {
    // Returns without waiting for popups when none were deferred to this scene.
    co_await LoadSplashPopupsController::Instance()->WaitToShowPopups();
    // Additive, so the present scene stays, and with it this component and its running routine.
    const std::shared_ptr<SceneLoad> load = Scenes::Get().Load(sceneToLoad, LoadMode::Additive);
    while (!load->isDone) {
        Log::Info("asynOperation.progress {}", load->progress);
        co_await NextFrame{};
    }
    co_await RealSeconds{0.1};
    SplashSteps::MergeFirstSceneIntoSecond();
    co_await RealSeconds{0.3};
    // Must stay last, as it destroys the object that this routine belongs to.
    Owner().Destroy();
}
