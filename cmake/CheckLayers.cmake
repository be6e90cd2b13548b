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
    "core/hub/Marrow.cpp|promo/rating/RateMeManager.h|Marrow::RateMe, which hands out the hub's field, and RateMeManager::AskForNextReview, which Marrow::AskForNextReviewAfter has it call later"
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
    "narrative/flowcharts/MarrowFlowchart.cpp|dialogue/stage/MarrowActorSay.h|MarrowFlowchart::CheckContent, which follows each way through a talk whose actor speaks by MarrowActorSay to its Leave"
    "services/ads/MedlarAds.cpp|cheats/server/CheatsManager.h|CheatsManager::CheckTesterSubscription, when the ads start and when the test suite is asked for"
    "services/ads/QuillonOfferwall.cpp|narrative/scenes/NSceneManager.h|NSceneManager::LastLoadedSceneId, kept as the offerwall's oldLevel"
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
