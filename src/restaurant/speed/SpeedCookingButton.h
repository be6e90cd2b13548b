#pragma once

#include "engine/scene/Component.h"
#include "services/ads/PlacementReward.h"

class Button;
class IdleManager;
class Image;
class Text;

/// The HUD's speed-cooking offer: after a rewarded video, for `IdleManager::SpeedCookingDuration()` seconds every
/// order in the dining room is served without its countdown. It shows while guests are in the restaurant and hides
/// when it has emptied. `KNGameManager::MainHud()->SpeedCooking()`.
///
/// It must stand on an object that stays active: the watcher that hides the button runs on it.
class SpeedCookingButton : public Component {
public:
    static constexpr std::string_view kPlacement = "speedCookingAd";
    static constexpr std::string_view kIdleCaption = "Fast Cooking";

    static void Describe(Schema<SpeedCookingButton>& s);
    /// Raised at every showing, also of a button already shown.
    static inline PerApp<Event<>> OnStart;
    /// Raised when the button hides because the restaurant has emptied.
    static inline PerApp<Event<>> OnFinish;

    void OnCreate() override;

    Ref<GameObject> AdButton() const { return adButton; }
    bool IsInUse() const { return isInUse; }

    /// Shows the button, unless the tutorial runs, the kitchen is open or the decoration editor is.
    void ShowIfPossible();
    /// Restarts the watcher that hides the button once every seat is free and no boost runs.
    void WatchForEmptyRestaurant();
    Routine HideIfRestaurantIsEmpty();
    void TapAdButton();
    void WatchAd(const PlacementReward& placement, bool completed);
    void SpeedUpCooking();
    void ResetButton();
    void HideButton();

    void CheckContent(ContentCheck& check) override;

private:
    /// The caption in the chosen language, unless a boost counts down in its place.
    void ShowCaption();
    Routine ShowTimer(float duration);
    Routine EmptyBar(float duration);
    Routine EndBoost(float duration, float keptOrderWait);

    Ref<Text> mainText;
    Ref<GameObject> adText;
    Ref<Image> barFill;
    Ref<GameObject> adButton;
    Ref<Button> btn;
    Ref<::IdleManager> idleManager;
    RoutineHandle hideButtonRoutine;
    bool isInUse = false;
};
