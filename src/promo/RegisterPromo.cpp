/*
 * Makes the promo component types known to the registry and queues two pieces of startup work. The
 * types are added at once, while whatever needs scenes, settings or localization is handed to
 * `AtStartup`. One startup step gives the policy addresses to the localization; the other
 * subscribes to scene loads, and its handler unsubscribes at the first one.
 */
#include "promo/RegisterPromo.h"

#include "core/privacy/CCPA.h"
#include "device/Settings.h"
#include "engine/assets/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/text/localization/Localization.h"
#include "promo/codes/KelpnookPasswordController.h"
#include "promo/codes/MarrowNet.h"
#include "promo/crosspromo/CrossPromoItem.h"
#include "promo/crosspromo/CrossPromoManager.h"
#include "promo/crosspromo/gameslist/HideShowGO.h"
#include "promo/crosspromo/gameslist/MarrowCrossActions.h"
#include "promo/crosspromo/gameslist/MarrowCrossInterstatial.h"
#include "promo/crosspromo/gameslist/MarrowCrossList.h"
#include "promo/crosspromo/gameslist/MarrowCrossPromo.h"
#include "promo/crosspromo/gameslist/MarrowCrossViews.h"
#include "promo/crosspromo/gifts/CrossPromoManager.h"
#include "promo/crosspromo/gifts/PopupCrossPromoManager.h"
#include "promo/links/GoToWebsite.h"
#include "promo/links/OutAppMessage.h"
#include "promo/links/OutOfGamePopup.h"
#include "promo/privacy/AgeGate.h"
#include "promo/privacy/AgeGateNumpad.h"
#include "promo/privacy/PrivacyButtons.h"
#include "promo/privacy/PrivacyCenterController.h"
#include "promo/privacy/PrivacyCenterPopup.h"
#include "promo/rating/RateMeManager.h"
#include "promo/rating/RateMeUI.h"
#include "promo/share/BFDTakeScreenshotAndShare.h"
#include "promo/share/FlashEffect.h"
#include "promo/share/ScreenTaker.h"
#include "promo/share/ShareManager.h"
#include "promo/share/SocialShareActions.h"
#include "promo/support/ContactHelp.h"

namespace {

void OnFirstSceneLoaded(const LoadedScene&) {
    // Removing itself makes the handler run for the first scene alone. It is a named function so
    // that `Add` and `Remove` can be given the same one.
    Scenes::Get().OnSceneLoaded.Remove(OnFirstSceneLoaded);
    DisableAnalyticsOnStartup::OnRuntimeMethodLoad();
}

/// A text can link to the policy and the terms, `<link={PrivacyUrl}>`, at the addresses that the settings give.
void OfferPolicyAddresses() {
    Localization& localization = Localization::Get();
    // The name has to match the one in braces in the texts: renamed here alone, `{PrivacyUrl}`
    // would no longer get its address.
    localization.SetGlobalParameter("PrivacyUrl", Service<Settings>().Text("privacyUrl"));
    localization.SetGlobalParameter("TermsUrl", Service<Settings>().Text("termsUrl"));
}

}  // namespace

void RegisterPromo(Registry& registry) {
    registry.Add<AgeGate, AgeGateNumpad>();
    registry.Add<PrivacyCenterHandler, PrivacyCenterPopup, OptOutPopup, ShowCCPAOrConsentForm, ConsentSettings,
                 ShowOnlyUSDandQA, SetPrivacyPreferences>();
    registry.Add<GoToWebsite, GoToWebsiteWithCCPA, GoToWebWithCCPA, OutOfGamePopup, OutAppMessage, OutOfAppPopup,
                 ContactHelp>();
    registry.Add<RateMeManager, RateMeUI>();
    // `KelpnookPasswordController` describes itself as an extension of `PasswordController`, and
    // both are registered as types of their own.
    registry.Add<HttpPasswordRequest, PasswordController, KelpnookPasswordController, MarrowNetActions,
                 MarrowNetInputField>();
    registry.Add<ScreenTaker, FlashEffect, BFDTakeScreenshotAndShare, ShareManager, SocialShareActions>();
    // Without the qualifier, `CrossPromoManager` and `CrossPromoItem` would mean the global
    // classes of the same names, which the next call registers.
    registry.Add<Marrowick::CrossPromo::CrossPromoManager, Marrowick::CrossPromo::CrossPromoItem,
                 Marrowick::CrossPromo::CrossPromoScaler, Marrowick::CrossPromo::CrossPromoID>();
    registry.Add<CrossPromoManager, CrossPromoDates, CrossPromoItem, PopupCrossPromoManager>();
    registry.Add<MarrowCrossActions, MarrowCrossGameBanner, MarrowCrossGameIcon, MarrowCrossGameName,
                 MarrowCrossInstallButton, MarrowCrossGameObject, MarrowCrossGameTMName, MarrowCrossList,
                 MarrowCrossPromo, MarrowCrossInterstatial, HideShowGO>();
    // Put off to startup, so that registering the types does not itself touch `Scenes`.
    registry.AtStartup([] { Scenes::Get().OnSceneLoaded.Add(OnFirstSceneLoaded); });
    registry.AtStartup(OfferPolicyAddresses);
}
