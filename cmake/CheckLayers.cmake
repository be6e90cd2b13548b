# Fails when a file includes one from a layer above its own. Run with `cmake -P`.
#
# From the bottom: the engine; the device; saving and the framework's core; the popups, camera and sound (ui) and the
# clients of outside services; the features of play; what is built around play (the HUD and meta game, the tutorial,
# dialogue, promotion, the testers' tools); the program. Folders of one layer may include each other.
cmake_minimum_required(VERSION 3.25)

get_filename_component(source_root ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)

set(layers
    "engine"
    "device"
    "save core"
    "ui services"
    "economy kitchen restaurant staff narrative"
    "meta tutorial dialogue promo cheats qa"
    "app")

# Includes that go up a layer because the game's design has the lower folder call the higher one by name. Each entry
# is "including file|included file|the call it is there for".
set(allowed_upward
    "core/hub/Marrow.cpp|cheats/server/CheatsManager.h|CheatsManager::Init, when the hub starts, on the hub's field that Marrow::CheatsManager hands out"
    "core/hub/Marrow.cpp|promo/rating/RateMeManager.h|Marrow::RateMe, which hands out the hub's field"
    "core/hub/Marrow.cpp|promo/share/ShareManager.h|Marrow::Share, which hands out the hub's field"
    "core/hub/Marrow.cpp|services/ads/ToolAdsManager.h|ToolAdsManager::Init, when the hub starts, on the hub's field that Marrow::Ads hands out"
    "core/hub/Marrow.cpp|services/backend/CorbelManager.h|Marrow::Corbel, which hands out the hub's field"
    "core/hub/Marrow.cpp|services/notifications/NotificationManager.h|Marrow::Notifications, which hands out the hub's field"
    "core/hub/Marrow.cpp|ui/audio/ToolAudioManager.h|ToolAudioManager::Init, when the hub starts, on the hub's field that Marrow::AudioManager hands out"
    "core/hub/Marrow.cpp|ui/particles/ParticleController.h|Marrow::ParticleController, which hands out the hub's field"
    "core/hub/Marrow.cpp|ui/popups/PopupNavigationController.h|PopupNavigationController::Init, when the hub starts, on the hub's field that Marrow::PopUp hands out"
    "core/hub/Marrow.cpp|ui/transitions/TransitionController.h|Marrow::Transitions, which hands out the hub's field"
    "core/startup/LoadSplashPopupsController.cpp|promo/crosspromo/CrossPromoItem.h|CrossPromoItem::OnCloseCrossPromo, which lets the start-up popups that wait in the game scene go on"
    "core/startup/SplashScreenController.cpp|promo/crosspromo/gifts/CrossPromoManager.h|CrossPromoDates::Load, when the splash controller is created"
    "core/startup/SplashScreenPopups.cpp|promo/crosspromo/CrossPromoManager.h|Marrowick::CrossPromo::CrossPromoManager::ShowFullscreen, the start-up's cross-promotion ad"
    "economy/rating/RatingManager.cpp|meta/overlays/BFDsManager.h|BFDsManager::RatingBfd, the overlay of a new star"
    "economy/rating/RatingManager.cpp|meta/overlays/RatingBFD.h|RatingBFD::SetBFD, shown for a new star"
    "economy/rating/RatingManager.cpp|tutorial/later/FirstStarTutorial.h|FirstStarTutorial::SetTutorialAsActive, told each new star rating"
    "economy/unlocks/MiscUnlocks.cpp|meta/overlays/BFDsManager.h|BFDsManager::UnlockBfd, the overlay of a granted item"
    "economy/unlocks/MiscUnlocks.cpp|meta/overlays/UnlockBFD.h|UnlockBFD::SetIngredientNameKey and SetBfd for a granted item"
    "kitchen/cooking/GameIngredient.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::Cooking, the block whose hand a button's tap hides"
    "kitchen/cooking/GameIngredient.cpp|tutorial/blocks/CookingTutorialBlock.h|CookingTutorialBlock::DisableSpriteHand, when stacking stops"
    "kitchen/serving/OrdersCombo.cpp|meta/overlays/BFDsManager.h|BFDsManager::WaveEndBfd, told the visit's best streak"
    "kitchen/serving/OrdersCombo.cpp|meta/overlays/WaveEndBFD.h|WaveEndBFD::SetMaxStreakCounter as the last order is done"
    "narrative/flowcharts/MarrowFlowchart.cpp|dialogue/stage/MarrowActorSay.h|MarrowFlowchart::CheckContent, which follows each way through a talk whose actor speaks by MarrowActorSay to its Leave"
    "restaurant/KNGameManager.cpp|cheats/game/KNCheats.h|KNGameManager::Cheats, the testers' cheats that it holds"
    "restaurant/KNGameManager.cpp|meta/daily/DailyRewardsManager.h|the field dailyRewardsManager, and DailyRewardsManager::CheckDayReward at the start"
    "restaurant/KNGameManager.cpp|meta/hud/MainHudController.h|the field mainHudController, provided as the HUD's face, and MainHudController::ToggleForCooking, HideArrows, ShowCurrentArrows, InfoPopup and Decoration"
    "restaurant/KNGameManager.cpp|meta/map/MapManager.h|the field mapManager, handed out by KNGameManager::MapManager"
    "restaurant/KNGameManager.cpp|meta/overlays/BFDsManager.h|the field bfdsManager, handed out by KNGameManager::BFDs"
    "restaurant/KNGameManager.cpp|meta/shop/ShopAdAlertsController.h|the field shopAd, and ShopAdAlertsController::ShowShopAlert at the start"
    "restaurant/KNGameManager.cpp|meta/tasks/KNQuestManager.h|the field quest, handed out by KNGameManager::Quest"
    "restaurant/KNGameManager.cpp|promo/crosspromo/gifts/CrossPromoManager.h|KNGameManager::CrossPromoManager, the cross-promotion that it holds, whose AvailableCrossPromo it answers for the stores"
    "restaurant/KNGameManager.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, IsIdleBlockActive and FinishIdle, for the back key, the daily reward and the Idle block's end"
    "restaurant/KNGameManager.cpp|tutorial/later/FirstStarTutorial.h|KNGameManager::FirstStarTut, the star lesson that it holds"
    "restaurant/customers/CustomerController.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::AwaitsR2KitchenTutorial and Idle, on an order tap"
    "restaurant/customers/CustomerController.cpp|tutorial/blocks/IdleTutorialBlock.h|IdleTutorialBlock::AddToCustomerCount, when an order is taken in the first run"
    "restaurant/customers/CustomerManager.cpp|meta/overlays/BFDsManager.h|BFDsManager::WaveEndBfd, which decides as the fed customers eat"
    "restaurant/customers/CustomerManager.cpp|meta/overlays/WaveEndBFD.h|WaveEndBFD::SetBFD as the fed customers eat"
    "restaurant/customers/UnlockableCustomerController.cpp|meta/overlays/BFDsManager.h|BFDsManager::NewCustomerBfd, the overlay of a new customer"
    "restaurant/customers/UnlockableCustomerController.cpp|meta/overlays/NewCustomerBFD.h|NewCustomerBFD::SetBfd as a new customer first sits"
    "restaurant/ordering/IdleCustomerBehaviour.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::AwaitsR2KitchenTutorial, for the order balloon"
    "restaurant/promote/Promote.cpp|promo/rating/RateMeManager.h|RateMeManager::AskForNextReview, when the promote cap is reached"
    "restaurant/promote/Promote.cpp|tutorial/blocks/FreePlayTutorialBlock.h|FreePlayTutorialBlock::ThrowLAdDialog, when the bar fills in the first run"
    "restaurant/tables/CollectCurrency.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::GrabCoins, the block whose autocollect the table money waits for"
    "restaurant/tables/CollectCurrency.cpp|tutorial/blocks/GrabCoinsTutorialBlock.h|GrabCoinsTutorialBlock::OnAutocollectAvailable, which the table money leaves"
    "services/ads/MedlarAds.cpp|cheats/server/CheatsManager.h|CheatsManager::CheckTesterSubscription, when the ads start and when the test suite is asked for"
    "services/ads/OfferwallPopups.cpp|economy/currency/CurrencyController.h|CurrencyController::AddCurrency, when the offerwall's reward popup pays"
    "services/ads/OfferwallPopups.cpp|meta/hud/MainHudController.h|MainHudController::Currency, the currency bar that the offerwall's reward popup pays into"
    "services/ads/QuillonOfferwall.cpp|narrative/scenes/NSceneManager.h|NSceneManager::LastLoadedSceneId, kept as the offerwall's oldLevel"
    "staff/characters/ChefController.cpp|tutorial/blocks/FirstWaveTutorialBlock.h|FirstWaveTutorialBlock::OnBlockStarted, OnReadyToCook and OnBlockFinished, which the chef hears"
    "staff/characters/ChefController.cpp|tutorial/blocks/IdleTutorialBlock.h|IdleTutorialBlock::OnIdleBlockStarted, which the chef hears"
    "staff/decoration/DecorationMenu.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::AwaitsR2KitchenTutorial, for the decoration button"
    "staff/decoration/DecorationMenu.cpp|tutorial/later/FirstStarTutorial.h|FirstStarTutorial::CallZozizisTutorial, when decoration mode is left"
    "staff/decoration/DecorationMenu.cpp|tutorial/later/MainBarTutorialController.h|MainBarTutorialController::IsTutorialRunning, before the offerwall button shows"
    "staff/decoration/PopupFurnitureManager.cpp|tutorial/ui/HandMaskUI.h|HandMaskUI::AimAll, the hand masks aimed at the second cell"
    "staff/employees/EmployeeController.cpp|meta/tasks/KNQuestManager.h|KNQuestManager::IsThereTasksActive and IsActiveQuestComplete, which the chat's task check logs"
    "staff/employees/EmployeeRoles.cpp|tutorial/later/FirstStarTutorial.h|FirstStarTutorial::IsPending and StartFlowchart, of the taster's star lesson"
    "staff/furniture/RestaurantDecorationController.cpp|cheats/game/KNCheats.h|KNCheats::SkinFurniture, which each shown piece answers with SkinFirstProduct"
    "staff/outfits/PopupEmployeeStore.cpp|tutorial/ui/HandMaskUI.h|HandMaskUI::AimAll, the hand masks aimed at the second outfit"
    "ui/camera/CameraDragFocus.cpp|narrative/activities/NActivityController.h|NActivityController::Data, the focus settings of an activity that the camera focuses on"
    "ui/camera/CameraDragFocus.cpp|narrative/activities/NActivityData.h|NActivityData::focusSettings, of an activity that the camera focuses on"
    "ui/camera/CameraDragFocus.cpp|narrative/scenes/NSceneController.h|NSceneController::FocusedActivity, where the camera stands when it takes a preset"
    "ui/camera/CameraDragFocus.cpp|narrative/scenes/NSceneManager.h|NSceneManager::CurrentScene, whose focused activity the camera stands at when it takes a preset"
    "ui/popups/PopupNavigationController.cpp|narrative/flowcharts/MarrowMenuDialog.h|FindObjectOfType<MarrowMenuDialog>, as the back key does nothing while a menu dialog is open"
)

