# The zip for Windows: the programs, README.txt, LICENSE.txt and the pages rendered as text
# (man/CMakeLists.txt), all in one folder, the Italian pages in it/.
installa_testo(${PROJECT_SOURCE_DIR}/README.md README.txt .)
installa_testo(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME funzioni-${PROJECT_VERSION}-win64)
