#include "meta/hud/MainHudController.h"

#include "economy/currency/CurrencyController.h"
#include "meta/hud/PopupInfoController.h"

void MainHudController::Describe(Schema<MainHudController>& s) {
    s.Field("mainButton", &MainHudController::mainButton).Required();
    s.Field("currencyController", &MainHudController::currencyController).Required();
    s.Field("infoPopup", &MainHudController::infoPopup).Required();
    s.Field("DoublePaymentOnGuid", &MainHudController::DoublePaymentOnGuid).Required();
}

void MainHudController::ToggleForCooking(bool status) {
    mainButton->SetActive(status);
    currencyController->Owner().SetActive(status);
}
