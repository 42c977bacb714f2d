# Uninstall: takes away what the installs from this build put in one place, PREFIX (by
# default the prefix the build was configured with) under the DESTDIR in force (none, or the
# one that a staged install was given), from the record that they left in REGISTRO
# (registro.cmake): every file that they wrote, then every folder that they made once it is
# empty, the deepest first. A file or a folder that someone else put there stays, and so does
# the folder that holds it; so does every other place's install. A file already gone is no
# failure; one that cannot be removed is.
#   [DESTDIR=...] cmake [-D PREFIX=...] -P BUILD/disinstalla.cmake, which sets REGISTRO and
#   the default PREFIX, then includes this.
set(PREFISSO "${PREFIX}")
include(${CMAKE_CURRENT_LIST_DIR}/registro.cmake)
if(NOT EXISTS "${registro_file}" AND NOT EXISTS "${registro_cartelle}")
  # Each place on a line of its own, where CMake does not wrap it, with the command that takes
  # its install away; and what there is to uninstall instead, if anything.
  file(GLOB altrove "${REGISTRO}/*.dove")
  set(altri "")
  foreach(registro IN LISTS altrove)
    string(REGEX REPLACE "dove$" "file" elenco "${registro}")
    if(EXISTS "${elenco}")
      file(STRINGS "${registro}" posto)
      list(GET posto 0 nome)
      list(LENGTH posto righe)
      string(APPEND altri "\n  ${nome}")
      if(righe GREATER 1)
        list(GET posto 1 comando)
        string(APPEND altri "\n    uninstall: ${comando}")
      endif()
    endif()
  endforeach()
  if(altri)
    set(altri "\nThis build installed in:${altri}")
  endif()
  message(FATAL_ERROR "nothing to uninstall: this build installed nothing in\n  ${dove}${altri}")
endif()
if(EXISTS "${registro_file}")
  file(STRINGS "${registro_file}" file_installati)
  foreach(installato IN LISTS file_installati)
    if(EXISTS "${installato}" OR IS_SYMLINK "${installato}")
      message(STATUS "Removing ${installato}")
      file(REMOVE "${installato}")
      if(EXISTS "${installato}" OR IS_SYMLINK "${installato}")
        message(FATAL_ERROR "could not remove\n  ${installato}\nwhich you may not change. "
          "An install made as root is removed as root, with the same command:\n  ${disinstalla}")
      endif()
    endif()
  endforeach()
endif()
if(EXISTS "${registro_cartelle}")
  file(STRINGS "${registro_cartelle}" cartelle)
  # Longer paths first: a folder comes after every folder inside it.
  list(SORT cartelle ORDER DESCENDING)
  foreach(cartella IN LISTS cartelle)
    file(GLOB dentro "${cartella}/*" "${cartella}/.*")
    if(IS_DIRECTORY "${cartella}" AND NOT IS_SYMLINK "${cartella}" AND NOT dentro)
      message(STATUS "Removing ${cartella}/")
      file(REMOVE_RECURSE "${cartella}")
    endif()
  endforeach()
endif()
file(REMOVE "${registro_file}" "${registro_cartelle}" "${registro_dove}")
