// The splash controller's chain of start-up popups.

#include "core/privacy/CCPA.h"
#include "core/privacy/GDPRPopUp.h"
#include "core/startup/BasicSetupData.h"
#include "core/startup/SplashScreenController.h"
#include "core/startup/StartupRules.h"
#include "device/AttributionSdk.h"
#include "device/ConsentSdk.h"
#include "promo/crosspromo/CrossPromoManager.h"

namespace {

// Both popup loops look this often, so a closed popup can go unnoticed for up to 0.3 seconds.
constexpr double kPollSeconds = 0.3;
constexpr double kPauseBeforePopupSeconds = 1;
constexpr double kAdCloseSeconds = 0.5;

}  // namespace

// The order matters: the age gate comes before ATT and ConsentForm, which both ask
// CCPA::isMinor(). The lower bounds given to UpdateProgress rise from step to step, so a skipped
// popup still moves the bar forward.
Routine SplashScreenController::LoadPopups() {
    co_await GDPR();
    UpdateProgress(0.25f, 0.55f);
    co_await AgeGate();
    UpdateProgress(0.33f, 0.7f);
    co_await ATT();
    UpdateProgress(0.5f, 0.95f);
    co_await ConsentForm();
    co_await CrossPromo();
    Destroy(canvasAnimation);
}

Routine SplashScreenController::GDPR() {
    // The notice is for a device clock in the European range, and only until it has been accepted.
    if (!StartupRules::IsEuropeanZone(Time::UtcOffset()) || GDPRPopUp::WasAccepted()) co_return;
    const Ref<GameObject> popup = CreatePopup(data->GDPR, "privacy notice");
    if (!popup) co_return;
    const Ref<GDPRPopUp> notice = popup->GetComponent<GDPRPopUp>();
    // The status has to be on before the loop, which takes its turning off as the player's answer.
    notice->SetGDPRStatus(true);
    while (notice->IsGDPROn()) {
        co_await Seconds{kPollSeconds};
        UpdateProgress(0.2f, 0.5f);
    }
    popup->SetActive(false);
}

Routine SplashScreenController::AgeGate() {
    // An age stored in an earlier launch, or by OnCreate for a global audience, skips the keypad
    // and its pause.
    if (!StartupRules::AgeIsUnasked()) co_return;
    const Ref<GameObject> keypad = CreatePopup(data->NumericAgeGate, "age gate");
    if (!keypad) co_return;
    co_await Seconds{kPauseBeforePopupSeconds};
    ShowLogoBehindPopups();
    keypad->SetActive(true);
    co_await WhileActive(keypad, 0.3f, 0.65f);
}

Routine SplashScreenController::ATT() {
    ShowLogoBehindPopups();
    AttributionSdk& attribution = Service<AttributionSdk>();
    // Init comes first, then tracking is set in either direction, so each launch applies the
    // present answer of isMinor().
    attribution.Init();
    if (CCPA::isMinor()) {
        attribution.StopAllTracking();
    } else {
        attribution.ResumeAllTracking();
    }
    co_await NextFrame{};
}

Routine SplashScreenController::ShowATT(Ref<GameObject>) {
    co_await NextFrame{};
}

Routine SplashScreenController::ConsentForm() {
    // A minor is not shown the consent form; the chain goes straight on to the cross-promotion.
    if (CCPA::isMinor()) co_return;
    Service<ConsentSdk>().SetDebugMode(false);
    co_await Service<ConsentSdk>().RunConsentFlow();
}

Routine SplashScreenController::CrossPromo() {
    // The date must be stored before the tester's rule below, which counts days from it.
    StartupRules::NoteFirstSessionDate();
    // Either rule is enough. The tester's rule is asked first, so it can bring up an ad in a
    // launch that the session count would skip.
    if (!StartupRules::TesterAsksForCrossPromo() && !StartupRules::IsCrossPromoSession()) co_return;
    co_await Seconds{kPauseBeforePopupSeconds};
    // Without the client, or with nothing to show, the launch goes on as if no ad was due.
    const Ref<Marrowick::CrossPromo::CrossPromoManager> promotion =
        Marrowick::CrossPromo::CrossPromoManager::Instance();
    const bool shown = promotion && promotion->ShowFullscreen(fullscreenpopup);
    OnStartLoading->Raise();
    // The wait follows the first child of fullscreenpopup, so with no child there is nothing to
    // wait for.
    if (shown && fullscreenpopup->ChildCount() > 0) {
        co_await WhileActive(fullscreenpopup->Child(0), 0.6f, 1);
        splashTimeEnd = Time::Elapsed() - kAdCloseSeconds;
    }
    OnStartLoading->Raise();
}

Routine SplashScreenController::WhileActive(Ref<GameObject> popup, float minProgress, float maxProgress) {
    // Ends when the popup is deactivated or its reference is empty, and at once if either holds at
    // the start.
    while (popup && popup->ActiveSelf()) {
        co_await Seconds{kPollSeconds};
        UpdateProgress(minProgress, maxProgress);
    }
}

Ref<GameObject> SplashScreenController::CreatePopup(Ref<GameObject> original, std::string_view role) {
    // A popup missing from the setup is logged and skipped: GDPR and AgeGate return on the empty
    // reference, and the launch goes on.
    if (!original) {
        Log::Fault("the setup asset names no {}", role);
        return {};
    }
    firstTime = true;
    // Popups are created under the splash's own object, so they go when it is destroyed.
    return Instantiate(original, &Owner());
}

void SplashScreenController::ShowLogoBehindPopups() {
    if (!data->showPopupsInNextScene) MWLogo->SetActive(true);
}
