/*
 * Runs the restaurant scene: it hands its managers to other code, moves between dining room and
 * kitchen, and rebuilds customers and pools when the scene changes. The isCookingStationOn
 * variable decides which side is active; GoToKitchen sets it and both ways back clear it through
 * ResetVarsOnBackToRestaurant. A reload has two halves. ResetRestaurantBehaviourOnReload empties
 * the old state and hooks the pooler's events, and SetAfterRestaurantReloaded resumes the waves
 * and unhooks them once the pooler is set.
 */
#include "restaurant/KNGameManager.h"

#include "core/hub/Marrow.h"
#include "core/hub/SceneManagers.h"
#include "core/hub/Singleton.h"
#include "core/pooling/GOPooler.h"
#include "core/privacy/CCPA.h"
#include "core/time/NTimeManager.h"
#include "core/tutorial/FirstRun.h"
#include "core/tutorial/StarLesson.h"
#include "core/tutorial/TutorialLead.h"
#include "core/utils/TesterTools.h"
#include "device/Preferences.h"
#include "device/ads/OfferwallSdk.h"
#include "economy/celebrations/Celebrations.h"
#include "economy/currency/CurrencyConverterController.h"
#include "economy/progress/TaskList.h"
#include "economy/rating/RatingManager.h"
#include "economy/rating/RatingUI.h"
#include "economy/unlocks/StoryUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/input/Input.h"
#include "engine/object/Declared.h"
#include "engine/widgets/Canvas.h"
#include "kitchen/orders/OrdersManager.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/ManagerFaces.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/seats/CustomersPathManager.h"
#include "restaurant/waves/SessionManager.h"
#include "services/ads/ToolAdsManager.h"
#include "services/notifications/KNNotifications.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/employees/EmployeeEffects.h"
#include "staff/repair/SideRoomController.h"
#include "ui/audio/Sounds.h"
#include "ui/audio/ToolAudioManager.h"
#include "ui/camera/CameraCulling.h"
#include "ui/camera/CameraMovementController.h"
#include "ui/hud/HudFace.h"
#include "ui/particles/KelpParticles.h"
#include "ui/particles/ParticleController.h"
#include "ui/popups/PopupInfoController.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr double kMusicDelaySeconds = 0.1;
constexpr double kPopupNoticeSeconds = 0.1;
// Bounds the FixesInProcess counters and the tester's number keys. Those keys are made from a
// single digit, so this must stay below 10.
constexpr int kRestaurantCount = 2;
constexpr int kCanvasOrderForBackKey = 2;

/// The launch counter starts at 1 and is raised by the splash, so the first launch sees this.
constexpr int kFirstSession = 2;
constexpr float kInitialMusicLevel = 0.8f;
constexpr float kInitialMusicDecibels = -16;

const PersistentVariable<int> kDecorationPurchases{"0aeee093-b88c-49b0-93f5-3b33a27be0c5"};
// Zeroed when the manager is created and on both ways back from the kitchen; CountCustomersPresent
// moves it in between.
const PersistentVariable<int> kCustomersPresent{"6fc7235a-7d14-479d-b2ee-e95b12f34c2b"};

}  // namespace

