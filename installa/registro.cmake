# The record of what the installs from this build put in one place, for uninstall: the
# folders that they made and the files that they wrote, each a list of whole paths, DESTDIR
# included. A place is a prefix and a DESTDIR, none included: each has a record of its own,
# so that installs into different prefixes, or a staged one and a live one of the same
# prefix, are taken away apart, and an install by root leaves no record that another user's
# install would have to write into.
#   include(registro.cmake) with REGISTRO, the folder of the records, and PREFISSO, the
#   prefix, set: gives registro_cartelle, registro_file and registro_dove, the files for the
#   place in force; dove, that place in words; disinstalla, the command that takes its install
#   away; and nel_palco, true where the place is a staging folder of CPack's, in the build or
#   where cpack -B puts it, whose install is CPack's own business and is not recorded.
get_filename_component(PREFISSO "${PREFISSO}" ABSOLUTE)
get_filename_component(build_del_registro "${REGISTRO}" DIRECTORY)
set(dove "${PREFISSO}")
set(disinstalla "cmake -D PREFIX=\"${PREFISSO}\" -P \"${build_del_registro}/disinstalla.cmake\"")
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  string(APPEND dove " with DESTDIR=$ENV{DESTDIR}")
  set(disinstalla "DESTDIR=\"$ENV{DESTDIR}\" ${disinstalla}")
endif()
string(FIND "$ENV{DESTDIR}${PREFISSO}/" "/_CPack_Packages/" palco)
if(palco GREATER_EQUAL 0)
  set(nel_palco TRUE)
else()
  set(nel_palco FALSE)
endif()
string(MD5 chiave "$ENV{DESTDIR}\n${PREFISSO}")
set(registro_cartelle "${REGISTRO}/${chiave}.cartelle")
set(registro_file "${REGISTRO}/${chiave}.file")
set(registro_dove "${REGISTRO}/${chiave}.dove")

# Writes TESTO into FILE afresh: one that another user left (root, installing from this
# build) goes first, as the folder of the records is the build's own.
function(scrivi_nel_registro file testo)
  file(REMOVE "${file}")
  file(WRITE "${file}" "${testo}")
endfunction()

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
  scrivi_nel_registro("${registro}" "${testo}\n")
endfunction()

# Run by the install before it writes a file: the folders among CARTELLE (relative to the
# prefix) and their parents that do not exist yet, which the install will make; the files
# among FILE_ATTESI (relative to the prefix) that do not exist yet, which it will write, so
# that an install that stops part way is taken away all the same; and the place with its
# uninstall command, for uninstall to name.
function(registra_cartelle)
  if(nel_palco)
    return()
  endif()
  set(fatte "")
  foreach(relativa IN LISTS CARTELLE)
    get_filename_component(cartella "$ENV{DESTDIR}${PREFISSO}/${relativa}" ABSOLUTE)
    while(NOT EXISTS "${cartella}")
      list(APPEND fatte "${cartella}")
      get_filename_component(cartella "${cartella}" DIRECTORY)
    endwhile()
  endforeach()
  set(nuovi "")
  foreach(relativo IN LISTS FILE_ATTESI)
    get_filename_component(percorso "$ENV{DESTDIR}${PREFISSO}/${relativo}" ABSOLUTE)
    if(NOT EXISTS "${percorso}" AND NOT IS_SYMLINK "${percorso}")
      list(APPEND nuovi "${percorso}")
    endif()
  endforeach()
  aggiungi_al_registro("${registro_cartelle}" "${fatte}")
  aggiungi_al_registro("${registro_file}" "${nuovi}")
  scrivi_nel_registro("${registro_dove}" "${dove}\n${disinstalla}\n")
  # A file that the install replaces goes first, as install(1) replaces one: root's, from an
  # install of this build into a folder of the owner's, would stop the owner's install, which
  # may not change it but may take it away. A symbolic link stays, as someone else's.
  foreach(relativo IN LISTS FILE_ATTESI)
    set(percorso "$ENV{DESTDIR}${PREFISSO}/${relativo}")
    if(EXISTS "${percorso}" AND NOT IS_SYMLINK "${percorso}" AND NOT IS_DIRECTORY "${percorso}")
      file(REMOVE "${percorso}")
    endif()
  endforeach()
endfunction()

# Run by the install after its last file: the files that it wrote. CMake lists them without
# DESTDIR.
function(registra_file)
  if(nel_palco)
    return()
  endif()
  set(scritti "")
  foreach(installato IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    list(APPEND scritti "$ENV{DESTDIR}${installato}")
  endforeach()
  aggiungi_al_registro("${registro_file}" "${scritti}")
endfunction()
