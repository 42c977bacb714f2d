# The uninstall target: removes every file that the last install wrote (MANIFESTO, CMake's
# install_manifest.txt), then the folders that it made (ELENCO, from cartelle.cmake) once
# they are empty, the deepest first. A file already gone is no failure; one that cannot be
# removed is.
#   cmake -DMANIFESTO=... -DELENCO=... -P disinstalla.cmake
if(NOT EXISTS "${MANIFESTO}")
  message(FATAL_ERROR "nothing to uninstall: ${MANIFESTO} is missing, so nothing was installed from this build")
endif()
file(STRINGS "${MANIFESTO}" file_installati)
foreach(installato IN LISTS file_installati)
  if(EXISTS "${installato}" OR IS_SYMLINK "${installato}")
    message(STATUS "Removing ${installato}")
    file(REMOVE "${installato}")
    if(EXISTS "${installato}")
      message(FATAL_ERROR "could not remove ${installato}")
    endif()
  endif()
endforeach()
if(EXISTS "${ELENCO}")
  file(STRINGS "${ELENCO}" cartelle)
  # Longer paths first: a folder comes after every folder inside it.
  list(SORT cartelle ORDER DESCENDING)
  foreach(cartella IN LISTS cartelle)
    file(GLOB dentro "${cartella}/*" "${cartella}/.*")
    if(IS_DIRECTORY "${cartella}" AND NOT dentro)
      message(STATUS "Removing ${cartella}/")
      file(REMOVE_RECURSE "${cartella}")
    endif()
  endforeach()
  file(REMOVE "${ELENCO}")
endif()
file(REMOVE "${MANIFESTO}")
