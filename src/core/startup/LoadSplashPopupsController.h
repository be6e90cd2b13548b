#pragma once

#include "core/hub/Singleton.h"

class SplashScreenController;

/// Runs the start-up popups from the game scene, when the setup asset defers them there.
class LoadSplashPopupsController : public Singleton<LoadSplashPopupsController> {
public:
    void Init(Ref<SplashScreenController> splash);
    /// Runs the popups, then destroys the splash and this object. Ends at once when nothing is deferred.
    Routine WaitToShowPopups();

private:
    void OnStartLoading() { startLoading = true; }

    bool startLoading = false;
    Ref<SplashScreenController> splashScreenController;
};
