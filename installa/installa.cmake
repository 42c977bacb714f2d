# How the project installs, and takes away what it installed. Included by the top
# CMakeLists.txt before any folder that installs; registra_installati() is its last step.
#   installa_fatto, installa_testo, installa_compresso   install a file made by the build
#   installa_programmi                                    install programs
#   cmake --build BUILD --target uninstall, and BUILD/disinstalla.cmake   uninstall
set(INSTALLA ${CMAKE_CURRENT_LIST_DIR})

# Every file that the install writes, relative to the prefix, as the functions below install
# them: the record takes them before the first is written, so that an install that fails part
# way leaves a record of what it wrote all the same.
function(da_installare percorso)
  set_property(GLOBAL APPEND PROPERTY FUNZIONI_DA_INSTALLARE "${percorso}")
endfunction()

# Builds FATTO, a file that a custom command makes in the build folder, with every build, and
# installs it in DESTINAZIONE.
function(installa_fatto fatto destinazione)
  file(RELATIVE_PATH obiettivo ${CMAKE_BINARY_DIR} ${fatto})
  string(MAKE_C_IDENTIFIER ${obiettivo} obiettivo)
  add_custom_target(fatto_${obiettivo} ALL DEPENDS ${fatto})
  install(FILES ${fatto} DESTINATION ${destinazione})
  get_filename_component(nome ${fatto} NAME)
  da_installare(${destinazione}/${nome})
endfunction()

# Installs the programs, the targets named, in the folder of programs.
function(installa_programmi)
  install(TARGETS ${ARGN} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  foreach(programma IN LISTS ARGN)
    da_installare(${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${programma}>)
  endforeach()
endfunction()

# Installs SORGENTE in DESTINAZIONE as NOME, a text as a Windows user reads it: UTF-8 with
# \r\n line ends, and a manual page (PAGINA) rendered first as man renders it.
function(installa_testo sorgente nome destinazione)
  set(testo ${CMAKE_CURRENT_BINARY_DIR}/windows/${destinazione}/${nome})
  set(rendi "")
  if(ARGN STREQUAL PAGINA)
    set(rendi -DGROFF=${GROFF} -DRESA=${PROJECT_SOURCE_DIR}/man/resa)
  endif()
  add_custom_command(OUTPUT ${testo}
    COMMAND ${CMAKE_COMMAND} -DSORGENTE=${sorgente} -DTESTO=${testo} ${rendi}
      -P ${PROJECT_SOURCE_DIR}/pacchetto/testo_windows.cmake
    DEPENDS ${sorgente} ${PROJECT_SOURCE_DIR}/pacchetto/testo_windows.cmake VERBATIM)
  installa_fatto(${testo} ${destinazione})
endfunction()

# Installs PERCORSO, a file in the build folder, in DESTINAZIONE compressed as Debian installs
# documents: gzip -9 with no name or date in its header, so that a file gives the same bytes.
find_program(GZIP gzip REQUIRED)
function(installa_compresso percorso destinazione)
  add_custom_command(OUTPUT ${percorso}.gz
    COMMAND ${GZIP} -9 -n -k -f ${percorso}
    DEPENDS ${percorso} VERBATIM)
  installa_fatto(${percorso}.gz ${destinazione})
endfunction()

# Before the first file goes in, the folders that the install makes, and after the last, the
# files that it wrote: the record of each place (prefix and DESTDIR), from which uninstall
# takes them away again: [DESTDIR=...] cmake --build build --target uninstall for the prefix
# configured, [DESTDIR=...] cmake -D PREFIX=... -P build/disinstalla.cmake for any other.
# The records' folder is made here, by whoever configures: an install as root then writes its
# record into a folder of the build's owner, who can still install from the build afterwards.
set(registro_installati ${CMAKE_BINARY_DIR}/installati)
file(MAKE_DIRECTORY ${registro_installati})
set(cartelle_installate ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_MANDIR}/man1
  ${CMAKE_INSTALL_MANDIR}/it/man1 ${CMAKE_INSTALL_DOCDIR})
install(CODE "set(REGISTRO \"${registro_installati}\")
  set(PREFISSO \"\${CMAKE_INSTALL_PREFIX}\")
  set(CARTELLE \"${cartelle_installate}\")
  file(STRINGS \"${registro_installati}/da_installare\" FILE_ATTESI)
  include(\"${INSTALLA}/registro.cmake\")
  registra_cartelle()")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/disinstalla.cmake CONTENT
"# Made by CMake: uninstall what was installed from this build in PREFIX, by default the
# prefix configured.
set(REGISTRO \"${registro_installati}\")
if(NOT DEFINED PREFIX)
  set(PREFIX \"${CMAKE_INSTALL_PREFIX}\")
endif()
include(\"${INSTALLA}/disinstalla.cmake\")
" @ONLY)
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/disinstalla.cmake
  VERBATIM)

# Called last, once every file is in (subfolders' install steps run where they are
# added): the files written, for uninstall. CMake then writes install_manifest.txt afresh; one
# that an install as root left in the build would stop any later install by the build's owner,
# so it goes first.
function(registra_installati)
  # The files that the install will write, for its first step to record.
  get_property(attesi GLOBAL PROPERTY FUNZIONI_DA_INSTALLARE)
  list(JOIN attesi "\n" attesi)
  file(GENERATE OUTPUT ${registro_installati}/da_installare CONTENT "${attesi}\n")
  install(CODE "set(REGISTRO \"${registro_installati}\")
    set(PREFISSO \"\${CMAKE_INSTALL_PREFIX}\")
    include(\"${INSTALLA}/registro.cmake\")
    registra_file()
    if(NOT CMAKE_INSTALL_COMPONENT)
      file(REMOVE \"${CMAKE_BINARY_DIR}/install_manifest.txt\")
    endif()")
endfunction()
