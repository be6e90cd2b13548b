# The synthesiser, and the target `sounds`, which plays every score in assets/sound into <build>/generated/sound.

add_library(synth STATIC tools/synth/Instrument.cpp tools/synth/Recording.cpp tools/synth/Score.cpp)
target_include_directories(synth PUBLIC tools)
target_link_libraries(synth PUBLIC fmt::fmt)

add_executable(kelpnook-synth tools/synth/main.cpp)
target_link_libraries(kelpnook-synth PRIVATE synth)

set(sound_folder ${PROJECT_BINARY_DIR}/generated/sound)
set(instruments ${PROJECT_SOURCE_DIR}/assets/sound/instruments.kit)
file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sound/*.score)

# The folder is emptied first, so that the sound of a deleted score does not linger.
add_custom_command(
    OUTPUT sounds.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${sound_folder}
    COMMAND kelpnook-synth ${instruments} ${sound_folder} ${scores}
    COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
    DEPENDS kelpnook-synth ${instruments} ${scores}
    COMMENT "Synthesising sounds"
    VERBATIM)
add_custom_target(sounds ALL DEPENDS sounds.stamp)
