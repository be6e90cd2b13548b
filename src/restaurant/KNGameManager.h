#pragma once

#include "engine/base/DateTime.h"
#include "narrative/activities/ActivityRef.h"
#include "narrative/scenes/NGameManager.h"
#include "save/PersistentVariable.h"

class BFDsManager;
class CameraMovementController;
class Canvas;
class CrossPromoManager;
class CurrencyConverterController;
class CustomerManager;
class DailyRewardsManager;
class FirstStarTutorial;
class HudFace;
class IdleManager;
class KelpParticles;
class KNCheats;
class KNNotifications;
class KNQuestManager;
class MainHudController;
class MapManager;
class NSceneController;
class OrdersManager;
class RatingManager;
class SessionManager;
class ShopAdAlertsController;
class SideRoomController;
class TradingManagerUI;
class UnlocksManager;

/// The game scene's manager. It hands out the other managers, loads the restaurant, and switches between the dining
/// room and the kitchen. See docs/restaurant.md.
///
/// An accessor gives an empty reference when the scene has no game manager, or its data does not set that field.
class KNGameManager : public NGameManager {
public:
    using GameplayHandler = Event<>;

    static void Describe(Schema<KNGameManager>& s);
    static Ref<KNGameManager> Instance();

    static Ref<MainHudController> MainHud() { return Manager(&KNGameManager::mainHudController); }
    static Ref<::CustomerManager> CustomerManager() { return Manager(&KNGameManager::customerManager); }
    static Ref<::IdleManager> IdleManager() { return Manager(&KNGameManager::idleManager); }
    static Ref<::OrdersManager> OrdersManager() { return Manager(&KNGameManager::ordersManager); }
    static Ref<::SessionManager> SessionManager() { return Manager(&KNGameManager::sessionManager); }
    static Ref<UnlocksManager> Unlocks() { return Manager(&KNGameManager::unlockManager); }
    static Ref<RatingManager> Rating() { return Manager(&KNGameManager::ratingManager); }
    static Ref<BFDsManager> BFDs() { return Manager(&KNGameManager::bfdsManager); }
    static Ref<::DailyRewardsManager> DailyRewardsManager() { return Manager(&KNGameManager::dailyRewardsManager); }
    static Ref<KNNotifications> Notifications() { return Manager(&KNGameManager::notifications); }
    static Ref<KelpParticles> Particles() { return Manager(&KNGameManager::particles); }
    static Ref<CameraMovementController> CameraMovement() { return Manager(&KNGameManager::cameraMovementController); }
    static Ref<SideRoomController> SideRoom() { return Manager(&KNGameManager::sideRoomController); }
    static Ref<KNCheats> Cheats() { return Manager(&KNGameManager::cheats); }
    static Ref<KNQuestManager> Quest() { return Manager(&KNGameManager::quest); }
    static Ref<ShopAdAlertsController> ShopAd() { return Manager(&KNGameManager::shopAd); }
    static Ref<::CrossPromoManager> CrossPromoManager() { return Manager(&KNGameManager::crossPromoManager); }
    static Ref<::MapManager> MapManager() { return Manager(&KNGameManager::mapManager); }
    static Ref<CurrencyConverterController> CurrencyConverter() { return Manager(&KNGameManager::currencyConverter); }
    static Ref<FirstStarTutorial> FirstStarTut() { return Manager(&KNGameManager::firstStarTutorial); }
    static Ref<TradingManagerUI> TradingUI() { return Manager(&KNGameManager::tradingUI); }
    /// Hands these accessors, and `KitchenIsOpen`, to `SceneManagers`.
    static void ProvideManagers();

    static int TotalPurchases_Decorations();
    static void SetTotalPurchases_Decorations(int total);
    /// Moves the saved count of the customers who are present.
    static void CountCustomersPresent(int change);

    void OnCreate() override;
    void OnShown() override;
    void OnStart() override;
    void Tick() override;

    bool IsCookingStationOn() const { return isCookingStationOn.Value(); }
    /// Whether the kitchen is on screen; false while there is no game manager.
    static bool KitchenIsOpen();
    int StoryWavesPassed() const { return storyWavesPassed.Value(); }
    void SetStoryWavesPassed(int waves) { storyWavesPassed.SetValue(waves); }
    int DaysPlayed() const { return daysPlayed.Value(); }
    DateTime LastDayPlayed() const { return lastDayPlayed.Value(); }
    /// The scene id of the restaurant that a launch opens.
    int CurrentRestaurant() const { return currentRestaurant.Value(); }
    void SetCurrentRestaurant(int id) { currentRestaurant.SetValue(id); }
    bool IsAnyPopupOpen() const { return isAnyPopupOpen; }

