# saltati.cmake on a log of three tests: a GoogleTest case skipped, whose reason holds a
# semicolon; one that passed; a script's skip. Both reasons, under their tests' names, and
# nothing of the one that passed. Then as a reader meets it: ctest on a small project of two
# skipped tests that takes dopo_i_test.cmake as this project does, whose output must end
# with their reasons.
#   cmake -DSALTATI=tests/saltati.cmake -DLOG=tests/saltati/LastTest.log -DCTEST=ctest -P tests/saltati/prova.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DLOG=${LOG} -P ${SALTATI} OUTPUT_VARIABLE uscita ERROR_VARIABLE detto RESULT_VARIABLE stato)
set(atteso "Skipped, and why:\n  Caso.Saltato: no disk here; nor a namespace\n  da_script: no loop device to mount a filesystem on\n")
if(NOT stato EQUAL 0 OR NOT "${uscita}${detto}" STREQUAL atteso)
  message(FATAL_ERROR "status ${stato}, said:\n${uscita}${detto}\nexpected:\n${atteso}")
endif()

string(RANDOM LENGTH 12 nome)
set(cartella "$ENV{TMPDIR}")
if(cartella STREQUAL "")
  set(cartella /tmp)
endif()
set(cartella "${cartella}/saltati-${nome}")
get_filename_component(dopo "${SALTATI}" DIRECTORY)
file(WRITE "${cartella}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.20)
project(saltati NONE)
enable_testing()
set(BUILD_TESTING ON)
include(\"${dopo}/dopo_i_test.cmake\")
add_test(NAME primo COMMAND \"${CMAKE_COMMAND}\" -E echo \"skipped: the first reason\")
set_tests_properties(primo PROPERTIES SKIP_REGULAR_EXPRESSION \"skipped: \")
add_test(NAME secondo COMMAND \"${CMAKE_COMMAND}\" -E echo \"skipped: the second reason\")
set_tests_properties(secondo PROPERTIES SKIP_REGULAR_EXPRESSION \"skipped: \")
")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${cartella}" -B "${cartella}/build" OUTPUT_QUIET RESULT_VARIABLE configurato)
execute_process(COMMAND ${CTEST} --test-dir "${cartella}/build" OUTPUT_VARIABLE uscita ERROR_VARIABLE detto)
file(REMOVE_RECURSE "${cartella}")
string(FIND "${uscita}${detto}" "Skipped, and why:\n  primo: the first reason\n  secondo: the second reason\n" dove)
if(NOT configurato EQUAL 0 OR dove LESS 0)
  message(FATAL_ERROR "ctest said:\n${uscita}${detto}")
endif()
