# The page as a release, for a teacher to put on any static host without building it:
#   (cd build-web && cpack -G ZIP)   funzioni-VERSION-web.zip
# the site as built, both programs, the sources and the manuals it shows, in one folder with
# a README.txt for a teacher and the licence. Dated from the release as the other packages
# are (pacchetto/), so that a commit gives the same bytes wherever and whenever it is built.
install(DIRECTORY ${sito}/ DESTINATION .)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/README-sito.txt.in README-sito.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README-sito.txt DESTINATION . RENAME README.txt)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

include(${PROJECT_SOURCE_DIR}/pacchetto/comune.cmake)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME funzioni-${PROJECT_VERSION}-web)
include(CPack)