void KNGameManager::Describe(Schema<KNGameManager>& s) {
    s.Extends<NGameManager>();
    // Required matters here: sessionManager, customerManager and idleManager are dereferenced
    // below without a check, while ratingManager and unlockManager may be missing and are tested
    // before use.
    s.Field("sessionManager", &KNGameManager::sessionManager).Required();
    s.Field("customerManager", &KNGameManager::customerManager).Required();
    s.Field("idleManager", &KNGameManager::idleManager).Required();
    s.Field("ordersManager", &KNGameManager::ordersManager).Required();
    s.Field("ratingManager", &KNGameManager::ratingManager);
    s.Field("unlockManager", &KNGameManager::unlockManager);
    s.Field("notifications", &KNGameManager::notifications);
    s.Field("particles", &KNGameManager::particles);
    s.DeclaredField("shopAd", &KNGameManager::shopAd);
    s.Field("cameraMovementController", &KNGameManager::cameraMovementController);
    s.Field("mainHUD", &KNGameManager::mainHUD);
    s.Field("currencyConverter", &KNGameManager::currencyConverter);
    s.DeclaredField("bfdsManager", &KNGameManager::bfdsManager);
    s.Field("sideRoomController", &KNGameManager::sideRoomController);
    s.DeclaredField("cheats", &KNGameManager::cheats);
    s.Field("tradingUI", &KNGameManager::tradingUI);
    s.DeclaredField("mapManager", &KNGameManager::mapManager);
    s.DeclaredField("quest", &KNGameManager::quest);
    s.DeclaredField("dailyRewardsManager", &KNGameManager::dailyRewardsManager);
    s.DeclaredField("firstStarTutorial", &KNGameManager::firstStarTutorial);
    s.DeclaredField("crossPromoManager", &KNGameManager::crossPromoManager);
    s.Field("isCookingStationOn", &KNGameManager::isCookingStationOn).Required();
    s.Field("storyWavesPassed", &KNGameManager::storyWavesPassed).Required();
    s.Field("daysPlayed", &KNGameManager::daysPlayed).Required();
    s.Field("lastDayPlayed", &KNGameManager::lastDayPlayed).Required();
    s.Field("currentRestaurant", &KNGameManager::currentRestaurant).Required();
    s.Action("GoToKitchen", &KNGameManager::GoToKitchen);
}

Ref<KNGameManager> KNGameManager::Instance() {
    return FindCached<KNGameManager>();
}

void KNGameManager::ProvideManagers() {
    SceneManagers::Provide(&KNGameManager::MainHud);
    // The function looks the manager up at the time of the call, so a request made while there is
    // no manager gets null instead of a stale HUD.
    HudFace::Provide([]() -> HudFace* {
        const Ref<KNGameManager> game = Instance();
        return game ? game->hud.Get() : nullptr;
    });
    SceneManagers::Provide(&KNGameManager::CustomerManager);
    SceneManagers::Provide(&KNGameManager::IdleManager);
    SceneManagers::Provide(&KNGameManager::OrdersManager);
    SceneManagers::Provide(&KNGameManager::SessionManager);
    SceneManagers::Provide(&KNGameManager::Unlocks);
    SceneManagers::Provide(&KNGameManager::Rating);
    // The unary plus turns the lambda into a plain function pointer. The field is held under its
    // declared type, so the cast to Celebrations happens at each request.
    SceneManagers::Provide<Celebrations>(+[] { return DeclaredAs<Celebrations>(BFDs()); });
    SceneManagers::Provide(&KNGameManager::DailyRewardsManager);
    SceneManagers::Provide(&KNGameManager::Notifications);
    SceneManagers::Provide(&KNGameManager::Particles);
    SceneManagers::Provide(&KNGameManager::CameraMovement);
    SceneManagers::Provide(&KNGameManager::SideRoom);
    SceneManagers::Provide(&KNGameManager::Cheats);
    SceneManagers::Provide(&KNGameManager::Quest);
    SceneManagers::Provide<TaskList>(+[] { return DeclaredAs<TaskList>(Quest()); });
    SceneManagers::Provide(&KNGameManager::ShopAd);
    SceneManagers::Provide(&KNGameManager::CrossPromoManager);
    SceneManagers::Provide(&KNGameManager::MapManager);
    SceneManagers::Provide(&KNGameManager::CurrencyConverter);
    SceneManagers::Provide<StarLesson>(+[] { return DeclaredAs<StarLesson>(FirstStarTut()); });
    SceneManagers::Provide(&KNGameManager::TradingUI);
    SceneManagers::ProvideKitchenIsOpen(&KNGameManager::KitchenIsOpen);
    SceneManagers::ProvideAvailableCrossPromo([] {
        // With no promotion manager, or one that is not a CrossPromoGifts, the answer is false.
        const Ref<CrossPromoGifts> promotion = DeclaredAs<CrossPromoGifts>(KNGameManager::CrossPromoManager());
        return promotion && promotion->AvailableCrossPromo();
    });
}

