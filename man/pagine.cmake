# The manual pages as every folder that uses them takes them, man/, tests/ and web/ alike.
#   pagina_man(PROGRAM LANGUAGE VAR)   VAR: the page configured, with the release's version
#                                      and date, in man/ of the build, it/ for Italian
#   pagina_html(PAGE LANGUAGE HTML STYLE)  HTML made from PAGE by mandoc, with STYLE
#   cartella_di(LANGUAGE VAR)          VAR: the folder of a language's pages, "." for English
# groff's options, as man renders a page for a terminal of 80 columns, are man/resa's.
function(cartella_di lingua variabile)
  if(lingua STREQUAL en)
    set(${variabile} . PARENT_SCOPE)
  else()
    set(${variabile} ${lingua} PARENT_SCOPE)
  endif()
endfunction()

function(pagina_man programma lingua variabile)
  cartella_di(${lingua} cartella)
  set(pagina ${CMAKE_BINARY_DIR}/man/${cartella}/${programma}.1)
  configure_file(${PROJECT_SOURCE_DIR}/man/${cartella}/${programma}.1.in ${pagina} @ONLY)
  set(${variabile} ${pagina} PARENT_SCOPE)
endfunction()

function(pagina_html pagina lingua html stile)
  find_program(MANDOC mandoc)
  add_custom_command(OUTPUT ${html}
    COMMAND ${CMAKE_COMMAND} -DMANDOC=${MANDOC} -DPAGINA=${pagina} -DHTML=${html}
      -DLINGUA=${lingua} -DSTILE=${stile} -P ${PROJECT_SOURCE_DIR}/man/html.cmake
    DEPENDS ${pagina} ${PROJECT_SOURCE_DIR}/man/html.cmake VERBATIM)
endfunction()
