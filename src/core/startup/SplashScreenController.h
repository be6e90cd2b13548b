#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

class AnimationEnd;
class AudioSource;
class BasicSetupData;
class CrossPromoDates;
class CanvasGroup;
class EventSystem;
class Image;
struct SceneLoad;

/// Runs the splash scene: the studio's animation, then the start-up's questions while the game scene loads behind, then
/// the fade into the game. The setup asset can defer the questions to `LoadSplashPopupsController`.
class SplashScreenController : public Component {
public:
    static void Describe(Schema<SplashScreenController>& s);

    /// Tells the deferred runner that the player may go on.
    static inline PerApp<Event<>> OnStartLoading;

    void OnCreate() override;

    /// Puts the game's picture under the background, once. The animation may ask for it early, to fade into it.
    void ShowSplashImage();
    /// The privacy notice, the age gate, attribution, the consent form and the cross-promotion, each to its end.
    Routine LoadPopups();
    /// This platform has no tracking prompt: it takes a frame and shows nothing.
    Routine ShowATT(Ref<GameObject> prePrompt);

protected:
    virtual Routine LoadScene();

private:
    void SetAudioMixer();
    Routine GameLoadRoutine();
    Routine EnterGameScene();
    /// The bar follows the load and the clock, but only within the window of the moment.
    void UpdateProgress(float min, float max);
    void ShowLogoBehindPopups();

    Routine GDPR();
    Routine AgeGate();
    Routine ATT();
    Routine ConsentForm();
    Routine CrossPromo();
    Routine WhileActive(Ref<GameObject> popup, float minProgress, float maxProgress);
    Ref<GameObject> CreatePopup(Ref<GameObject> original, std::string_view role);

    Ref<GameObject> canvasAnimation;
    Ref<AudioSource> animationAudioSource;
    Ref<Image> progressBar;
    Ref<Image> gameSplashBackground;
    Ref<CanvasGroup> gameSplashImage;
    Ref<GameObject> splashAnimation;
    Ref<GameObject> MWLogo;
    Ref<GameObject> fullscreenpopup;
    Ref<AnimationEnd> animationEnd;
    Ref<EventSystem> eventSystem;
    bool setSplashScreenSprite = true;
    int sceneToLoad = 1;

    std::shared_ptr<SceneLoad> asynOperation;
    Ref<BasicSetupData> data;
    /// Loaded with the setup; the cross-promotion goes by the session count, not by these days.
    Ref<CrossPromoDates> fullscreenpopupDates;
    Ref<GameObject> splashPicture;
    /// Whether this launch is asking a first-run question.
    bool firstTime = false;
    double startingTime = 0;
    double splashTimeEnd = 0;
};
