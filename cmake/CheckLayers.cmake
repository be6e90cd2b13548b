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
    "core/startup/SplashScreenPopups.cpp|promo/privacy/GDPRPopUp.h|GDPRPopUp::SetGDPRStatus and GDPRPopUp::IsGDPROn, the start-up's privacy notice"
    "economy/rating/RatingManager.cpp|tutorial/later/FirstStarTutorial.h|FirstStarTutorial::SetTutorialAsActive, told each new star rating"
    "economy/unlocks/AdUnlocks.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, before an ad visitor is chosen"
    "kitchen/KitchenManager.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, for the first run's dictated recipes"
    "kitchen/KitchenManager.cpp|tutorial/later/ExtraRecipesTutorial.h|ExtraRecipesTutorial::ExtraRecipesTutorialActive, which shuts the cookbook"
    "kitchen/KitchenManager.cpp|tutorial/later/KitchenTutorial.h|KitchenTutorial::HasCompletedTutorial and SetHasCompletedTutorial, of the kitchen's own lesson"
    "kitchen/KitchenManager.cpp|tutorial/later/TutorialRecipeCheck.h|GetComponent<TutorialRecipeCheck>, the check that the buttons and the cook station call"
    "kitchen/cooking/GameIngredient.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished and Cooking, for a button's uses and the cooking step's hand"
    "kitchen/cooking/GameIngredient.cpp|tutorial/blocks/CookingTutorialBlock.h|CookingTutorialBlock::DisableSpriteHand, when stacking stops"
    "kitchen/cooking/GameIngredient.cpp|tutorial/later/ExtraRecipesTutorial.h|ExtraRecipesTutorial::HideHand, on an ingredient tap"
    "kitchen/cooking/GameIngredient.cpp|tutorial/later/TutorialRecipeCheck.h|TutorialRecipeCheck::CheckIngredient, on an ingredient tap in a lesson"
    "kitchen/cooking/TapsToFinish.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, before the info toast is cleared"
    "kitchen/cooking/TapsToFinish.cpp|tutorial/later/ExtraRecipesTutorial.h|ExtraRecipesTutorial::HideHand, on the cook station's first tap"
    "kitchen/cooking/TapsToFinish.cpp|tutorial/later/TutorialRecipeCheck.h|TutorialRecipeCheck::SetAfterFinished, when a lesson's dish is done"
    "kitchen/serving/FinishOrder.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::CallHideHandEvent, when the dish is made"
    "kitchen/serving/OrderBalloon.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, before DisableKitchenIfSetToFinish"
    "kitchen/serving/OrderBalloon.cpp|tutorial/later/ExtraRecipesTutorial.h|ExtraRecipesTutorial::StartTutorialMask, when a balloon takes an order"
    "kitchen/serving/OrdersInKitchen.cpp|tutorial/later/ExtraRecipesTutorial.h|ExtraRecipesTutorial::TriggerNewRecipes and PendingRecipes, for the new recipes' orders"
    "kitchen/serving/VerifyOrder.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::CallHideHandEvent, when a dish is served"
    "kitchen/serving/VerifyOrder.cpp|tutorial/later/ExtraRecipesTutorial.h|ExtraRecipesTutorial::HideHand and SetRecipeAsFinished, when a dish is served"
    "kitchen/serving/VerifyOrder.cpp|tutorial/later/KitchenTutorial.h|KitchenTutorial::HideHand and ShowHandRoutine, when a dish is served"
    "narrative/activities/NInteractionController.cpp|dialogue/registries/MarrowFlowchart.h|MarrowFlowchart::SetInteractionController, and its block Init run on a tap"
    "narrative/activities/NInteractionController.cpp|dialogue/registries/NarrativeAssets.h|NarrativeAssets::GetActiveFlowchart, StopAllBlocksInLastFlowcharts and ResetAllActiveSayDialogs, for an activity's dialogue"
    "narrative/actors/ActorVisualConfiguration.cpp|dialogue/MarrowCharacter.h|MarrowCharacter, the key of an actor's configuration set"
    "narrative/actors/NActorActivityController.cpp|dialogue/MarrowCharacter.h|NActorActivityController::character, the MarrowCharacter that the actor speaks as"
    "narrative/availability/NNarrativeActivityExclusions.cpp|tutorial/framework/TutorialManager.h|TutorialManager::Blocks, whose steps make an activity mandatory"
    "narrative/scenes/NGameManager.cpp|dialogue/stage/NStageController.h|NGameManager::StageController, the dialogues' stage that it holds"
    "restaurant/KNGameManager.cpp|cheats/game/KNCheats.h|KNGameManager::Cheats, the testers' cheats that it holds"
    "restaurant/KNGameManager.cpp|promo/crosspromo/gifts/CrossPromoManager.h|KNGameManager::CrossPromoManager, the cross-promotion that it holds"
    "restaurant/KNGameManager.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, IsIdleBlockActive and FinishIdle, for the back key, the daily reward and the Idle block's end"
    "restaurant/KNGameManager.cpp|tutorial/later/FirstStarTutorial.h|KNGameManager::FirstStarTut, the star lesson that it holds"
    "restaurant/RestaurantManager.cpp|dialogue/registries/MarrowFlowchart.h|MarrowFlowchart, whose running blocks IsAnyRestaurantFlowchartActive asks after"
    "restaurant/TransitionObject.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, before the decoration transition toggles objects"
    "restaurant/customers/CustomerController.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, AwaitsR2KitchenTutorial and Idle, on an order tap"
    "restaurant/customers/CustomerController.cpp|tutorial/blocks/IdleTutorialBlock.h|IdleTutorialBlock::AddToCustomerCount, when an order is taken in the first run"
    "restaurant/customers/CustomerManager.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished and IsGuiding, for the waves and the leaving customers"
    "restaurant/customers/CustomerMeal.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, before a guest pays in the season's currency"
    "restaurant/ordering/IdleCustomerBehaviour.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished and AwaitsR2KitchenTutorial, for the order balloon"
    "restaurant/ordering/IdleManager.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, for the thinking time, the hint and the story wave"
    "restaurant/promote/Promote.cpp|promo/rating/RateMeManager.h|RateMeManager::AskForNextReview, when the promote cap is reached"
    "restaurant/promote/Promote.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::IsGuiding, IsFreePlayBlockActive and CallHideHandEvent, on a promote tap"
    "restaurant/promote/Promote.cpp|tutorial/blocks/FreePlayTutorialBlock.h|FreePlayTutorialBlock::ThrowLAdDialog, when the bar fills in the first run"
    "restaurant/speed/SpeedCookingButton.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, in ShowIfPossible"
    "restaurant/tables/CollectCurrency.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::TutorialCoins, IsGuiding and GrabCoins, for the table money"
    "restaurant/tables/CollectCurrency.cpp|tutorial/blocks/GrabCoinsTutorialBlock.h|GrabCoinsTutorialBlock::OnAutocollectAvailable, which the table money leaves"
    "restaurant/tables/ScrapsManager.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, before scraps appear"
    "restaurant/waves/SessionManager.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, for the waves' times"
    "services/ads/MedlarAds.cpp|cheats/server/CheatsManager.h|CheatsManager::CheckTesterSubscription, when the ads start and when the test suite is asked for"
    "services/ads/OfferwallPopups.cpp|economy/currency/CurrencyController.h|CurrencyController::AddCurrency, when the offerwall's reward popup pays"
    "services/ads/OfferwallPopups.cpp|meta/hud/MainHudController.h|MainHudController::Currency, the currency bar that the offerwall's reward popup pays into"
    "services/ads/OfferwallPopups.cpp|restaurant/KNGameManager.h|KNGameManager::MainHud, the HUD whose currency bar the offerwall's reward popup pays into"
    "services/ads/OfferwallPopups.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, before an offerwall credit is offered"
    "services/ads/QuillonOfferwall.cpp|narrative/scenes/NSceneManager.h|NSceneManager::LastLoadedSceneId, kept as the offerwall's oldLevel"
    "services/backend/CorbelManager.cpp|tutorial/framework/TutorialManager.h|TutorialManager::LastFinishedBlock, for the tutorial's progress event"
    "staff/characters/ChefController.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, which wires the chef to the game or to the first run"
    "staff/characters/ChefController.cpp|tutorial/blocks/FirstWaveTutorialBlock.h|FirstWaveTutorialBlock::OnBlockStarted, OnReadyToCook and OnBlockFinished, which the chef hears"
    "staff/characters/ChefController.cpp|tutorial/blocks/IdleTutorialBlock.h|IdleTutorialBlock::OnIdleBlockStarted, which the chef hears"
    "staff/characters/KNNInteractionController.cpp|dialogue/registries/MarrowFlowchart.h|MarrowFlowchart, whose running blocks lock the back key"
    "staff/characters/KNNInteractionController.cpp|dialogue/say/MarrowSayDialog.h|MarrowSayDialog, on screen, which makes a tap ignored"
    "staff/characters/KNNInteractionController.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, for the back key after a dialogue"
    "staff/decoration/DecorationMenu.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, IsGuiding, CallHideHandEvent and AwaitsR2KitchenTutorial, for the decoration button"
    "staff/decoration/DecorationMenu.cpp|tutorial/framework/TutorialManager.h|TutorialManager::Finished, of the Decoration step, for the decoration button"
    "staff/decoration/DecorationMenu.cpp|tutorial/later/FirstStarTutorial.h|FirstStarTutorial::CallZozizisTutorial, when decoration mode is left"
    "staff/decoration/DecorationMenu.cpp|tutorial/later/MainBarTutorialController.h|MainBarTutorialController::IsTutorialRunning, before the offerwall button shows"
    "staff/decoration/DecorationMenu.cpp|tutorial/later/TutorialR2MainBar.h|TutorialR2MainBar::LockDecoration, for the decoration button"
    "staff/decoration/FurnitureItemManager.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::IsGuiding, CallHideHandEvent, CountTutorialPurchase and isTutorialFinished, when a variant is picked or bought"
    "staff/decoration/PopupDecorationManager.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::IsGuiding, CallHideHandEvent and CountTutorialPurchase, on a cell's tap and purchase"
    "staff/decoration/PopupFurnitureManager.cpp|promo/crosspromo/gifts/CrossPromoManager.h|CrossPromoManager::AvailableCrossPromo, for the cross-promotion button"
    "staff/decoration/PopupFurnitureManager.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, IsGuiding and CallHideHandEvent, for the scroll, the buttons and a cell's tap"
    "staff/decoration/PopupFurnitureManager.cpp|tutorial/ui/HandMaskUI.h|HandMaskUI::AimAll, the hand masks aimed at the second cell"
    "staff/employees/EmployeeController.cpp|dialogue/registries/MarrowFlowchart.h|MarrowFlowchart, whose variable hasStoryAvailable the employee sets"
    "staff/employees/EmployeeController.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, which a talk's task check logs"
    "staff/employees/EmployeeRoles.cpp|tutorial/later/FirstStarTutorial.h|FirstStarTutorial::IsPending and StartFlowchart, of the taster's star lesson"
    "staff/furniture/RestaurantDecorationController.cpp|cheats/game/KNCheats.h|KNCheats::SkinFurniture, which each shown piece answers with SkinFirstProduct"
    "staff/furniture/RestaurantDecorationController.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished and CallHideHandEvent, on a piece's tap"
    "staff/outfits/PopupEmployeeManager.cpp|promo/crosspromo/gifts/CrossPromoManager.h|CrossPromoManager::AvailableCrossPromo, for the cross-promotion button"
    "staff/outfits/PopupEmployeeManager.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::isTutorialFinished, IsGuiding and CallHideHandEvent, for the list, the buttons and an employee's tap"
    "staff/outfits/PopupEmployeeStore.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::IsGuiding and CallHideHandEvent, for the outfit cells"
    "staff/outfits/PopupEmployeeStore.cpp|tutorial/ui/HandMaskUI.h|HandMaskUI::AimAll, the hand masks aimed at the second outfit"
    "staff/repair/BrokenActivityController.cpp|tutorial/KNTutorialManager.h|KNTutorialManager::CallHideHandEvent, isTutorialFinished and IsGuiding, for a repair in the first run"
    "staff/repair/BrokenActivityController.cpp|tutorial/later/TutorialR2MainBar.h|TutorialR2MainBar::SetHandActiveStatus and RepairRefused, when the ramen bar's repair is bought or refused"
    "ui/camera/CameraDragFocus.cpp|narrative/activities/NActivityController.h|NActivityController::Data, the focus settings of an activity that the camera focuses on"
    "ui/camera/CameraDragFocus.cpp|narrative/activities/NActivityData.h|NActivityData::focusSettings, of an activity that the camera focuses on"
    "ui/camera/CameraDragFocus.cpp|narrative/scenes/NSceneController.h|NSceneController::FocusedActivity, where the camera stands when it takes a preset"
    "ui/camera/CameraDragFocus.cpp|narrative/scenes/NSceneManager.h|NSceneManager::CurrentScene, whose focused activity the camera stands at when it takes a preset"
    "ui/popups/PopupNavigationController.cpp|dialogue/menu/MarrowMenuDialog.h|FindObjectOfType<MarrowMenuDialog>, as the back key does nothing while a menu dialog is open"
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
    string(REGEX MATCH "^[^|]+\\|[^|]+" pair "${entry}")
    string(REGEX MATCH "[^|]+$" reason "${entry}")
    if(pair STREQUAL "" OR reason STREQUAL "" OR reason STREQUAL pair)
        message(SEND_ERROR "allowed_upward: \"${entry}\" must be \"file|included|call\"")
    endif()
    list(APPEND allowed_pairs "${pair}")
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
