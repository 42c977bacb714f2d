# Fails unless the built program PROGRAMMA has the property CONTROLLO, read off the file
# itself, whatever flags were meant to give it: an ELF file with readelf, a Windows .exe
# with objdump (STRUMENTO).
#   librerie      it needs the C library alone: no libstdc++, libgcc_s or libm; an .exe,
#                 Windows' own DLLs alone
#   pila          it calls the stack protector's check
#   fortificato   it calls the C library's checked (_chk) forms of its calls
#   collegamento  ELF: its relocations are bound at start (BIND_NOW) and then read-only (RELRO)
#   indirizzi     .exe: marked for address randomisation and no-execute
#   cmake -DSTRUMENTO=... -DFORMATO=ELF|PE -DPROGRAMMA=... -DCONTROLLO=... -P binario.cmake
function(leggi opzioni risultato)
  execute_process(COMMAND ${STRUMENTO} ${opzioni} ${PROGRAMMA}
    OUTPUT_VARIABLE testo RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "${STRUMENTO} ${opzioni} ${PROGRAMMA} failed")
  endif()
  set(${risultato} "${testo}" PARENT_SCOPE)
endfunction()

# Fails with MESSAGGIO unless what STRUMENTO prints with OPZIONI matches FORMA.
function(richiedi opzioni forma messaggio)
  leggi("${opzioni}" testo)
  if(NOT testo MATCHES "${forma}")
    message(FATAL_ERROR "${PROGRAMMA} ${messaggio}")
  endif()
endfunction()

# Fails unless every item of the list NOMI matches AMMESSI, and the list is not empty.
function(solo nomi ammessi cosa)
  set(altri ${nomi})
  list(FILTER altri EXCLUDE REGEX "${ammessi}")
  if(NOT nomi OR altri)
    message(FATAL_ERROR "${PROGRAMMA} needs ${nomi}, not ${cosa} alone")
  endif()
endfunction()

if(CONTROLLO STREQUAL librerie AND FORMATO STREQUAL ELF)
  leggi("-W;--dynamic" dinamica)
  string(REGEX MATCHALL "Shared library: \\[[^]]*\\]" librerie "${dinamica}")
  list(TRANSFORM librerie REPLACE "Shared library: \\[(.*)\\]" "\\1")
  # The C library, and on some machines its dynamic loader, which it comes with.
  solo("${librerie}" "^(libc|ld[-a-z0-9_]*)\\.so\\.[0-9.]+$" "the C library")
elseif(CONTROLLO STREQUAL librerie AND FORMATO STREQUAL PE)
  leggi(-p intestazioni)
  string(REGEX MATCHALL "DLL Name: [^\n]*" librerie "${intestazioni}")
  list(TRANSFORM librerie REPLACE "DLL Name: " "")
  # What every Windows has: the kernel, the C runtime, and the security calls with which
  # the stack protector makes its guard.
  solo("${librerie}" "^(KERNEL32|msvcrt|ADVAPI32|ntdll)\\.dll$" "Windows' own DLLs")
elseif(CONTROLLO STREQUAL pila AND FORMATO STREQUAL ELF)
  richiedi("-W;--dyn-syms" " __stack_chk_fail(@| |\n)" "has no stack protector: __stack_chk_fail is not called")
elseif(CONTROLLO STREQUAL pila AND FORMATO STREQUAL PE)
  # Linked statically from libssp: the calls to it show in the code.
  richiedi(-d "call[^\n]*<__stack_chk_fail>" "has no stack protector: __stack_chk_fail is not called")
elseif(CONTROLLO STREQUAL fortificato AND FORMATO STREQUAL ELF)
  richiedi("-W;--dyn-syms" " __[a-z]+_chk(@| |\n)" "calls no fortified function of the C library")
elseif(CONTROLLO STREQUAL collegamento AND FORMATO STREQUAL ELF)
  richiedi("-W;--dynamic" "\\(FLAGS\\)[^\n]*BIND_NOW|\\(FLAGS_1\\)[^\n]* NOW|\\(BIND_NOW\\)"
    "is not linked with BIND_NOW (-z now)")
  richiedi("-W;--program-headers" "GNU_RELRO" "has no RELRO segment (-z relro)")
elseif(CONTROLLO STREQUAL indirizzi AND FORMATO STREQUAL PE)
  leggi(-p intestazioni)
  foreach(segno HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT)
    if(NOT intestazioni MATCHES "\n[ \t]*${segno}\n")
      message(FATAL_ERROR "${PROGRAMMA} is not marked ${segno}")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "no check ${CONTROLLO} for ${FORMATO} files")
endif()
