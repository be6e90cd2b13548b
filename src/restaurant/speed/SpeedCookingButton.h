#pragma once

#include "restaurant/speed/RewardedBoostButton.h"
#include "services/ads/PlacementReward.h"

/// The HUD's speed-cooking offer: after a rewarded video, for `IdleManager::SpeedCookingDuration()` seconds every
/// order in the dining room is served without its countdown. It shows while guests are in the restaurant and hides
/// when it has emptied. `KNGameManager::MainHud()->SpeedCooking()`.
///
/// It must stand on an object that stays active: the watcher that hides the button runs on it.
class SpeedCookingButton : public RewardedBoostButton {
public:
    static constexpr std::string_view kPlacement = "speedCookingAd";
    static constexpr std::string_view kIdleCaption = "Fast Cooking";

    SpeedCookingButton();
    /// The HUD's button, shown or hidden. Empty in a scene without one.
    static Ref<SpeedCookingButton> Current();
    /// Raised at every showing, also of a button already shown.
    static inline PerApp<Event<>> OnStart;
    /// Raised when the button hides because the restaurant has emptied.
    static inline PerApp<Event<>> OnFinish;

    void OnCreate() override;

    /// Shows the button, unless the tutorial runs, the kitchen is open or the decoration editor is.
    void ShowIfPossible();
    /// Restarts the watcher that hides the button once every seat is free and no boost runs.
    void WatchForEmptyRestaurant();
    Routine HideIfRestaurantIsEmpty();
    void TapAdButton() override;
    void WatchAd(const PlacementReward& placement, bool completed);
    void SpeedUpCooking();
    void HideButton();

    void CheckContent(ContentCheck& check) override;

private:
    Routine EmptyBar(float duration);
    Routine EndBoost(float duration, float keptOrderWait);

    RoutineHandle hideButtonRoutine;
};
