/*
 * Opens the privacy centre in a layout that fits the screen and closes it the way it was opened.
 * The mode given to OpenPrivacyCenter is kept for the whole app, and ClosePrivacyCenter reads it
 * to pick the matching pop.
 */
#include "promo/privacy/PrivacyCenterController.h"

#include "core/hub/Marrow.h"
#include "core/privacy/CCPA.h"
#include "engine/assets/ContentName.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Button.h"
#include "promo/privacy/PrivacyCenterPopup.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

const ContentName kLandscapeCenter{"popup", "PrivacyCenterStandAloneLandscape Variant"};
const ContentName kPortraitCenter{"popup", "PrivacyCenterStandAlonePortrait Variant"};

}  // namespace

void PrivacyCenterController::OpenPrivacyCenter(PopupOpenMode mode) {
    *openMode = mode;
    const Ref<PopupNavigationController> stack = Marrow::PopUp();
    // The layout is chosen at the moment of opening. A screen of 1920 by 1080 gets the landscape
    // popup; a square one counts as portrait, because the width must be strictly greater.
    const auto center = stack->GetPopup<PrivacyCenterPopup>(IsLandscape() ? kLandscapeCenter : kPortraitCenter);
    if (!center) return Log::Fault("The privacy centre is missing");
    // The accept callback has to be set before the popup goes on the stack, as both branches below
    // return or end with showing it.
    center->SetOnAccept(stack->PopCallback());
    if (mode == PopupOpenMode::Present) return stack->PresentNavigationItem(center);
    stack->PushNavigationItem(center);
}

void PrivacyCenterController::ClosePrivacyCenter() {
    if (*openMode == PopupOpenMode::Present) return Marrow::PopUp()->PopPresentedNavigationItem();
    Marrow::PopUp()->PopNavigationItem();
}

void PrivacyCenterController::OnOptoutButton(bool trackingAllowed) {
    // The button reports permission while the flag stores an opt-out, so the value is negated.
    CCPA::GDPROptOut(!trackingAllowed);
}

bool PrivacyCenterController::IsLandscape() {
    return Service<Screen>().Width() > Service<Screen>().Height();
}

void PrivacyCenterHandler::Describe(Schema<PrivacyCenterHandler>& s) {
    s.Field("privacyCenterButton", &PrivacyCenterHandler::privacyCenterButton).Required();
}

void PrivacyCenterHandler::OnCreate() {
    // The handler captures nothing, so it does not depend on this component. It opens in Push
    // mode, which makes ClosePrivacyCenter use the ordinary pop.
    privacyCenterButton->onClick.Add(
        [] { PrivacyCenterController::OpenPrivacyCenter(PrivacyCenterController::PopupOpenMode::Push); });
}
