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
