# Run by cpack on the files it has installed for the package, before it packs them: the
# programs lose their symbols and the sections that only say which compiler built them,
# as Debian's dh_strip leaves them.
file(GLOB programmi ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
foreach(programma IN LISTS programmi)
  execute_process(COMMAND ${CPACK_FUNZIONI_STRIP} --remove-section=.comment --remove-section=.note
      --strip-unneeded ${programma}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
