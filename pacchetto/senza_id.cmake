# Run by cpack once it has made its packages: a zip's entries keep the numbers of the user
# who made it as their owner and group, which senza_id.pl sets to 0, so that every user
# makes the same bytes. perl is in every Debian system (perl-base).
foreach(pacchetto IN LISTS CPACK_PACKAGE_FILES)
  if(NOT pacchetto MATCHES "\\.zip$")
    continue()
  endif()
  find_program(PERL perl)
  if(NOT PERL)
    message(FATAL_ERROR "making a zip needs perl, to clear its entries' owner: apt-get install perl-base")
  endif()
  execute_process(COMMAND ${PERL} ${CMAKE_CURRENT_LIST_DIR}/senza_id.pl ${pacchetto} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
