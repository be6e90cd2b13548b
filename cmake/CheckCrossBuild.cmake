# Cross-builds the synthesiser and the sounds with a stand-in cross compiler: this machine's, but with a mold that
# cannot link and a program loader that is not here, so that nothing it links can run here.
# Run with `cmake -DWORK=FOLDER -P`; FOLDER is emptied first.
cmake_minimum_required(VERSION 3.25)

get_filename_component(source_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tools)
file(WRITE ${WORK}/tools/ld.mold "#!/bin/sh\nexit 1\n")
file(CHMOD ${WORK}/tools/ld.mold PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE ${WORK}/toolchain.cmake "
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR elsewhere)
set(CMAKE_CXX_FLAGS_INIT \"-B${WORK}/tools\")
set(CMAKE_EXE_LINKER_FLAGS_INIT \"-Wl,--dynamic-linker=/nowhere/ld.so\")
")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${source_root} -B ${WORK}/build -G Ninja --log-level=WARNING
                        --toolchain ${WORK}/toolchain.cmake -DCMAKE_BUILD_TYPE=Release
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "The cross build does not configure")
endif()

# Each case: a target, and what building it shows.
set(cases
    "kelpnook-synth|links without mold, which this compiler cannot link with"
    "sounds|makes the sounds with a synthesiser that runs here")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case ${case})
    list(GET case 0 target)
    list(GET case 1 behaviour)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build --parallel 2 --target ${target}
                    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        message(SEND_ERROR "The cross build of ${target} fails, when it ${behaviour}:\n${output}")
    endif()
endforeach()

file(GLOB scores ${source_root}/assets/sound/*.score)
set(silent)
foreach(score IN LISTS scores)
    get_filename_component(name ${score} NAME_WE)
    if(NOT EXISTS ${WORK}/build/generated/sound/${name}.wav)
        list(APPEND silent ${name})
    endif()
endforeach()
if(silent)
    list(JOIN silent ", " silent)
    message(SEND_ERROR "The cross build makes no sound of ${silent}")
endif()
