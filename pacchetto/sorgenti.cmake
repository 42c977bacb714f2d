# Makes ARCHIVIO, the source archive: the files of the commit checked out in SORGENTI, under
# the folder NOME/, as git archive gives them, whatever the path of the checkout and whatever
# else lies in it. .gitattributes leaves .ci/ out: CI's scripts work on a git checkout.
# Fails, and says what failed, without git or when there is no commit to take the files from.
# git is looked for here, when the archive is made, so that installing it after configuring
# is enough.
#   cmake -DSORGENTI=... -DNOME=... -DARCHIVIO=... -P sorgenti.cmake
find_program(GIT git)
if(NOT GIT)
  # The command on a line of its own, indented: CMake wraps a message's text at 80 columns,
  # and would break it.
  message(FATAL_ERROR "the source archive is made with git, which is not installed; as root:\n"
    "  apt-get install git")
endif()
function(git risultato)
  execute_process(COMMAND ${GIT} -C ${SORGENTI} ${ARGN}
    OUTPUT_VARIABLE uscita ERROR_VARIABLE errore RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    string(REPLACE ";" " " comando "${ARGN}")
    string(STRIP "${errore}" errore)
    if(errore STREQUAL "")
      set(errore "nothing, and ends with ${esito}")
    endif()
    message(FATAL_ERROR "the source archive is made from a git checkout with a commit, and "
      "${SORGENTI} is none: git ${comando} says ${errore}")
  endif()
  string(STRIP "${uscita}" uscita)
  set(${risultato} "${uscita}" PARENT_SCOPE)
endfunction()

git(commit rev-parse --verify HEAD^{commit})
git(cambiati status --porcelain --untracked-files=no)
if(NOT cambiati STREQUAL "")
  message(WARNING "files differ from the commit; the source archive holds the commit:\n${cambiati}")
endif()
git(nulla archive --format=tar.gz --prefix=${NOME}/ --output=${ARCHIVIO} HEAD)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tzf ${ARCHIVIO}
  OUTPUT_VARIABLE contenuto RESULT_VARIABLE esito)
if(NOT esito EQUAL 0 OR NOT contenuto MATCHES "${NOME}/CMakeLists.txt")
  file(REMOVE ${ARCHIVIO})
  message(FATAL_ERROR "the source archive came out without the sources: ${contenuto}")
endif()
message(STATUS "${ARCHIVIO}: commit ${commit}")
