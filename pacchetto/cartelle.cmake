# Run by the install before it writes a file: adds to the list ELENCO the folders among
# CARTELLE (relative to the prefix) and their parents that do not exist yet, which the
# install will make, so that uninstall can take them away again. Folders listed by an earlier
# install stay listed while they exist.
#   include(cartelle.cmake) with ELENCO and CARTELLE set
set(radice "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(fatte "")
if(EXISTS "${ELENCO}")
  file(STRINGS "${ELENCO}" prima)
  foreach(cartella IN LISTS prima)
    if(IS_DIRECTORY "${cartella}")
      list(APPEND fatte "${cartella}")
    endif()
  endforeach()
endif()
foreach(relativa IN LISTS CARTELLE)
  get_filename_component(cartella "${radice}/${relativa}" ABSOLUTE)
  while(NOT EXISTS "${cartella}")
    list(APPEND fatte "${cartella}")
    get_filename_component(cartella "${cartella}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES fatte)
list(JOIN fatte "\n" testo)
file(WRITE "${ELENCO}" "${testo}\n")
