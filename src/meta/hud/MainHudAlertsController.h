#pragma once

#include "economy/progress/Quest.h"
#include "engine/scene/Component.h"
#include "ui/hud/HudFace.h"

/// The badges on the HUD that say that something new waits behind a control: the main button, the menu's entries and
/// the side-room arrows. A badge is on exactly while its object is active. None is saved: the features that raise
/// them raise them again after a restart.
class MainHudAlertsController : public Component {
public:
    using AlertType = HudAlert;

    static void Describe(Schema<MainHudAlertsController>& s);

    void OnStart() override;

    /// Any badge that comes on also lights the main button's. `None`, `All` and unknown values have no badge of their
    /// own, but still light the main button's when `value` is true. Turning a badge off leaves the main button's be.
    void ToggleAlert(AlertType alert, bool value);
    /// False for `None`, `All` and unknown values.
    bool GetStatusOf(AlertType alert) const;
    void TurnOffAlerts();
    /// The task check: after a moment, the badges of what there is to do. Outfits granted as rewards and not yet seen
    /// light the Outfit badge.
    Routine SetAlertsRoutine();
    /// After `delay` seconds of real time, lights only the listed badges and presses the main button, so that the menu
    /// opens on them. Start it on the caller's object: it ends with that object.
    static Routine SetCustomAlerts(std::vector<AlertType> alerts, float delay);
    /// Lights the badge when a task of that kind is current, or could be offered now. It never turns one off; the
    /// answer is always false.
    bool SetAlert(const Quest& quest, AlertType alertType);
    /// Whether the task manager declares a current task of that kind.
    static bool CheckTask(const Quest& quest);

private:
    /// Empty for a value without a badge.
    Ref<GameObject> Badge(AlertType alert) const;

    Ref<GameObject> menuAlert;
    Ref<GameObject> outfitAlert;
    Ref<GameObject> clientAlert;
    Ref<GameObject> recipeAlert;
    Ref<GameObject> ingredientAlert;
    Ref<GameObject> mapAlert;
    Ref<GameObject> leftArrow;
    Ref<GameObject> rightArrow;
};
