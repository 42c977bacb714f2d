# saltati.cmake on a log of three tests: a GoogleTest case skipped, whose reason holds a
# semicolon; one that passed; a script's skip. Both reasons, under their tests' names, and
# nothing of the one that passed.
#   cmake -DSALTATI=tests/saltati.cmake -DLOG=tests/saltati/LastTest.log -P tests/saltati/prova.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DLOG=${LOG} -P ${SALTATI} OUTPUT_VARIABLE uscita ERROR_VARIABLE detto RESULT_VARIABLE stato)
set(atteso "Skipped, and why:\n  Caso.Saltato: no disk here; nor a namespace\n  da_script: no loop device to mount a filesystem on\n")
if(NOT stato EQUAL 0 OR NOT "${uscita}${detto}" STREQUAL atteso)
  message(FATAL_ERROR "status ${stato}, said:\n${uscita}${detto}\nexpected:\n${atteso}")
endif()
