# The zip for Windows: the programs, README.txt, LICENSE.txt and the pages rendered as text
# (man/CMakeLists.txt), all in one folder, the Italian pages in it/. Its README.txt is one
# of its own, in Italian and English, for a learner who unpacks the zip on Windows: README.md
# is about building on Linux.
configure_file(README-windows.txt.in README-windows.txt @ONLY)
installa_testo(${CMAKE_CURRENT_BINARY_DIR}/README-windows.txt README.txt .)
installa_testo(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME funzioni-${PROJECT_VERSION}-win64)
