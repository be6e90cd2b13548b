#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class CanvasGroup;
class Image;

/// A second splash step, for a build whose splash loads a scene between itself and the game: it waits for the deferred
/// popups, loads the game, merges its own scene into it and goes.
class KNSplashScreenController : public Component {
public:
    static void Describe(Schema<KNSplashScreenController>& s);

    void OnStart() override { StartRoutine(GameLoadRoutine()); }
    void EndMWSplash() { canContinue = true; }

private:
    Routine GameLoadRoutine();

    Ref<AudioSource> splashAudioSource;
    Ref<Image> progressBar;
    Ref<CanvasGroup> gameSplashImage;
    Ref<GameObject> GDPR;
    Ref<GameObject> ageGate;
    Ref<GameObject> aTTPrePrompt;
    Ref<GameObject> crosspromoParent;
    bool canContinue = false;
    int sceneToLoad = 2;
};
