# The date of the release: the newest entry of pacchetto/changelog, as Debian takes it.
# It dates the manual pages and every file in the package, so that a commit gives the same
# bytes whenever and wherever it is built; SOURCE_DATE_EPOCH, where a builder sets it, wins.
#   RILASCIO_EPOCA  seconds since 1970-01-01 00:00 UTC
#   RILASCIO_DATA   YYYY-MM-DD
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog firma REGEX "^ -- " LIMIT_COUNT 1)
set(forma "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) \\+0000$")
if(NOT firma MATCHES "${forma}")
  message(FATAL_ERROR "pacchetto/changelog: the newest entry ends without a date in UTC (+0000)")
endif()
set(giorno ${CMAKE_MATCH_1})
set(mesi Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND mesi ${CMAKE_MATCH_2} mese)
set(anno ${CMAKE_MATCH_3})
math(EXPR secondi "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")

# Days since 1970-01-01 in the proleptic Gregorian calendar, in years that start in March
# so that the leap day comes last (Howard Hinnant's days_from_civil).
if(mese LESS 2)
  math(EXPR anno "${anno} - 1")
  math(EXPR mese "${mese} + 10")
else()
  math(EXPR mese "${mese} - 2")
endif()
math(EXPR era "${anno} / 400")
math(EXPR anno_era "${anno} - ${era} * 400")
math(EXPR giorno_anno "(153 * ${mese} + 2) / 5 + ${giorno} - 1")
math(EXPR giorno_era "${anno_era} * 365 + ${anno_era} / 4 - ${anno_era} / 100 + ${giorno_anno}")
math(EXPR RILASCIO_EPOCA "(${era} * 146097 + ${giorno_era} - 719468) * 86400 + ${secondi}")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(RILASCIO_EPOCA $ENV{SOURCE_DATE_EPOCH})
endif()

# string(TIMESTAMP) reads the time from SOURCE_DATE_EPOCH when it is set.
set(fuori $ENV{SOURCE_DATE_EPOCH})
set(ENV{SOURCE_DATE_EPOCH} ${RILASCIO_EPOCA})
string(TIMESTAMP RILASCIO_DATA "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} ${fuori})
