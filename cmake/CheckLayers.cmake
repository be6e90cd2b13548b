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
    "economy/currency/CurrencyController.cpp|meta/hud/MainHudController.h|MainHudController::OnClickCurrencyButton, to which a tap on the bar forwards"
    "economy/currency/CurrencyConverterController.cpp|meta/hud/MainHudController.h|MainHudController::Currency, the balances that CheckCash and CheckCoins test"
    "economy/currency/CurrencySpriteController.cpp|meta/hud/MainHudController.h|MainHudController::Currency, whose season gives the icon"
    "economy/currency/PopupExchangeBills.cpp|meta/hud/MainHudController.h|MainHudController::EnableInteraction as the popup shows and closes, and Currency for the balances"
    "economy/rating/RatingManager.cpp|meta/hud/MainHudAlertsController.h|MainHudAlertsController::ToggleAlert for the map and side-room badges, SetAlertsRoutine after a star"
    "economy/rating/RatingManager.cpp|meta/hud/MainHudController.h|MainHudController::Alerts, the badges that the stars light"
    "economy/rating/RatingManager.cpp|meta/overlays/BFDsManager.h|BFDsManager::RatingBfd, the overlay of a new star"
    "economy/rating/RatingManager.cpp|meta/overlays/RatingBFD.h|RatingBFD::SetBFD, shown for a new star"
    "economy/unlocks/CharactersToUnlock.cpp|meta/hud/MainHudController.h|MainHudController::IsDecorationModeOn and CameraPosition, which let a queued employee come at once"
    "economy/unlocks/MiscUnlocks.cpp|meta/hud/MainHudAlertsController.h|MainHudAlertsController::ToggleAlert(Ingredient) for an unlocked ingredient"
    "economy/unlocks/MiscUnlocks.cpp|meta/hud/MainHudController.h|MainHudController::Currency for coins given instead of an item, and Alerts for an ingredient's badge"
    "economy/unlocks/MiscUnlocks.cpp|meta/overlays/BFDsManager.h|BFDsManager::UnlockBfd, the overlay of a granted item"
    "economy/unlocks/MiscUnlocks.cpp|meta/overlays/UnlockBFD.h|UnlockBFD::SetIngredientNameKey and SetBfd for a granted item"
    "economy/unlocks/StoryUnlocks.cpp|meta/hud/MainHudController.h|MainHudController::InfoPopup, the new employee's toast"
    "economy/unlocks/StoryUnlocks.cpp|meta/hud/PopupInfoController.h|PopupInfoController::ClearText and ShowFor, the new employee's toast"
    "kitchen/KitchenManager.cpp|meta/catalogue/PopupCookbook.h|PopupCookbook \"PopUp_CookBook\", which KitchenManager::OpenCookBook takes from the popup stack"
    "kitchen/cooking/TapsToFinish.cpp|meta/hud/MainHudController.h|MainHudController::InfoPopup, whose text the first tap clears during the first run"
    "kitchen/cooking/TapsToFinish.cpp|meta/hud/PopupInfoController.h|PopupInfoController::ClearText on the first tap during the first run"
    "kitchen/serving/OrdersCombo.cpp|meta/overlays/BFDsManager.h|BFDsManager::WaveEndBfd, told the visit's best streak"
    "kitchen/serving/OrdersCombo.cpp|meta/overlays/WaveEndBFD.h|WaveEndBFD::SetMaxStreakCounter as the last order is done"
    "kitchen/serving/VerifyOrder.cpp|meta/tasks/KNQuestManager.h|KNQuestManager::RegisterRecipe for a dish served right"
    "kitchen/upgrades/IngredientItemManager.cpp|meta/tasks/KNQuestManager.h|KNQuestManager::Report(IngredientUpgrade) after a level-up"
    "kitchen/upgrades/RecipeItemManager.cpp|meta/tasks/KNQuestManager.h|KNQuestManager::Report(RecipeUpgrade) after a level-up"
    "kitchen/upgrades/UpgradePopups.cpp|meta/hud/MainHudController.h|MainHudController::EnableInteraction(true) as an upgrade popup closes"
    "kitchen/upgrades/UpgradeRow.cpp|meta/hud/MainHudController.h|MainHudController::OfferMissingCoins short of coins, and Currency to show the balance paid"
    "restaurant/KNGameManager.cpp|meta/daily/DailyRewardsManager.h|the field dailyRewardsManager, and DailyRewardsManager::CheckDayReward at the start"
    "restaurant/KNGameManager.cpp|meta/hud/MainHudController.h|the field mainHudController, and MainHudController::ToggleForCooking, HideArrows, ShowCurrentArrows, InfoPopup and Decoration"
    "restaurant/KNGameManager.cpp|meta/hud/PopupInfoController.h|PopupInfoController::HidePopup as the kitchen opens"
    "restaurant/KNGameManager.cpp|meta/map/MapManager.h|the field mapManager, handed out by KNGameManager::MapManager"
    "restaurant/KNGameManager.cpp|meta/overlays/BFDsManager.h|the field bfdsManager, handed out by KNGameManager::BFDs"
    "restaurant/KNGameManager.cpp|meta/shop/ShopAdAlertsController.h|the field shopAd, and ShopAdAlertsController::ShowShopAlert at the start"
    "restaurant/KNGameManager.cpp|meta/tasks/KNQuestManager.h|the field quest, handed out by KNGameManager::Quest"
    "restaurant/TransitionObject.cpp|meta/hud/MainHudController.h|MainHudController::CallParameter(\"Exit\") as the enter clip ends"
    "restaurant/customers/CustomerManager.cpp|meta/hud/MainHudController.h|MainHudController::AdButton, hidden as a wave starts, and SpeedCooking, offered at each spawn"
    "restaurant/customers/CustomerManager.cpp|meta/overlays/BFDsManager.h|BFDsManager::WaveEndBfd, which decides as the fed customers eat"
    "restaurant/customers/CustomerManager.cpp|meta/overlays/WaveEndBFD.h|WaveEndBFD::SetBFD as the fed customers eat"
    "restaurant/customers/CustomerManager.cpp|meta/shop/AdButton.h|AdButton::Hide as a wave starts"
    "restaurant/customers/CustomerMeal.cpp|meta/hud/MainHudController.h|MainHudController::SpeedCooking, told of each exit, and Currency, whose season may be paid in"
    "restaurant/customers/UnlockableCustomerController.cpp|meta/hud/MainHudAlertsController.h|MainHudAlertsController::ToggleAlert(Client) for a new customer"
    "restaurant/customers/UnlockableCustomerController.cpp|meta/hud/MainHudController.h|MainHudController::Alerts, for a new customer's badge"
    "restaurant/customers/UnlockableCustomerController.cpp|meta/overlays/BFDsManager.h|BFDsManager::NewCustomerBfd, the overlay of a new customer"
    "restaurant/customers/UnlockableCustomerController.cpp|meta/overlays/NewCustomerBFD.h|NewCustomerBFD::SetBfd as a new customer first sits"
    "restaurant/ordering/IdleCustomerBehaviour.cpp|meta/hud/MainHudController.h|MainHudController::SpeedCooking, offered as a customer starts to think"
    "restaurant/ordering/IdleManager.cpp|meta/hud/MainHudController.h|MainHudController::InfoPopup, the note of the order limit"
    "restaurant/ordering/IdleManager.cpp|meta/hud/PopupInfoController.h|PopupInfoController::ShowFor, the note of the order limit"
    "restaurant/promote/Promote.cpp|meta/hud/MainHudController.h|MainHudController::InfoPopup, the note of the cap"
    "restaurant/promote/Promote.cpp|meta/hud/PopupInfoController.h|PopupInfoController::ShowFor, the note of the cap"
    "restaurant/promote/Promote.cpp|meta/hud/widgets/PromoteReminder.h|PromoteReminder::ResetTimer and ToggleReminder on a tap, SetCanShow at the cap"
    "restaurant/promote/Promote.cpp|meta/tasks/KNQuestManager.h|KNQuestManager::Report(Promote) for a customer brought"
    "restaurant/speed/SpeedCookingButton.cpp|meta/hud/MainHudController.h|MainHudController::IsDecorationModeOn, which keeps the button hidden"
    "restaurant/speed/SpeedCookingButton.cpp|meta/shop/RewardedOffer.h|RewardedOffer::Show (the video, or the no-video toast), MarkWatched, ShowRunning, ShowIdle"
    "restaurant/tables/CollectCurrency.cpp|meta/hud/MainHudController.h|MainHudController::Currency for the money picked up, then ShowAdButton and Promote's reminder"
    "restaurant/tables/CollectCurrency.cpp|meta/hud/widgets/PromoteReminder.h|PromoteReminder::SetCanShow(true) once money is picked up"
    "restaurant/tables/ScrapsManager.cpp|meta/hud/MainHudController.h|MainHudController::InfoPopup, the note of a messy floor"
    "restaurant/tables/ScrapsManager.cpp|meta/hud/PopupInfoController.h|PopupInfoController::ShowFor, the note of a messy floor"
    "restaurant/tables/SpecialTable.cpp|meta/hud/MainHudController.h|MainHudController::IsDecorationModeOn, and Currency, which the table pays into"
    "restaurant/tables/TableBehaviourAfterLeaving.cpp|meta/hud/MainHudController.h|MainHudController::DoublePaymentOn, which doubles a drawn amount"
    "restaurant/waves/SessionManager.cpp|meta/hud/MainHudController.h|MainHudController::AdButton, whose video a new wave forgets"
    "restaurant/waves/SessionManager.cpp|meta/shop/AdButton.h|AdButton::SetAdWatched(false) for a new wave"
    "staff/characters/ChefController.cpp|meta/hud/MainHudController.h|MainHudController::AdButton, whose video ends the chef's rest, and InfoPopup for his toast"
    "staff/characters/ChefController.cpp|meta/hud/PopupInfoController.h|PopupInfoController::ShowFor, the resting chef's toast"
    "staff/characters/ChefController.cpp|meta/shop/AdButton.h|AdButton::OnAdComplete, which ResetChefTimer listens to"
    "staff/decoration/DecorationMenu.cpp|meta/hud/MainHudController.h|MainHudController::CallParameter, ShowCurrencyUI, ShowChecklist, OfferwallButton, ShowAdButtonRoutine"
    "staff/decoration/FurnitureItemManager.cpp|meta/hud/MainHudController.h|MainHudController::OfferMissingCoins and ShowShopPopupWhenMissingCurrency, and Currency for the tokens"
    "staff/decoration/FurnitureItemManager.cpp|meta/tasks/KNQuestManager.h|KNQuestManager::Report(PurchaseDecoration) for a variant bought"
    "staff/decoration/PopupFurnitureManager.cpp|meta/hud/MainHudController.h|MainHudController::EnableInteraction(true) as the store closes, OnClickCrossPromoButton"
    "staff/decoration/PopupFurnitureManager.cpp|meta/shop/AdCounterInPopups.h|AdCounterInPopups, the store's count of videos"
    "staff/decoration/PopupFurnitureManager.cpp|meta/shop/RewardedOffer.h|RewardedOffer::Show (the video, or the no-video toast) and MarkWatched"
    "staff/employees/EmployeeController.cpp|meta/quests/Quest.h|Quest::TalkWithEmployee, the task of a chat"
    "staff/employees/EmployeeController.cpp|meta/tasks/KNQuestManager.h|KNQuestManager::IsActiveQuestComplete and Report(TalkWithEmployee) after a chat"
    "staff/employees/EmployeeRoles.cpp|meta/hud/MainHudController.h|MainHudController::Promote for the manager's customers, and Currency for the taster's coins"
    "staff/furniture/RestaurantDecorationController.cpp|meta/hud/MainHudController.h|MainHudController::Decoration, whose button tells of an affordable variant, and InfoPopup"
    "staff/furniture/RestaurantDecorationController.cpp|meta/hud/PopupInfoController.h|PopupInfoController::ShowFor, the note of the left room"
    "staff/outfits/PopupEmployeeManager.cpp|meta/hud/MainHudController.h|MainHudController::EnableInteraction(true) as it closes, InfoPopup, OnClickCrossPromoButton"
    "staff/outfits/PopupEmployeeManager.cpp|meta/hud/PopupInfoController.h|PopupInfoController::ShowPopup and HidePopup, the no-video toast"
    "staff/outfits/PopupEmployeeManager.cpp|meta/shop/AdCounterInPopups.h|AdCounterInPopups::UpdateLabel after a video"
    "staff/outfits/PopupEmployeeStore.cpp|meta/hud/MainHudController.h|MainHudController::ShowPopupToConvertCurrency short of coins"
    "staff/outfits/PopupEmployeeStore.cpp|meta/tasks/KNQuestManager.h|KNQuestManager::Report(PurchaseOutfit) for an outfit bought"
    "staff/repair/BrokenActivityController.cpp|meta/hud/MainHudController.h|MainHudController::InfoPopup, ShowShopPopupWhenMissingCurrency, Decoration's alert after a repair"
    "staff/repair/BrokenActivityController.cpp|meta/hud/PopupInfoController.h|PopupInfoController::ShowFor and HidePopup, the repair's notes"
    "staff/repair/BrokenActivityController.cpp|meta/hud/widgets/CurrencySprites.h|CurrencySprites on the price's currency image"
    "staff/repair/BrokenActivityController.cpp|meta/tasks/KNQuestManager.h|KNQuestManager::Report(RepairDecoration) for a repair"
    "staff/repair/PopupRepairManager.cpp|meta/hud/MainHudController.h|MainHudController::CameraPosition, SetIsRepairPopupOpen, EnableInteraction, InfoPopup, GoToMainRoom, ShowPopupToConvertCurrency, Currency"
    "staff/repair/PopupRepairManager.cpp|meta/hud/PopupInfoController.h|PopupInfoController::ShowFor, the note of the stars a room needs"
    "staff/repair/SideRoomController.cpp|meta/hud/MainHudController.h|MainHudController::CameraPosition, the room that is unlocked"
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
