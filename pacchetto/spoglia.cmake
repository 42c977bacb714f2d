# Run by cpack on the files it has installed for the package, before it packs them: the
# programs lose their symbols, and on Linux the sections that only say which compiler built
# them, as Debian's dh_strip leaves them. strip stamps an .exe with SOURCE_DATE_EPOCH, which
# a_cpack.cmake sets; the zip takes each file's time as it is, so every one gets that date.
set(radice ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
if(CPACK_GENERATOR STREQUAL "ZIP")
  file(GLOB programmi ${radice}/*.exe)
  foreach(programma IN LISTS programmi)
    execute_process(COMMAND ${CPACK_FUNZIONI_STRIP} ${programma} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  file(GLOB_RECURSE tutto LIST_DIRECTORIES true ${radice}/*)
  # A zip keeps each entry's mode, which a folder made under the builder's umask would set.
  execute_process(COMMAND chmod -R a+rX,go-w ${radice} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND touch -h -d @$ENV{SOURCE_DATE_EPOCH} ${radice} ${tutto} COMMAND_ERROR_IS_FATAL ANY)
else()
  file(GLOB programmi ${radice}/usr/bin/*)
  foreach(programma IN LISTS programmi)
    execute_process(COMMAND ${CPACK_FUNZIONI_STRIP} --remove-section=.comment --remove-section=.note
        --strip-unneeded ${programma}
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
