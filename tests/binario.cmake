# Fails unless the built program PROGRAMMA has the property CONTROLLO, read off the ELF file
# itself with READELF, whatever flags were meant to give it:
#   librerie      it needs the C library alone: no libstdc++, libgcc_s or libm
#   pila          it calls the stack protector's check
#   fortificato   it calls the C library's checked (_chk) forms of its calls
#   collegamento  its relocations are bound at start (BIND_NOW) and then read-only (RELRO)
#   cmake -DREADELF=... -DPROGRAMMA=... -DCONTROLLO=... -P binario.cmake
function(leggi opzioni risultato)
  execute_process(COMMAND ${READELF} -W ${opzioni} ${PROGRAMMA}
    OUTPUT_VARIABLE testo RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "${READELF} ${opzioni} ${PROGRAMMA} failed")
  endif()
  set(${risultato} "${testo}" PARENT_SCOPE)
endfunction()

if(CONTROLLO STREQUAL librerie)
  leggi(--dynamic dinamica)
  string(REGEX MATCHALL "Shared library: \\[[^]]*\\]" librerie "${dinamica}")
  list(TRANSFORM librerie REPLACE "Shared library: \\[(.*)\\]" "\\1")
  set(altre ${librerie})
  # The C library, and on some machines its dynamic loader, which it comes with.
  list(FILTER altre EXCLUDE REGEX "^(libc|ld[-a-z0-9_]*)\\.so\\.[0-9.]+$")
  if(NOT librerie OR altre)
    message(FATAL_ERROR "${PROGRAMMA} needs ${librerie}, not the C library alone")
  endif()
elseif(CONTROLLO STREQUAL pila)
  leggi(--dyn-syms simboli)
  if(NOT simboli MATCHES " __stack_chk_fail(@| |\n)")
    message(FATAL_ERROR "${PROGRAMMA} has no stack protector: __stack_chk_fail is not called")
  endif()
elseif(CONTROLLO STREQUAL fortificato)
  leggi(--dyn-syms simboli)
  if(NOT simboli MATCHES " __[a-z]+_chk(@| |\n)")
    message(FATAL_ERROR "${PROGRAMMA} calls no fortified function of the C library")
  endif()
elseif(CONTROLLO STREQUAL collegamento)
  leggi(--dynamic dinamica)
  leggi(--program-headers segmenti)
  if(NOT dinamica MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW|\\(FLAGS_1\\)[^\n]* NOW|\\(BIND_NOW\\)")
    message(FATAL_ERROR "${PROGRAMMA} is not linked with BIND_NOW (-z now)")
  endif()
  if(NOT segmenti MATCHES "GNU_RELRO")
    message(FATAL_ERROR "${PROGRAMMA} has no RELRO segment (-z relro)")
  endif()
else()
  message(FATAL_ERROR "no such check: ${CONTROLLO}")
endif()
