#pragma once

#include "engine/scene/Component.h"

class CameraDrag;
class CheatsManager;
class CorbelManager;
class NotificationManager;
class NTimeManager;
class ParticleController;
class PopupNavigationController;
class RateMeManager;
class ShareManager;
class ToolAdsManager;
class ToolAudioManager;
class TransitionController;

/// The hub of the game scene. It hands out the framework's tools, starts them, and saves when the player leaves.
///
/// An accessor gives an empty reference when the tool is not set, or when there is no hub, as during the splash.
class Marrow : public Component {
public:
    static void Describe(Schema<Marrow>& s);
    static Ref<Marrow> Instance();

    /// The one accessor that searches the scene when its tool is not set.
    static Ref<PopupNavigationController> PopUp();
    static Ref<NotificationManager> Notifications() { return Tool(&Marrow::notificationManager); }
    static Ref<RateMeManager> RateMe() { return Tool(&Marrow::rateMeManager); }
    /// Has the rating prompt's manager ask for the next review that many seconds later; nothing without one.
    static void AskForNextReviewAfter(double seconds);
    static Ref<ShareManager> Share() { return Tool(&Marrow::share); }
    static Ref<::CheatsManager> CheatsManager() { return Tool(&Marrow::cheatsManager); }
    static Ref<ToolAudioManager> AudioManager() { return Tool(&Marrow::audioManager); }
    static Ref<ToolAdsManager> Ads() { return Tool(&Marrow::adsManager); }
    static Ref<CorbelManager> Corbel() { return Tool(&Marrow::corbelManager); }
    static Ref<TransitionController> Transitions() { return Tool(&Marrow::transitionManager); }
    static Ref<::ParticleController> ParticleController() { return Tool(&Marrow::particleController); }
    static Ref<NTimeManager> TimeManager() { return Tool(&Marrow::timeManager); }
    static Ref<::CameraDrag> CameraDrag() { return Tool(&Marrow::cameraDrag); }
    static void SetCameraDrag(Ref<::CameraDrag> drag);

    void OnStart() override;
    void OnAppFocus(bool focus) override;
    void OnAppPause(bool pause) override;
    void OnAppQuit() override;

private:
    template <class T>
    static Ref<T> Tool(Ref<T> Marrow::*field) {
        const Ref<Marrow> hub = Instance();
        return hub ? hub.Get()->*field : Ref<T>();
    }

    void InitManagers();

    Ref<NotificationManager> notificationManager;
    Ref<RateMeManager> rateMeManager;
    Ref<ShareManager> share;
    Ref<::CheatsManager> cheatsManager;
    Ref<ToolAudioManager> audioManager;
    Ref<ToolAdsManager> adsManager;
    Ref<PopupNavigationController> popUpManager;
    Ref<CorbelManager> corbelManager;
    Ref<TransitionController> transitionManager;
    Ref<::ParticleController> particleController;
    Ref<NTimeManager> timeManager;
    Ref<::CameraDrag> cameraDrag;
};
