#pragma once

#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class CurrencyController;
class PopupInfoController;

/// The restaurant screen's HUD, through which the game reaches its pieces: `KNGameManager::MainHud()`.
class MainHudController : public Component {
public:
    static void Describe(Schema<MainHudController>& s);

    Ref<CurrencyController> Currency() const { return currencyController; }
    Ref<PopupInfoController> InfoPopup() const { return infoPopup; }

    /// Hides the dining room's controls for the kitchen, or brings them back.
    void ToggleForCooking(bool status);

    /// While it is on, payments that are drawn by chance are doubled.
    bool DoublePaymentOn() const { return DoublePaymentOnGuid.Value(); }
    void SetDoublePaymentOn(bool on) { DoublePaymentOnGuid.SetValue(on); }

private:
    Ref<GameObject> mainButton;
    Ref<CurrencyController> currencyController;
    Ref<PopupInfoController> infoPopup;
    PersistentVariable<bool> DoublePaymentOnGuid;
};
