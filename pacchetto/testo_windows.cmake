# Writes TESTO, a text for Windows: SORGENTE with \r\n line ends, in UTF-8. With GROFF,
# SORGENTE is a manual page, rendered first as man renders it for a terminal of 80 columns,
# with no bold, underline or colour.
#   cmake -DSORGENTE=... -DTESTO=... [-DGROFF=...] -P testo_windows.cmake
if(GROFF)
  execute_process(COMMAND ${GROFF} -man -Tutf8 -rLL=78n -rcR=1 -P-cbou ${SORGENTE}
    OUTPUT_VARIABLE testo RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "groff could not render ${SORGENTE}")
  endif()
else()
  file(READ ${SORGENTE} testo)
endif()
string(REPLACE "\r\n" "\n" testo "${testo}")
string(REPLACE "\n" "\r\n" testo "${testo}")
file(WRITE ${TESTO} "${testo}")
