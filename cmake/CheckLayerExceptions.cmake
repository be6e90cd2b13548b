# Runs the layer check on a tree of two files, a feature that includes a header of the HUD above it, once for each
# way of listing that include as an exception. Run with `cmake -DWORK=DIR -P`.
cmake_minimum_required(VERSION 3.25)

file(READ ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake check)
string(FIND "${check}" "set(allowed_upward\n" list_start)
string(SUBSTRING "${check}" ${list_start} -1 list_onwards)
string(FIND "${list_onwards}" "\n)\n" list_length)
string(SUBSTRING "${check}" 0 ${list_start} before_list)
math(EXPR after_start "${list_start} + ${list_length} + 3")
string(SUBSTRING "${check}" ${after_start} -1 after_list)

# The check run with `entries` as its list passes, or fails with an error that says `expected`.
function(expect name entries expected)
    set(root ${WORK}/${name})
    file(REMOVE_RECURSE ${root})
    file(WRITE ${root}/src/meta/Hud.h "#pragma once\n")
    file(WRITE ${root}/src/economy/Purse.cpp "#include \"meta/Hud.h\"\n")
    file(WRITE ${root}/cmake/CheckLayers.cmake "${before_list}set(allowed_upward\n${entries}\n)\n${after_list}")
    execute_process(COMMAND ${CMAKE_COMMAND} -P ${root}/cmake/CheckLayers.cmake RESULT_VARIABLE code
                    OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    if(expected STREQUAL "" AND NOT code EQUAL 0)
        message(SEND_ERROR "${name}: the check fails where it should pass: ${output}")
    elseif(NOT expected STREQUAL "" AND (code EQUAL 0 OR NOT output MATCHES "${expected}"))
        message(SEND_ERROR "${name}: the check should fail with \"${expected}\", but says: ${output}")
    endif()
endfunction()

expect(unlisted "" "src/economy/Purse.cpp includes meta/Hud.h, which is in a layer above it")
expect(listed_with_its_call "\"economy/Purse.cpp|meta/Hud.h|Hud::Show, when money is paid\"" "")
expect(listed_without_a_call "\"economy/Purse.cpp|meta/Hud.h\"" "must be \"file\\|included\\|call\"")
expect(listed_with_an_empty_call "\"economy/Purse.cpp|meta/Hud.h|\"" "must be \"file\\|included\\|call\"")
expect(listed_with_a_fourth_field "\"economy/Purse.cpp|meta/Hud.h|Hud::Show|Hud::Hide\"" "must be \"file\\|included\\|call\"")
expect(listed_but_gone "\"economy/Purse.cpp|meta/Hud.h|Hud::Show\"\n\"economy/Purse.cpp|meta/Map.h|Map::Open\""
       "allowed_upward lists economy/Purse.cpp\\|meta/Map.h, which no longer goes up")