function(layer_of path result)
    string(REGEX MATCH "^[^/]+" folder "${path}")
    set(index 0)
    foreach(layer IN LISTS layers)
        string(REPLACE " " ";" folders "${layer}")
        if(folder IN_LIST folders)
            set(${result} ${index} PARENT_SCOPE)
            return()
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${result} -1 PARENT_SCOPE)
endfunction()

set(allowed_pairs "")
foreach(entry IN LISTS allowed_upward)
    if(NOT entry MATCHES "^([^|]+)\\|([^|]+)\\|[^|]+$")
        message(SEND_ERROR "allowed_upward: \"${entry}\" must be \"file|included|call\"")
        continue()
    endif()
    list(APPEND allowed_pairs "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
endforeach()

set(used_pairs "")
file(GLOB_RECURSE files RELATIVE ${source_root} ${source_root}/*.h ${source_root}/*.cpp)
foreach(file IN LISTS files)
    layer_of(${file} own_layer)
    if(own_layer EQUAL -1)
        message(SEND_ERROR "src/${file} is in a folder that no layer names")
        continue()
    endif()
    file(STRINGS ${source_root}/${file} lines REGEX "^#include \"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" included "${line}")
        if(included MATCHES "\\.\\./" OR NOT included MATCHES "/")
            message(SEND_ERROR "src/${file} includes ${included}: write the path from src/")
            continue()
        endif()
        layer_of(${included} included_layer)
        if(included_layer GREATER own_layer)
            if("${file}|${included}" IN_LIST allowed_pairs)
                list(APPEND used_pairs "${file}|${included}")
            else()
                message(SEND_ERROR "src/${file} includes ${included}, which is in a layer above it")
            endif()
        endif()
    endforeach()
endforeach()

foreach(pair IN LISTS allowed_pairs)
    if(NOT pair IN_LIST used_pairs)
        message(SEND_ERROR "allowed_upward lists ${pair}, which no longer goes up: take it off the list")
    endif()
endforeach()
