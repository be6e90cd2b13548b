#pragma once

#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "ui/camera/CameraMovementController.h"

class DecorationMenu;
class GameObject;
class PopupInfoController;

/// The HUD's badges, each on a control that something new waits behind.
enum class HudAlert { None, Menu, Outfit, Client, Recipe, Ingredient, Map, LeftArrow, RightArrow, All };

/// The restaurant's HUD as the features of play below it see it: the room the camera shows and its arrows, its modes
/// and badges, its toast and its ad button. The HUD implements it; the game manager's folder provides the HUD as it
/// registers, so that `Current` finds it as lazily as the game manager's accessor does. Null before that and while the
/// scene has no HUD.
class HudFace {
public:
    using CameraPoints = CameraMovementController::CameraPoints;

    static void Provide(HudFace* (*current)()) { provided = current; }
    static HudFace* Current() { return provided ? provided() : nullptr; }

    virtual CameraPoints CameraPosition() const = 0;
    virtual bool IsDecorationModeOn() const = 0;
    virtual bool DoublePaymentOn() const = 0;
    virtual void SetIsRepairPopupOpen(bool open) = 0;
    virtual void GoToMainRoom() = 0;
    /// The camera in the dining room at once, whatever move it was making, as for the kitchen, which stands there.
    virtual void PutCameraInMainRoom() = 0;
    virtual void HideArrows(CameraPoints side) = 0;
    /// Those that lead out of the room that the camera shows.
    virtual void ShowCurrentArrows() = 0;
    /// Hides the dining room's controls for the kitchen, or brings them back.
    virtual void ToggleForCooking(bool status) = 0;
    /// The decoration editor, and the toast; empty on a HUD without them.
    virtual Ref<DecorationMenu> Decoration() const = 0;
    virtual Ref<PopupInfoController> InfoPopup() const = 0;

    /// Plays the decoration transition's `trigger`, and hides or brings back the room's arrows around it.
    virtual void CallParameter(std::string_view trigger) = 0;
    virtual void CloseMenuIfOpened() = 0;
    virtual void ShowCurrencyUI() = 0;
    virtual void ShowChecklist(bool shown) = 0;
    /// Empty on a HUD without one.
    virtual Ref<GameObject> OfferwallButton() const = 0;
    /// Offers the wave ad that waited for decoration mode to end, if one did.
    virtual void ShowWaitingAdButton() = 0;

    /// False while the HUD has no badges; the calls on them below then do nothing.
    virtual bool HasAlerts() const = 0;
    virtual void ToggleAlert(HudAlert alert, bool value) = 0;
    /// The badges' task check, run on the badges' own object.
    virtual void StartAlertsRoutine() = 0;

    /// False while the HUD has no ad button; the calls on it below then do nothing, and `AdCompleted` is null.
    virtual bool HasAdButton() const = 0;
    virtual void HideAdButton() = 0;
    virtual void SetAdWatched(bool watched) = 0;
    /// Raised after a completed video of the ad button has brought its wave.
    virtual Event<>* AdCompleted() = 0;

protected:
    ~HudFace() = default;

private:
    static inline HudFace* (*provided)() = nullptr;
};
