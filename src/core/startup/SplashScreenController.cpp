/*
 * Drives the launch from the studio's animation to the running game. OnCreate settles the setup
 * data and the stored age, then starts GameLoadRoutine, which waits for the animation, starts
 * LoadScene beside itself and either awaits the popups or hands them to another object. The
 * routines share asynOperation: LoadScene fills it, EnterGameScene releases it, and UpdateProgress
 * reads it for the bar. The setup's showPopupsInNextScene decides both when the scene may activate
 * and who ends the splash.
 */
#include "core/startup/SplashScreenController.h"

#include "core/components/AnimationEnd.h"
#include "core/privacy/CCPA.h"
#include "core/startup/BasicSetupData.h"
#include "core/startup/LoadSplashPopupsController.h"
#include "core/startup/SplashSteps.h"
#include "core/startup/StartupRules.h"
#include "device/Preferences.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "promo/crosspromo/gifts/CrossPromoManager.h"

namespace {

constexpr int kGeneralAudienceAge = 36;
/// The bar never runs ahead of this much time.
constexpr double kFullBarSeconds = 10.01;
constexpr double kBackgroundLingerSeconds = 3;

}  // namespace

void SplashScreenController::Describe(Schema<SplashScreenController>& s) {
    using Self = SplashScreenController;
    s.Field("canvasAnimation", &Self::canvasAnimation);
    s.Field("animationAudioSource", &Self::animationAudioSource);
    s.Field("progressBar", &Self::progressBar).Required();
    s.Field("gameSplashBackground", &Self::gameSplashBackground).Required();
    s.Field("gameSplashImage", &Self::gameSplashImage).Required();
    s.Field("splashAnimation", &Self::splashAnimation).Required();
    s.Field("MWLogo", &Self::MWLogo).Required();
    s.Field("fullscreenpopup", &Self::fullscreenpopup).Required();
    s.Field("animationEnd", &Self::animationEnd).Required();
    s.Field("eventSystem", &Self::eventSystem);
    s.Field("setSplashScreenSprite", &Self::setSplashScreenSprite);
    s.Field("sceneToLoad", &Self::sceneToLoad);
    s.Action("ShowSplashImage", &Self::ShowSplashImage);
}

void SplashScreenController::OnCreate() {
    data = BasicSetupData::LoadOrWarn();
    // A default setup stands in for a missing asset, so the later reads of data need no null
    // checks.
    if (!data) data = Assets().Keep(MakeObject<BasicSetupData>());
    fullscreenpopupDates = CrossPromoDates::Load();
    // Read before the next line stores an age, because AgeIsUnasked turns false from then on. For
    // a global audience the stored 36 also makes AgeGate return without a keypad.
    firstTime = data->isGlobalAudience && StartupRules::AgeIsUnasked();
    if (firstTime) Prefs().SetInt(CCPA::kPlayerAgeKey, kGeneralAudienceAge);
    SetAudioMixer();
    StartRoutine(GameLoadRoutine());
    Owner().SurviveSceneLoads();
}

void SplashScreenController::SetAudioMixer() {
    if (animationAudioSource) animationAudioSource->SetVolume(Prefs().GetFloat("MUSIC", 1));
}

Routine SplashScreenController::GameLoadRoutine() {
    if (data->hideMFProgressBar) progressBar->color = kWhite.WithAlpha(0);
    const bool inEurope = StartupRules::IsEuropeanZone(Time::UtcOffset());
    MWLogo->SetActive(false);
    co_await NextFrame{};

    splashAnimation->SetActive(true);
    // UpdateProgress measures its time from here, so this must be set before the first call to it.
    startingTime = Time::Elapsed();
    co_await Until{[this] { return animationEnd->animationEnded; }};

    // Started without co_await, so the load runs beside the popups.
    StartRoutine(LoadScene());
    if (data->gameSplashTemplate) {
        ShowSplashImage();
        MWLogo->SetActive(true);
    }
    UpdateProgress(0, 0.3f);
    splashTimeEnd = Time::Elapsed();
    Prefs().SetString("UserType", inEurope ? "EU" : "WW");
    UpdateProgress(0.1f, 0.4f);

    // With deferred popups the scene is entered at once and the splash object is left alive for
    // the runner. Otherwise every popup ends before the scene is released, and the splash destroys
    // itself after the fade.
    if (data->showPopupsInNextScene) {
        GameObject::Create("LoadPopups")->AddComponent<LoadSplashPopupsController>()->Init(this);
        OnStartLoading->Raise();
        co_await EnterGameScene();
    } else {
        co_await LoadPopups();
        co_await EnterGameScene();
        co_await SplashSteps::FadeOut(gameSplashImage);
        Owner().Destroy();
    }
    // Counted at the end, so the popups awaited above still see this launch's number: in the third
    // launch SessionNumber() gives 3 to them and 4 after this call.
    StartupRules::CountSession();
}

Routine SplashScreenController::LoadScene() {
    asynOperation = Scenes::Get().Load(sceneToLoad, LoadMode::Additive);
    // Deferred popups need the game scene, so it may activate as soon as it is loaded. Otherwise
    // it is held until EnterGameScene.
    asynOperation->allowActivation = data->showPopupsInNextScene;
    co_await Until{[this] { return asynOperation->isDone; }};
}

Routine SplashScreenController::EnterGameScene() {
    asynOperation->allowActivation = true;
    // The game's picture is created under this background, so it shares the background's remaining
    // 3 seconds.
    DestroyAfter(&gameSplashBackground->Owner(), kBackgroundLingerSeconds);
    while (!asynOperation->isDone) {
        UpdateProgress(0.65f, 1);
        co_await NextFrame{};
    }
    // Equal bounds force the bar to full, whatever the clock says.
    UpdateProgress(1, 1);
    if (eventSystem) eventSystem->Owner().Destroy();
    co_await NextFrame{};
    SplashSteps::MergeFirstSceneIntoSecond();
}

void SplashScreenController::ShowSplashImage() {
    // Both the animation's action and GameLoadRoutine can come here, so a second call must not add
    // another copy.
    if (splashPicture || !data->gameSplashTemplate) return;
    splashPicture = Instantiate(data->gameSplashTemplate, &gameSplashBackground->Owner());
}

void SplashScreenController::UpdateProgress(float min, float max) {
    // Deferred popups may outlast the bar.
    if (!progressBar || !asynOperation) return;
    const auto byTime = static_cast<float>((Time::Elapsed() - startingTime) / kFullBarSeconds);
    // The slower of load and clock wins, then the window applies. With the load at 0.9 after 5
    // seconds, the clock gives about 0.4995: a window of 0.25 to 0.55 shows that, and one of 0.1
    // to 0.4 shows 0.4.
    progressBar->fillAmount = std::clamp(std::min(asynOperation->progress, byTime), min, max);
}
