# What every package of the project shares, the Debian package, the Windows zip and the
# page's zip alike: its name and vendor; the script that cpack reads when it runs (what
# making a package needs, and the date of every file in it); the programs stripped before
# packing; and, after, a zip's entries cleared of the builder's owner and group.
set(CPACK_PACKAGE_NAME funzioni)
set(CPACK_PACKAGE_VENDOR "funzioni maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/a_cpack.cmake)
set(CPACK_FUNZIONI_EPOCA ${RILASCIO_EPOCA})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/spoglia.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/senza_id.cmake)
