#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class CanvasGroup;
class Image;
struct SceneLoad;

/// A self-contained splash with a shrinking logo and fades, which asks the player nothing. `LoadGame` starts it.
class SplashSceneLoader : public Component {
public:
    static constexpr std::string_view ageDesignationPref = "USER_AGE";
    /// The last one created.
    static inline PerApp<Ref<SplashSceneLoader>> Instance;

    static void Describe(Schema<SplashSceneLoader>& s);

    void OnCreate() override { *Instance = this; }

    void LoadGame();
    /// For the last frame of the logo's animation.
    void CanLoadNextScene() { marrowDudeLoadingFinished = true; }
    Ref<Image> LogoRenderer();

protected:
    virtual Routine GameLoadRoutine();

private:
    /// For a splash with no picture of the game. It merges no scenes.
    Routine EmpthyLoadRoutine();
    std::shared_ptr<SceneLoad> StartHeldLoad() const;
    Routine ShrinkLogo(float step);
    Routine FadeColorScreen(float step);

    Ref<AudioSource> SplashSource;
    Ref<GameObject> ageRequesterHolder;
    Ref<Image> colorScreen;
    Ref<CanvasGroup> gameSplashImage;
    Ref<Image> progressBar;
    Ref<GameObject> progressBG;
    bool marrowDudeLoadingFinished = false;
    Ref<GameObject> ageRequester;
    Ref<GameObject> GDPR;
    int sceneToLoad = 1;
    Ref<Image> logoRenderer;
};
