# The Debian package: cpack -G DEB in the build folder makes funzioni_VERSION_ARCH.deb,
# which installs both programs in /usr/bin and their manual pages in /usr/share/man/man1.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME funzioni)
set(CPACK_PACKAGE_VENDOR "funzioni maintainers")
set(CPACK_PACKAGE_CONTACT "funzioni maintainers <maintainers@users.noreply.c-seed-ee1c3b70.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "ostrel and vandry ask for a few real numbers, print a table of three
straight-line functions and draw them as a 60-column text chart, with Italian
prompts. ostrel tabulates three fixed lines over the whole tenths of an
interval; vandry takes three points and works on the lines of the triangle's
sides. Reals are single precision, worked out in double precision, so every
digit printed is reproducible. MIT licence.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6")
endif()
include(CPack)