int KNGameManager::TotalPurchases_Decorations() {
    return kDecorationPurchases.Value();
}

void KNGameManager::SetTotalPurchases_Decorations(int total) {
    kDecorationPurchases.SetValue(total);
}

void KNGameManager::CountCustomersPresent(int change) {
    // The change is signed: 3 present and a change of -1 leave 2.
    kCustomersPresent.SetValue(kCustomersPresent.Value() + change);
}

void KNGameManager::OnCreate() {
    NGameManager::OnCreate();
    // These listeners are added before ChangeScene below, so they are already in place when this
    // manager's own first scene is loaded.
    ListenWhileShown(*NSceneManager::OnSceneLoadStart, &KNGameManager::OnBeginSceneload);
    ListenWhileShown(*PopupNavigationController::OnAllPopupsClosed, &KNGameManager::OnAllPopupsClosed);
    ListenWhileShown(*PopupNavigationController::OnAnyPopupOpened, &KNGameManager::OnAnyPopupOpened);
    CallAfter(kMusicDelaySeconds, &PlayBGM);
    // Play begins in the dining room, whatever value the variable still holds from before.
    isCookingStationOn.SetValue(false);
    SetCountersOfBrokenActivitiesToZero();
    ChangeScene(CurrentRestaurant());
    if (mainHUD) {
        hud = mainHUD->GetComponent<HudFace>();
        // The HUD is kept twice, as the HudFace that this code calls and as the declared
        // controller. The dynamic_cast crosses from the interface to the Object behind it, and
        // gives null if no HudFace was found.
        mainHudController = DeclaredCast<MainHudController>(dynamic_cast<Object*>(hud.Get()));
        mainCanvas = mainHUD->GetComponentInParent<Canvas>();
    }
    *PopupNavigationController::AllowBackButton = FirstRun::IsFinished();
    RetryLoadAdd(false);
    kCustomersPresent.SetValue(0);
    SubscribeCulling();
}

void KNGameManager::SubscribeCulling() {
    const Ref<CameraCulling> culling = FindObjectOfType<CameraCulling>();
    if (!culling) return;
    // A reset in the kitchen takes the place of the way back, so each way out pairs with the way in.
    for (GameplayHandler* move : {&OnGoToKitchen, &OnBackToRestaurant, &OnSessionReset}) {
        // One toggle answers all three events, so two ways in without a way out between them would
        // leave the culling reversed. GoToKitchen returns early when the kitchen is already open,
        // which prevents that.
        move->Add(culling, &CameraCulling::ToggleRestaurant);
    }
}

void KNGameManager::OnShown() {
    NSceneManager::OnSceneLoadEnd->Remove(this, &KNGameManager::ClearList);
}

void KNGameManager::OnStart() {
    TagOfferwallUser();
    if (FirstRun::IsFinished() && shopAd) DeclaredAs<ShopAlert>(shopAd)->ShowShopAlert();
    *ParticleController::DefaultLayerName = "Foreground";
    StartRoutine(FinishStarting());
}

Routine KNGameManager::FinishStarting() {
    // The steps below run after the frame in which OnStart ran has ended, not inside OnStart.
    co_await EndOfFrame{};
    SetInitialAudioVolume();
    UpdateDaysPlayed();
    if (FirstRun::IsFinished() && dailyRewardsManager) DeclaredAs<DayReward>(dailyRewardsManager)->CheckDayReward();
}

void KNGameManager::PlayBGM() {
    Log::Info("CALL PLAY AUDIO");
    if (const Ref<ToolAudioManager> audio = Marrow::AudioManager()) audio->PlaySoundWithLoopByName(Sounds::kMusic);
}

void KNGameManager::RetryLoadAdd(bool /*closed*/) {
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    // Passes itself as the last callback, so that callback asks for the next interstitial in turn.
    // The argument is unused; it is there to fit the callback. Nothing is requested while one is
    // ready.
    if (ads && !ads->IsInterstitialReady()) ads->LoadInterstitial({}, {}, &RetryLoadAdd);
}