    void GoToKitchen();
    /// The kitchen calls this as it ends.
    void BackToRestaurant();
    /// Destroys the open kitchen, and feeds nobody.
    void BackToRestaurantAfterFocus();
    /// Takes note of the kitchen of this visit.
    void GetCurrentKitchen(Ref<GameObject> kitchen) { currentKitchen = kitchen; }

    void ChangeScene(int id);
    /// Empties the restaurant, and has the pools and waves start again in the next one. The caller then changes scene.
    void ResetRestaurantBehaviourOnReload();
    /// Queues an activity for `LoadActivities`, which brings them into the running scene.
    void AddActivity(int id) { activitiesToLoad.push_back(id); }
    void LoadActivities();
    // Does nothing: the activities load together, through `LoadActivities`.
    void LoadSingleActivity() {}

    GameplayHandler OnEndLoadActivity;
    GameplayHandler OnGoToKitchen;
    GameplayHandler OnBackToRestaurant;
    /// The kitchen was closed by a new wave.
    GameplayHandler OnSessionReset;

    /// For the rule of the interstitial at a wave's end: a rewarded ad was watched; the game time of the last one.
    bool watchedAd = false;
    float timePrevAd = 0;

private:
    template <class T>
    static Ref<T> Manager(Ref<T> KNGameManager::*field) {
        const Ref<KNGameManager> manager = Instance();
        return manager ? manager.Get()->*field : Ref<T>();
    }

    static void PlayBGM();
    static void RetryLoadAdd(bool closed);
    static void SetCountersOfBrokenActivitiesToZero();
    static void TagOfferwallUser();
    static void SetInitialAudioVolume();

    Routine FinishStarting();
    void UpdateDaysPlayed();
    void AnswerTesterKeys();
    void AnswerBackKey();
    void OnAnyPopupOpened();
    void OnAllPopupsClosed();
    void SetPopupBoolean();
    void OnBeginSceneload(int id, ActivityIds& forcedActivities);
    void ClearList();
    void ResetVarsOnBackToRestaurant();
    void ShowRatingUI(bool shown) const;
    /// The camera hides the restaurant while the kitchen is open.
    void SubscribeCulling();
    void SetAfterRestaurantReloaded();

    Ref<NSceneController> controller;
    Ref<MainHudController> mainHudController;
    /// The same component as `mainHudController`, as its calls are made.
    Ref<HudFace> hud;
    Ref<TradingManagerUI> tradingUI;
    Ref<::SessionManager> sessionManager;
    Ref<::CustomerManager> customerManager;
    Ref<::IdleManager> idleManager;
    Ref<::OrdersManager> ordersManager;
    Ref<UnlocksManager> unlockManager;
    Ref<RatingManager> ratingManager;
    Ref<BFDsManager> bfdsManager;
    Ref<::DailyRewardsManager> dailyRewardsManager;
    Ref<KNNotifications> notifications;
    Ref<KelpParticles> particles;
    Ref<CameraMovementController> cameraMovementController;
    Ref<SideRoomController> sideRoomController;
    Ref<KNCheats> cheats;
    Ref<KNQuestManager> quest;
    Ref<ShopAdAlertsController> shopAd;
    Ref<::CrossPromoManager> crossPromoManager;
    Ref<::MapManager> mapManager;
    Ref<CurrencyConverterController> currencyConverter;
    Ref<FirstStarTutorial> firstStarTutorial;
    Ref<GameObject> mainHUD;

    PersistentVariable<bool> isCookingStationOn;
    PersistentVariable<int> storyWavesPassed;
    PersistentVariable<int> daysPlayed;
    PersistentVariable<DateTime> lastDayPlayed;
    PersistentVariable<int> currentRestaurant;

    Ref<GameObject> currentKitchen;
    bool isAnyPopupOpen = false;
    RoutineHandle popupNotice;
    Ref<Canvas> mainCanvas;
    ActivityIds activitiesToLoad;
};
