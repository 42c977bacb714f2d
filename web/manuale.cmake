# Writes HTML, the manual page PAGINA as HTML, made by mandoc (MANDOC), in the language LINGUA,
# with the page's style sheet STILE; fails on any warning of mandoc's.
#   cmake -DMANDOC=... -DPAGINA=... -DHTML=... -DLINGUA=... -DSTILE=... -P manuale.cmake
execute_process(COMMAND ${MANDOC} -Thtml -Wwarning -Ostyle=${STILE} ${PAGINA}
  OUTPUT_VARIABLE html ERROR_VARIABLE avvisi RESULT_VARIABLE esito)
if(NOT esito EQUAL 0 OR NOT avvisi STREQUAL "")
  message(FATAL_ERROR "mandoc could not render ${PAGINA}: ${avvisi}")
endif()
string(REPLACE "<html>" "<html lang=\"${LINGUA}\">" html "${html}")
# No icon of its own: a browser would ask for /favicon.ico, which the site does not have.
string(REPLACE "<head>" "<head>\n  <link rel=\"icon\" href=\"data:,\"/>" html "${html}")
file(WRITE ${HTML} "${html}")
