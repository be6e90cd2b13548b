# The synthesiser, and the target `sounds`, which plays every score in assets/sound into <build>/generated/sound.

add_subdirectory(tools/synth)

# A cross build's own synthesiser cannot run here, so the sounds come from one built for this machine.
if(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(host_synth_folder ${PROJECT_BINARY_DIR}/host-synth)
    ExternalProject_Add(host-synth
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/synth
        BINARY_DIR ${host_synth_folder}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${host_synth_folder}/kelpnook-synth
        INSTALL_COMMAND "")
    set(synthesiser ${host_synth_folder}/kelpnook-synth)
    set(synthesiser_target host-synth)
else()
    set(synthesiser kelpnook-synth)
    set(synthesiser_target kelpnook-synth)
endif()

set(sound_folder ${PROJECT_BINARY_DIR}/generated/sound)
set(instruments ${PROJECT_SOURCE_DIR}/assets/sound/instruments.kit)
file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sound/*.score)

# The folder is emptied first, so that the sound of a deleted score does not linger.
add_custom_command(
    OUTPUT sounds.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${sound_folder}
    COMMAND ${synthesiser} ${instruments} ${sound_folder} ${scores}
    COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
    DEPENDS ${synthesiser} ${synthesiser_target} ${instruments} ${scores}
    COMMENT "Synthesising sounds"
    VERBATIM)
add_custom_target(sounds ALL DEPENDS sounds.stamp)