void KNGameManager::SetCountersOfBrokenActivitiesToZero() {
    for (int restaurant = 1; restaurant <= kRestaurantCount; ++restaurant) {
        const std::string name = fmt::format("FixesInProcess{}", restaurant);
        // Only a count below zero is put back: -1 becomes 0, while 2 stays 2. A variable not yet
        // saved reads as the default 0 and is not written.
        if (SaveManager::GetPersistentVariable("User", name, 0) < 0)
            SaveManager::SetPersistentVariable("User", name, 0);
    }
}

void KNGameManager::TagOfferwallUser() {
    OfferwallSdk& offerwall = Service<OfferwallSdk>();
    const std::vector<std::string> tags = offerwall.UserTags();
    const bool isMinor = CCPA::isMinor();
    const std::string right = isMinor ? "Minor" : "Adult";
    const std::string wrong = isMinor ? "Adult" : "Minor";
    // Leaves the user with the one tag that fits. A minor tagged "Adult" gains "Minor" here and
    // loses "Adult" below; a minor tagged only "Minor" passes both tests untouched.
    if (std::ranges::count(tags, right) == 0) {
        offerwall.AddUserTag(right);
        Log::Info("Add tag {}", isMinor ? "minor" : "Adult");
    }
    // `tags` was read before the addition above, so an empty list still counts as empty here and
    // the opposite tag is removed as well.
    if (tags.empty() || std::ranges::count(tags, wrong) > 0) {
        offerwall.RemoveUserTag(wrong);
        Log::Info("Remove tag {}", isMinor ? "Adult" : "minor");
    }
}

void KNGameManager::SetInitialAudioVolume() {
    // Later launches keep the player's own levels: the second one reads 3 and returns here. A
    // missing counter reads as 1 and returns too.
    if (Prefs().GetInt("TotalSessions", 1) != kFirstSession) return;
    // Preferences take a level and the tracks take decibels, so both are set. For effects, 1 goes
    // with 0 decibels, which is unchanged loudness.
    Prefs().SetFloat("MUSIC", kInitialMusicLevel);
    Prefs().SetFloat("SFX", 1);
    if (const Ref<ToolAudioManager> audio = Marrow::AudioManager()) {
        audio->SetVolumeLevelForTrack(ACollectionGroup::MUSIC, kInitialMusicDecibels);
        audio->SetVolumeLevelForTrack(ACollectionGroup::SFX, 0);
    }
}

void KNGameManager::UpdateDaysPlayed() {
    const DateTime today = NTimeManager::CurrentTime().Date();
    // Both sides are dates without a time, so a second start on the same day adds nothing. A gap
    // of five days adds 1, not 5: days played are counted, not days passed.
    if (today > LastDayPlayed().Date()) daysPlayed.SetValue(DaysPlayed() + 1);
    lastDayPlayed.SetValue(today);
}

void KNGameManager::Tick() {
    AnswerTesterKeys();
    AnswerBackKey();
}

void KNGameManager::AnswerTesterKeys() {
    const Input& input = Service<Input>();
    if (!input.KeyHeld(KeyOf('c')) || !TesterTools::AreUnlocked()) return;
    for (int id = 1; id <= kRestaurantCount; ++id) {
        // The digit is built from the id, so '0' + 2 is the 2 key. Acting on release gives one
        // load for a press, however long the key is held.
        if (!input.KeyUp(KeyOf(static_cast<char>('0' + id)))) continue;
        // The reset must come before the load, because it hooks the pooler to the event that says
        // the new scene is ready.
        ResetRestaurantBehaviourOnReload();
        LoadSceneByID(id);
    }
    if (input.KeyUp(KeyOf('l'))) LoadActivities();
}

