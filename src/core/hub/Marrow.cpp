/*
 * Gives static access to the tools held by one hub component, initialises some of them at start,
 * and saves as the app loses the player. Accessors find the hub first and then read one of its
 * fields, so they work without a hub by giving an empty reference. The tools come from data,
 * except the camera drag, which is set at run time, and the popup controller, which can also be
 * searched for.
 */
#include "core/hub/Marrow.h"

#include "cheats/server/CheatsManager.h"
#include "core/hub/Singleton.h"
#include "core/time/NTimeManager.h"
#include "core/utils/GameVersion.h"
#include "promo/rating/RateMeManager.h"
#include "promo/share/ShareManager.h"
#include "save/SaveManager.h"
#include "services/ads/ToolAdsManager.h"
#include "services/backend/CorbelManager.h"
#include "services/notifications/NotificationManager.h"
#include "ui/audio/ToolAudioManager.h"
#include "ui/particles/ParticleController.h"
#include "ui/popups/PopupNavigationController.h"
#include "ui/transitions/TransitionController.h"

// `cameraDrag` has no entry, as it arrives through SetCameraDrag.
void Marrow::Describe(Schema<Marrow>& s) {
    s.Field("popUpManager", &Marrow::popUpManager);
    s.Field("transitionManager", &Marrow::transitionManager);
    s.Field("audioManager", &Marrow::audioManager);
    s.Field("particleController", &Marrow::particleController);
    s.Field("adsManager", &Marrow::adsManager);
    s.Field("corbelManager", &Marrow::corbelManager);
    s.Field("notificationManager", &Marrow::notificationManager);
    s.Field("rateMeManager", &Marrow::rateMeManager);
    s.Field("timeManager", &Marrow::timeManager);
    s.Field("cheatsManager", &Marrow::cheatsManager);
    s.Field("share", &Marrow::share);
}

void Marrow::AskForNextReviewAfter(double seconds) {
    // The delayed call is placed on the rating manager itself. RateMe() is empty both without a
    // hub and without the tool, so one check covers both.
    if (const Ref<RateMeManager> rateMe = RateMe()) rateMe->CallAfter(seconds, &RateMeManager::AskForNextReview);
}

Ref<Marrow> Marrow::Instance() {
    return FindCached<Marrow>();
}

Ref<PopupNavigationController> Marrow::PopUp() {
    const Ref<Marrow> hub = Instance();
    // The result is kept in the hub's field, so the search is repeated only while nothing is
    // found.
    if (hub && !hub->popUpManager) hub->popUpManager = FindObjectOfType<PopupNavigationController>();
    return Tool(&Marrow::popUpManager);
}

void Marrow::SetCameraDrag(Ref<::CameraDrag> drag) {
    // Without a hub the reference is dropped, not kept for a hub that appears later.
    if (const Ref<Marrow> hub = Instance()) hub->cameraDrag = drag;
}

void Marrow::OnStart() {
    Log::Info("{}", GameVersion());
    InitManagers();
}

// Starts only these four tools, popups first. A missing popup controller is logged and the others
// still start; the rest are skipped silently when not set.
void Marrow::InitManagers() {
    if (popUpManager) {
        popUpManager->Init();
    } else {
        Log::Warning("<color=red>MARROW: PopupNavigationController not set on Marrow template.</color>");
    }
    if (audioManager) audioManager->Init();
    if (cheatsManager) cheatsManager->Init();
    if (adsManager) adsManager->Init();
}

void Marrow::OnAppFocus(bool focus) {
    // The flags of the two hooks have opposite senses: leaving is `false` for focus and `true` for
    // pause.
    if (!focus) SaveManager::SerializeIfDirty();
}

void Marrow::OnAppPause(bool pause) {
    if (pause) SaveManager::SerializeIfDirty();
}

void Marrow::OnAppQuit() {
    SaveManager::SerializeIfDirty();
}
