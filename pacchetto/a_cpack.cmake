# Read by cpack before it makes a package.
if(DEFINED CPACK_INSTALLED_DIRECTORIES)
  message(FATAL_ERROR "the source archive is the commit, made by git archive: "
    "cmake --build . --target sorgenti")
endif()
if(CPACK_GENERATOR STREQUAL "DEB")
  # CPack would quietly leave Depends empty without the tool that reads it off the binaries.
  find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT DPKG_SHLIBDEPS)
    message(FATAL_ERROR "making the Debian package needs dpkg-shlibdeps, which takes Depends "
      "from the programs themselves: apt-get install dpkg-dev")
  endif()
  # and file, with which CPack tells the programs from the other files.
  find_program(FILE_UTILITY file)
  if(NOT FILE_UTILITY)
    message(FATAL_ERROR "making the Debian package needs file, which tells CPack which files "
      "are programs: apt-get install file")
  endif()
endif()
# Every file in the package, and the package itself, dated from the release. A zip keeps
# each file's time of day in local time as well: taken in UTC, it is the same everywhere.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_FUNZIONI_EPOCA})
endif()
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(ENV{TZ} UTC)
endif()