void KNGameManager::AnswerBackKey() {
    if (!Service<Input>().KeyHeld(Key::Escape) || !FirstRun::IsFinished()) return;
    // Once for each press: a key held down would otherwise come back every frame. Decoration mode holds the stack's
    // back key off, so that the key leaves the mode rather than ask to quit; a store or message over the mode closes
    // first, as it would outside it.
    const bool press = Service<Input>().KeyDown(Key::Escape) && !*PopupNavigationController::AllowBackButton &&
                       hud->IsDecorationModeOn();
    PopupNavigationController& stack = *Marrow::PopUp();
    // With a store open over decoration mode, the first press closes the store and returns, and
    // the next one reaches the last line and leaves the mode. The stack is asked directly because
    // isAnyPopupOpen turns true only a moment after a popup opens.
    if (press && stack.IsAnyPopupOpen()) return stack.PopNavigationItem();
    if (isAnyPopupOpen) return;
    // OnAllPopupsClosed puts the order back to 0.
    if (*PopupNavigationController::AllowBackButton && mainCanvas) mainCanvas->sortingOrder = kCanvasOrderForBackKey;
    if (press) hud->Decoration()->OnClickDecorationButton();
}

void KNGameManager::OnAnyPopupOpened() {
    // A second popup opened while the notice is pending does not restart the delay.
    if (!popupNotice.IsRunning()) popupNotice = CallAfter(kPopupNoticeSeconds, &KNGameManager::SetPopupBoolean);
    hud->HideArrows(HudFace::CameraPoints::All);
}

void KNGameManager::SetPopupBoolean() {
    isAnyPopupOpen = true;
}

void KNGameManager::OnAllPopupsClosed() {
    // A popup closed within the 0.1 seconds would otherwise have its notice arrive late, setting
    // the flag with nothing open and leaving AnswerBackKey blocked.
    popupNotice.Stop();
    isAnyPopupOpen = false;
    if (mainCanvas) mainCanvas->sortingOrder = 0;
    hud->ShowCurrentArrows();
}

void KNGameManager::OnBeginSceneload(int /*id*/, ActivityIds& /*forcedActivities*/) {
    Log::Info("{}-OnBeginSceneload", Owner().Name());
    // A story, or the hour's new draw, may change the scene unannounced. The seats have gone with the furniture.
    const Ref<GOPooler> pooler = GOPooler::Instance();
    // A reset already made, as by the tester keys, has cleared this state, so the hooks are not
    // added a second time.
    if (!pooler->PoolerSet()) return;
    ResetRestaurantBehaviourOnReload();
    // A change without a transition never says that its scene is ready.
    CallAfter(0, {pooler, &GOPooler::SetPooler});
}

bool KNGameManager::KitchenIsOpen() {
    const Ref<KNGameManager> game = Instance();
    return game && game->IsCookingStationOn();
}

void KNGameManager::GoToKitchen() {
    // Two fingers can tap the chef in one frame. While the room is being decorated, its tools would follow him in.
    if (IsCookingStationOn() || hud->IsDecorationModeOn()) return;
    RetryLoadAdd(false);
    // The kitchen stands before the dining room: a task's row can lead to it from a side room.
    hud->PutCameraInMainRoom();
    // Set before OnGoToKitchen is raised, so a listener that asks KitchenIsOpen is told true.
    isCookingStationOn.SetValue(true);
    // Drops the dining room's queue of guests ready to order.
    idleManager->customersReadyToOrder.clear();
    hud->ToggleForCooking(false);
    ShowRatingUI(false);
    hud->InfoPopup()->HidePopup();
    OnGoToKitchen.Raise();
    // The last step of the first run is about the dining room; going to cook instead ends it, and the tutorial.
    if (FirstRun::IsIdleBlockActive()) {
        if (const Ref<TutorialLead> tutorial = TutorialLead::Find()) tutorial->FinishIdle();
    }
}

void KNGameManager::BackToRestaurant() {
    // Comes before the event, so listeners find the flag cleared and the HUD back in its
    // dining-room state. This way out only forgets currentKitchen; it does not destroy it.
    ResetVarsOnBackToRestaurant();
    OnBackToRestaurant.Raise();
}

