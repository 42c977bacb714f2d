# The documents Debian asks of every package: the copyright in its machine-readable form,
# with the licence text of LICENSE, and the changelog.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licenza)
list(FILTER licenza EXCLUDE REGEX "^(MIT License|Copyright \\(c\\) .*)$")
set(testo "")
foreach(riga IN LISTS licenza)
  if(riga STREQUAL "")
    string(APPEND testo " .\n")
  else()
    string(APPEND testo " ${riga}\n")
  endif()
endforeach()
string(REGEX REPLACE "^ \\.\n" "" testo "${testo}")
set(CONTATTO "${CPACK_PACKAGE_VENDOR} <maintainers@users.noreply.c-seed-ee1c3b70.example>")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: funzioni
Upstream-Contact: ${CONTATTO}

Files: *
Copyright: 2026 ${CPACK_PACKAGE_VENDOR}
License: Expat
${testo}")
installa_fatto(${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_INSTALL_DOCDIR})
configure_file(changelog changelog COPYONLY)
installa_compresso(${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "${CONTATTO}")
set(CPACK_PACKAGE_DESCRIPTION
  "ostrel and vandry ask for a few real numbers, print a table of three
straight-line functions and draw them as a 60-column text chart, with Italian
prompts. ostrel tabulates three fixed lines over the whole tenths of an
interval; vandry takes three points and works on the lines of the triangle's
sides. Reals are single precision, worked out in double precision, so every
digit printed is reproducible. MIT licence.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# Depends comes from the binaries themselves, never from a list written here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
