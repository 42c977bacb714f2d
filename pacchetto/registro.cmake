# The record of what the installs from this build put under one DESTDIR, for uninstall: the
# folders that they made and the files that they wrote, each a list of whole paths, DESTDIR
# included. Every DESTDIR, none included, has a record of its own, so that a staged install
# and a live one of the same prefix are taken away apart.
#   include(registro.cmake) with REGISTRO, the folder of the records, set: gives
#   registro_cartelle and registro_file, the two lists' files for the DESTDIR in force.
string(MD5 chiave "$ENV{DESTDIR}")
set(registro_cartelle "${REGISTRO}/${chiave}.cartelle")
set(registro_file "${REGISTRO}/${chiave}.file")

# Adds NUOVI to the list in REGISTRO, which keeps what an earlier install listed while it
# still exists.
function(aggiungi_al_registro registro nuovi)
  set(tutti "")
  if(EXISTS "${registro}")
    file(STRINGS "${registro}" prima)
    foreach(percorso IN LISTS prima)
      if(EXISTS "${percorso}" OR IS_SYMLINK "${percorso}")
        list(APPEND tutti "${percorso}")
      endif()
    endforeach()
  endif()
  list(APPEND tutti ${nuovi})
  list(REMOVE_DUPLICATES tutti)
  list(JOIN tutti "\n" testo)
  file(WRITE "${registro}" "${testo}\n")
endfunction()

# Run by the install before it writes a file: the folders among CARTELLE (relative to the
# prefix) and their parents that do not exist yet, which the install will make.
macro(registra_cartelle)
  set(fatte "")
  foreach(relativa IN LISTS CARTELLE)
    get_filename_component(cartella "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${relativa}" ABSOLUTE)
    while(NOT EXISTS "${cartella}")
      list(APPEND fatte "${cartella}")
      get_filename_component(cartella "${cartella}" DIRECTORY)
    endwhile()
  endforeach()
  aggiungi_al_registro("${registro_cartelle}" "${fatte}")
endmacro()

# Run by the install after its last file: the files that it wrote. CMake lists them without
# DESTDIR.
macro(registra_file)
  set(scritti "")
  foreach(installato IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    list(APPEND scritti "$ENV{DESTDIR}${installato}")
  endforeach()
  aggiungi_al_registro("${registro_file}" "${scritti}")
endmacro()
