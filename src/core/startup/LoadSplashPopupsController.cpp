/*
 * Shows popups that the splash screen deferred, then removes the splash controller's object and
 * its own. Init has to come first: without the controller that it stores, WaitToShowPopups ends at
 * once.
 */
#include "core/startup/LoadSplashPopupsController.h"

#include "core/startup/BasicSetupData.h"
#include "core/startup/SplashScreenController.h"
#include "core/startup/StartupRules.h"
#include "engine/base/NumberText.h"
#include "promo/crosspromo/CrossPromoItem.h"

void LoadSplashPopupsController::Init(Ref<SplashScreenController> splash) {
    splashScreenController = splash;
    Marrowick::CrossPromo::CrossPromoItem::OnCloseCrossPromo->Add(this, &LoadSplashPopupsController::OnStartLoading);
    SplashScreenController::OnStartLoading->Add(this, &LoadSplashPopupsController::OnStartLoading);
}

Routine LoadSplashPopupsController::WaitToShowPopups() {
    const Ref<BasicSetupData> data = BasicSetupData::LoadOrWarn();
    // Leaving here skips the two Destroy calls below, so both objects stay.
    if (!data || !data->showPopupsInNextScene || !splashScreenController) co_return;
    co_await splashScreenController->LoadPopups();

    const bool willShowCrossPromo = StartupRules::IsCrossPromoSession();
    Log::Info("willShowCrossPromo : {}, MySessions: {}", NumberText::FromBool(willShowCrossPromo),
              StartupRules::SessionNumber());
    // Waits for `startLoading` in a cross-promo session or the first one; any other session goes
    // straight on to the clean-up.
    if (willShowCrossPromo || StartupRules::IsFirstSession()) co_await Until{[this] { return startLoading; }};
    splashScreenController->Owner().Destroy();
    Owner().Destroy();
}
