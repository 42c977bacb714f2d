# Writes TESTO, a text for Windows: SORGENTE with \r\n line ends, in UTF-8, with no blank
# lines before its first line or after its last. With GROFF, SORGENTE is a manual page,
# rendered first for Windows (its parts marked windows) as man renders it (RESA, man/resa),
# and with no word broken at a line's end: a console that shows the text in its own code
# page would garble groff's hyphen.
#   cmake -DSORGENTE=... -DTESTO=... [-DGROFF=... -DRESA=...] -P testo_windows.cmake
if(GROFF)
  execute_process(COMMAND sh ${RESA} ${GROFF} ${SORGENTE} -rHY=0 -rwindows=1
    OUTPUT_VARIABLE testo RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "groff could not render ${SORGENTE}")
  endif()
else()
  file(READ ${SORGENTE} testo)
endif()
string(REPLACE "\r\n" "\n" testo "${testo}")
string(REGEX REPLACE "^\n+" "" testo "${testo}")
string(REGEX REPLACE "\n\n+$" "\n" testo "${testo}")
string(REPLACE "\n" "\r\n" testo "${testo}")
file(WRITE ${TESTO} "${testo}")
