# After its summary, ctest says why each test that it skipped was skipped (saltati.cmake),
# from the log that it is writing, LastTest.log.tmp until it ends: ctest runs the commands of
# CTEST_CUSTOM_POST_TEST that CTestCustom.cmake, in the build's top folder, gives it.
file(WRITE ${CMAKE_BINARY_DIR}/CTestCustom.cmake "set(CTEST_CUSTOM_POST_TEST [[\"${CMAKE_COMMAND}\" "
  "\"-DLOG=${CMAKE_BINARY_DIR}/Testing/Temporary/LastTest.log.tmp\" -P \"${CMAKE_CURRENT_LIST_DIR}/saltati.cmake\"]])\n")
