#include "meta/hud/MainHudController.h"

#include "economy/currency/CurrencyController.h"
#include "meta/hud/PopupInfoController.h"

void MainHudController::Describe(Schema<MainHudController>& s) {
    s.Field("currencyController", &MainHudController::currencyController).Required();
    s.Field("infoPopup", &MainHudController::infoPopup).Required();
    s.Field("DoublePaymentOnGuid", &MainHudController::DoublePaymentOnGuid).Required();
}
