# Writes HTML, the manual page PAGINA as HTML, made by mandoc (MANDOC), in the language LINGUA,
# with the page's style sheet STILE; fails on any warning of mandoc's.
#   cmake -DMANDOC=... -DPAGINA=... -DHTML=... -DLINGUA=... -DSTILE=... -P html.cmake
execute_process(COMMAND ${MANDOC} -Thtml -Wwarning -Ostyle=${STILE} ${PAGINA}
  OUTPUT_VARIABLE html ERROR_VARIABLE avvisi RESULT_VARIABLE esito)
if(NOT esito EQUAL 0 OR NOT avvisi STREQUAL "")
  message(FATAL_ERROR "mandoc could not render ${PAGINA}: ${avvisi}")
endif()
string(REPLACE "<html>" "<html lang=\"${LINGUA}\">" html "${html}")
# No icon of its own: a browser would ask for /favicon.ico, which the site does not have.
string(REPLACE "<head>" "<head>\n  <link rel=\"icon\" href=\"data:,\"/>" html "${html}")
# groff needs .in before an example, to keep its rows within 80 columns; mandoc makes of it
# a paragraph that holds nothing but a line break, an empty line above every example box.
string(REPLACE "<p class=\"Pp\">\n  <br/>\n</p>\n" "" html "${html}")
# The pages named under SEE ALSO sit beside this one: linked, where mandoc only names them.
string(REGEX MATCH "^.*id=\"(SEE_ALSO|VEDERE_ANCHE)\"" prima "${html}")
if(prima STREQUAL "")
  message(FATAL_ERROR "${PAGINA} has no SEE ALSO section")
endif()
string(LENGTH "${prima}" dove)
string(SUBSTRING "${html}" ${dove} -1 vedere)
string(REGEX REPLACE "<b>([a-z]+)</b>\\(1\\)" "<a href=\"\\1.html\"><b>\\1</b>(1)</a>" vedere "${vedere}")
file(WRITE ${HTML} "${prima}${vedere}")