void KNGameManager::BackToRestaurantAfterFocus() {
    // Must come before the reset below, which sets currentKitchen to null. This way out raises
    // OnSessionReset instead of OnBackToRestaurant, so listeners can tell an abandoned session
    // from a normal return.
    Destroy(currentKitchen);
    ResetVarsOnBackToRestaurant();
    OnSessionReset.Raise();
}

void KNGameManager::ResetVarsOnBackToRestaurant() {
    kCustomersPresent.SetValue(0);
    isCookingStationOn.SetValue(false);
    hud->ToggleForCooking(true);
    ShowRatingUI(true);
    currentKitchen = nullptr;
}

void KNGameManager::ShowRatingUI(bool shown) const {
    if (ratingManager && ratingManager->MainRatingUI()) ratingManager->MainRatingUI()->Owner().SetActive(shown);
}

void KNGameManager::ChangeScene(int id) {
    LoadSceneByID(id);
    controller = NSceneManager::CurrentScene();
}

void KNGameManager::ResetRestaurantBehaviourOnReload() {
    // The kitchen is left first, through the way out that destroys it, so the steps below start
    // from the dining-room state.
    if (IsCookingStationOn()) BackToRestaurantAfterFocus();
    sessionManager->CancelWaves();
    if (const Ref<StoryUnlocks> stories = unlockManager ? unlockManager->Stories() : nullptr) {
        stories->ClearEmployeesLists();
    }
    customerManager->ResetSittingCustomers();
    customerManager->PathManager()->ClearPaths();

    const Ref<GOPooler> pooler = GOPooler::Instance();
    pooler->poolerSet = false;
    pooler->ClearPoolTemplates(CustomerController::kPool);
    pooler->ClearPools();
    // Dirt is not carried into the next restaurant, nor back into this one.
    if (const Ref<EmployeeEffects> effects = idleManager ? idleManager->EmployeeEffects() : nullptr) {
        effects->ResetEffectsOnReload();
    }
    // From here the rebuild is driven by events: a ready scene calls SetPooler, and OnPoolerSet
    // then leads to SetAfterRestaurantReloaded and the customer sorting.
    NSceneManager::OnSceneIsReady->Add(pooler, &GOPooler::SetPooler);
    pooler->OnPoolerSet.Add(this, &KNGameManager::SetAfterRestaurantReloaded);
    if (ratingManager) pooler->OnPoolerSet.Add(ratingManager, &RatingManager::SortCustomersAfterSceneLoad);
}

void KNGameManager::SetAfterRestaurantReloaded() {
    sessionManager->GetCurrentSessionData();
    sessionManager->SetSessionWavesBehaviour();
    const Ref<GOPooler> pooler = GOPooler::Instance();
    // The hooks serve one reload. Left in place, they would be joined by the next reset's and the
    // same steps would run twice.
    NSceneManager::OnSceneIsReady->Remove(pooler, &GOPooler::SetPooler);
    pooler->OnPoolerSet.Remove(this, &KNGameManager::SetAfterRestaurantReloaded);
    if (ratingManager) pooler->OnPoolerSet.Remove(ratingManager, &RatingManager::SortCustomersAfterSceneLoad);
}

void KNGameManager::LoadActivities() {
    ActivityIds distinct;
    // The exchange empties the member before the load begins, and the loop keeps the first of each
    // id in order: 4, 7, 4 loads 4 and 7.
    for (const int id : std::exchange(activitiesToLoad, {})) {
        if (std::ranges::find(distinct, id) == distinct.end()) distinct.push_back(id);
    }
    NSceneManager::CurrentScene()->LoadActivitiesWithoutReload(distinct);
    NSceneManager::OnSceneLoadEnd->Add(this, &KNGameManager::ClearList);
}

void KNGameManager::ClearList() {
    Log::Info("Clear List");
    // LoadActivities adds a listener at each call, so this removes them together rather than one
    // at a time.
    NSceneManager::OnSceneLoadEnd->RemoveAll(this);
    activitiesToLoad.clear();
}
