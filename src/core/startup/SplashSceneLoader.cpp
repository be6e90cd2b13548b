/*
 * Loads the next scene additively behind a logo splash and keeps it from activating until the logo
 * has had its time. LoadGame picks one of two routines by whether a picture of the game is
 * assigned; both take their load from StartHeldLoad and release it through allowActivation. The
 * longer routine also waits for CanLoadNextScene, then fades the picture out, merges the scenes
 * and destroys the splash.
 */
#include "core/startup/SplashSceneLoader.h"

#include "core/startup/SplashSteps.h"
#include "device/Preferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace {

constexpr int kDefaultAgeDesignation = 1800;
constexpr float kHeldProgress = 0.9f;
constexpr float kLogoPopScale = 1.08f;

}  // namespace

void SplashSceneLoader::Describe(Schema<SplashSceneLoader>& s) {
    using Self = SplashSceneLoader;
    s.Field("SplashSource", &Self::SplashSource);
    s.Field("ageRequesterHolder", &Self::ageRequesterHolder);
    s.Field("colorScreen", &Self::colorScreen).Required();
    s.Field("gameSplashImage", &Self::gameSplashImage);
    s.Field("progressBar", &Self::progressBar);
    s.Field("progressBG", &Self::progressBG);
    s.Field("ageRequester", &Self::ageRequester);
    s.Field("GDPR", &Self::GDPR);
    s.Field("sceneToLoad", &Self::sceneToLoad);
    s.Field("logoRenderer", &Self::logoRenderer);
    s.Action("LoadGame", &Self::LoadGame);
    s.Action("CanLoadNextScene", &Self::CanLoadNextScene);
}

void SplashSceneLoader::LoadGame() {
    StartRoutine(gameSplashImage ? GameLoadRoutine() : EmpthyLoadRoutine());
}

Ref<Image> SplashSceneLoader::LogoRenderer() {
    if (!logoRenderer) logoRenderer = GetComponent<Image>();
    return logoRenderer;
}

Routine SplashSceneLoader::GameLoadRoutine() {
    // The load starts ahead of the wait, so it can progress behind the logo's animation. The loop
    // below ends only once CanLoadNextScene has set the flag.
    const std::shared_ptr<SceneLoad> load = StartHeldLoad();
    while (!marrowDudeLoadingFinished) co_await FixedStep{};
    gameSplashImage->Owner().SetActive(true);
    LogoRenderer()->Owner().SetLocalScale(Vec2(kLogoPopScale));
    co_await ShrinkLogo(0.12f);
    co_await FadeColorScreen(0.15f);
    // Written only when the key is missing, so a value stored earlier is kept.
    if (!Prefs().HasKey(ageDesignationPref)) Prefs().SetInt(ageDesignationPref, kDefaultAgeDesignation);

    load->allowActivation = true;
    while (!load->isDone) {
        progressBar->fillAmount = load->progress;
        co_await NextFrame{};
    }
    progressBar->fillAmount = 1;
    co_await Seconds{0.5};
    co_await NextFrame{};
    co_await SplashSteps::FadeOut(gameSplashImage);
    co_await RealSeconds{0.15};
    SplashSteps::MergeFirstSceneIntoSecond();
    // This comes last because the steps above still use this object's fields.
    Destroy(Owner().Parent());
}

Routine SplashSceneLoader::EmpthyLoadRoutine() {
    const std::shared_ptr<SceneLoad> load = StartHeldLoad();
    // The load is still held here, so progress of 0.9 counts as ready instead of waiting for
    // isDone alone.
    while (load->progress < kHeldProgress && !load->isDone) {
        Log::Info("{}", load->progress);
        co_await NextFrame{};
    }
    co_await ShrinkLogo(0.1f);
    load->allowActivation = true;
    co_await FadeColorScreen(0.06f);
    co_await FixedStep{};
}

std::shared_ptr<SceneLoad> SplashSceneLoader::StartHeldLoad() const {
    std::shared_ptr<SceneLoad> load = Scenes::Get().Load(sceneToLoad, LoadMode::Additive);
    load->allowActivation = false;
    return load;
}

Routine SplashSceneLoader::ShrinkLogo(float step) {
    for (float t = 0; t <= 1;) {
        t += step;
        GameObject& logo = LogoRenderer()->Owner();
        // Each step scales what the last one left, so the shrinking compounds: with a step of
        // 0.12, a scale of 1.08 becomes 0.9504 and then about 0.722.
        logo.SetLocalScale(Lerp(logo.LocalScale(), Vec2(0), t));
        co_await FixedStep{};
    }
}

Routine SplashSceneLoader::FadeColorScreen(float step) {
    while (colorScreen->color.a > 0) {
        // The lower bound lands alpha on exactly 0, which ends the loop: from 1, a step of 0.15
        // takes 7 rounds.
        colorScreen->color.a = std::max(colorScreen->color.a - step, 0.0f);
        co_await FixedStep{};
    }
}
